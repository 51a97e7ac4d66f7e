/*
 * Builds and runs the cards of the oil shop: one kind for a pack, one for the ad. A pack card
 * turns its index into a library item, and Refresh chooses its button and price from the number
 * held and any running discount. Its clicks act through the game controller and are then reported
 * by signals, which the owner uses to update its gauge or close. The ad card shows how much oil is
 * missing from a full tank.
 */
#include "windows/oil/buy_oil_window_item.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/rules/economy.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/oil/oil_refiller.h"
#include "ui/kit/kit.h"
#include "windows/common/celebration.h"
#include "windows/common/sale.h"

namespace brumvale {

using Globals = VantrelGlobals;

// Index 0 is the canister and 1 the barrel; any other index gives the barrels.
std::string_view BuyOilWindowItem::GetLibraryItemIdByIndex(int index) {
    if (index == 0) {
        return Globals::RESOURCE_OIL_CANISTER;
    }
    return index == 1 ? Globals::RESOURCE_OIL_BARREL : Globals::RESOURCE_OIL_BARRELS;
}

void BuyOilWindowItem::Build() {
    using namespace kit;
    BuildCard(
        Globals::RESOURCE_OIL,
        Column(
            Button({}, Tone::Info, {this, &BuyOilWindowItem::OnAskClick}).Named("AskButton").Into(_askButton),
            Button({}, Tone::Primary, {this, &BuyOilWindowItem::OnUseClick})
                .Named("UseButton")
                .Into(_useButton),
            PriceButton({}, Tone::Gold, {this, &BuyOilWindowItem::OnBuyClick})
                .Named("BuyButton")
                .Into(_buyButton)));
    Element(node()).Add(SaleTag().Height(56).Pin(anchor::kTopLeft, {-7, -48}).Into(_saleLabel));
}

void BuyOilWindowItem::Initialize(int index, int cnt, int price) {
    // Index, price and item id have to be set before Refresh, which reads all three.
    _index = index;
    _price = price;
    _libraryItemId = GetLibraryItemIdByIndex(index);
    node().SetName(_libraryItemId);
    _titleText->SetText(VantrelTexts::TXT_BUY_OIL_ITEM_TITLE);
    _useButton->SetTitle(VantrelTexts::TXT_BTN_USE);
    _askButton->SetTitle(VantrelTexts::TXT_BTN_ASK);
    _assetIcon->LoadByResourceId(_libraryItemId);
    ShowAmount(cnt);
    Refresh();
}

void BuyOilWindowItem::Refresh() {
    const int held = GameController::Current().getResourceValue(_libraryItemId);
    // The three conditions leave one button visible. A pack in stock can be used; with none held,
    // index 0 can be asked for and a higher index bought. So index 2 shows the buy button with 0
    // held and the use button with 3 held.
    _askButton->node().SetActive(_index == 0 && held < 1);
    _useButton->node().SetActive(held > 0);
    _buyButton->node().SetActive(_index > 0 && held < 1);
    const DiscountVO* discount = RunningDiscount(_libraryItemId);
    ShowSale(*_saleLabel, discount);
    // The full price stays in the member, so a Refresh after the discount has ended brings it
    // back.
    _buyButton->SetPrice(discount ? static_cast<int>(rules::DiscountedCount(_price, discount->value))
                                  : _price);
    ShowHeld(held);
}

void BuyOilWindowItem::OnAskClick() {
    AudioManager::PlayClick();
    GameController::Current().AskForItem(_libraryItemId);
    AskClick.Emit(_index);
}

void BuyOilWindowItem::OnUseClick() {
    GameController& game = GameController::Current();
    // The stock is read again, because the button shows only what was true at the last Refresh.
    if (game.getResourceValue(_libraryItemId) < 1) {
        return;
    }
    game.UseInventoryObject(Library::instance().getItemById(_libraryItemId), LaunchPointOf(node()));
    // Using the last pack brings the count to 0, so the use button has to give way before
    // listeners are told.
    Refresh();
    UseClick.Emit(_index);
}

void BuyOilWindowItem::OnBuyClick() {
    // The discount is looked up at the click, not taken from the label. A sale that fails ends
    // without a signal, and one that succeeds emits BuyClick alone, so the window stays open. At
    // the full price, Bought closes the window after a success, and BuyClick follows either way.
    if (RunningDiscount(_libraryItemId)) {
        if (!BuyOnSale()) {
            return;
        }
    } else if (GameController::Current().BuyOil(_index, LaunchPointOf(node()))) {
        Bought.Emit();
    }
    BuyClick.Emit(_index);
}

// Only the shop's way of buying knows of discounts, so the pack is bought as an item and used at once.
bool BuyOilWindowItem::BuyOnSale() {
    GameController& game = GameController::Current();
    const LibraryItemPtr pack = Library::instance().getItemById(_libraryItemId);
    // A refusal ends here, before anything is put in the inventory.
    if (!game.checkCanBuy(pack, true, false)) {
        return false;
    }
    game.checkCanBuy(pack, true, true);
    // The pack has to be in the inventory before it can be used from there, so this order must
    // stay.
    game.onBuyIntoInventory(pack, std::nullopt, "oil");
    game.UseInventoryObject(pack, LaunchPointOf(node()));
    return true;
}

void BuyOilWindowItemAds::Build() {
    using namespace kit;
    BuildCard(Globals::RESOURCE_OIL, Button({}, Tone::Info, {this, &BuyOilWindowItemAds::OnWatchAdClick})
                                         .Named("WatchAdButton")
                                         .Into(_watchAdButton));
}

void BuyOilWindowItemAds::Initialize() {
    _titleText->SetText(VantrelTexts::TXT_ADS_TOTAL_OIL_REFILL_TITLE);
    _watchAdButton->SetTitle(VantrelTexts::TXT_ADS_WATCH_AD);
    _assetIcon->LoadByResourceId(Globals::RESOURCE_OIL_BARRELS);
    Refresh();
}

void BuyOilWindowItemAds::Refresh() {
    const GameController& game = GameController::Current();
    const int held = game.getResourceValue(Globals::RESOURCE_OIL);
    // The offer is what the tank lacks: with a maximum of 100 and 15 held, the card shows 85.
    ShowAmount(game.GetOilRefiller().MaxValue() - held);
    ShowHeld(held);
}

} // namespace brumvale
