/*
 * Shows one booster with a single active button: use it, watch an ad for it, or buy it. Build lays
 * out the three buttons without captions, and Initialize fills them and picks the active one from
 * the stock, the country tier and the ad state. The use and buy handlers both end in UseOne and
 * then close the window. The ad handler closes first, and its reward arrives later through
 * GetBoosterCallback.
 */
#include "shop/offers/booster_offer_window.h"

#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/icons/asset_icon.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "shop/ads/ads_manager.h"
#include "shop/marketing/marketing_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr std::size_t kItemPrefixLength = 5; // "item_"
constexpr engine::Vec2 kPictureSize{360, 225};

} // namespace

void UserInterface::ShowBoosterOfferWindow(const LibraryItemPtr& booster) {
    // The same window serves every booster offer, so Initialize has to reset whatever depends on
    // the booster. It writes through handles that Build fills, so the window must be built by
    // then.
    auto& window = SingleWindow<BoosterOfferWindow>();
    window.Initialize(booster);
    Windows().OpenMain(window);
}

std::string BoosterOfferWindow::PictureAddress(std::string_view boosterId) {
    // The prefix is cut by length alone, without a check that it is there: "item_bomb" gives
    // "comix/bomb.jpg". The min keeps substr from throwing on an id shorter than five characters.
    return "comix/" + std::string(boosterId.substr(std::min(kItemPrefixLength, boosterId.size()))) + ".jpg";
}

void BoosterOfferWindow::Build() {
    using namespace kit;
    const Element picture = kit::Element::Create("Picture")
                                .Size(kPictureSize.x, kPictureSize.y)
                                .With<AssetIcon>(AssetIcon::Options{.pivotPoint = anchor::kCenter})
                                .Into(_picture);
    const Element buttons = Row(Button({}, Tone::Info, {this, &BoosterOfferWindow::HandlerWatchAdClick})
                                    .Named("WatchAdButton")
                                    .MinSize(220)
                                    .Into(_watchAdButton),
                                Button({}, Tone::Primary, {this, &BoosterOfferWindow::HandlerUseClick})
                                    .Named("UseButton")
                                    .MinSize(220)
                                    .Into(_useButton),
                                PriceButton({}, Tone::Gold, {this, &BoosterOfferWindow::HandlerBuyClick})
                                    .Named("BuyButton")
                                    .MinSize(220)
                                    .Into(_buyButton));
    Mount(Dialog({}, Column(PopIn(picture, 0.1f), Paragraph().Into(_description), buttons)));
}

// The booster must not be null, as it is dereferenced at once. It is kept because the button
// handlers work on it after this call.
void BoosterOfferWindow::Initialize(const LibraryItemPtr& booster) {
    _booster = booster;
    SetTitle(booster->title);
    _picture->Load(PictureAddress(booster->id));
    const auto& shop = booster->shopData;
    // Only the first entry of the price list is shown. A booster without shop data or with an
    // empty list shows 0.
    const bool priced = shop && !shop->price.empty();
    _buyButton->SetPrice(priced ? static_cast<int>(shop->price.front().cnt) : 0);
    _useButton->SetTitle(Texts::TXT_BTN_USE);
    _watchAdButton->SetTitle(Texts::TXT_ADS_WATCH_AD);
    _description->SetText(booster->tooltip.value_or(""));

    GameController& game = GameController::Current();
    const bool inStock = game.playerSelf().inventory.getItemQty(booster->id) > 0;
    const bool adMarket = MarketingManager::Instance().PlayerCountryCategory !=
                          MarketingManager::CustomerCountryCategory::Tier1;
    // Stock comes first, then the ad, then the purchase. With none in stock outside Tier1 and an
    // ad ready, only the ad button is active; with no ad ready, only the buy button is. The ad
    // manager is not asked when stock or tier has already ruled the ad out.
    const bool watchAd = !inStock && adMarket && game.GetAdsManager().CanWatchAdForGetBooster();
    _useButton->node().SetActive(inStock);
    _watchAdButton->node().SetActive(watchAd);
    _buyButton->node().SetActive(!inStock && !watchAd);
}

void BoosterOfferWindow::UseOne() {
    GameController& game = GameController::Current();
    // The stock is read again at the tap, since it may have changed after Initialize chose the
    // buttons. With nothing left, neither the use nor the sound happens.
    if (game.getResourceValue(_booster->id) > 0) {
        game.UseInventoryObject(_booster, LaunchPointOf(node()));
        AudioManager::PlaySpeedUp();
    }
}

void BoosterOfferWindow::HandlerUseClick() {
    // Runs before the window closes, because the launch point is taken from the window's own node.
    UseOne();
    WindowsManager::Instance().CloseWindow();
}

void BoosterOfferWindow::HandlerBuyClick() {
    GameController& game = GameController::Current();
    // A buy that is not covered shows nothing: the offer only goes away. It is asked first without taking
    // the price, since a withdrawal that falls short counts as a fault of the caller.
    if (game.checkCanBuy(_booster, /*interactive=*/false, /*withdraw=*/false) &&
        game.checkCanBuy(_booster, /*interactive=*/false, /*withdraw=*/true)) {
        game.onBuyIntoInventory(_booster, LaunchPointOf(node()), "default");
    }
    // Reached whether or not the purchase went through. After a refused purchase with an empty
    // stock, the check inside UseOne makes this do nothing.
    UseOne();
    WindowsManager::Instance().CloseWindow();
}

void BoosterOfferWindow::HandlerWatchAdClick() {
    AudioManager::PlayClick();
    WindowsManager::Instance().CloseWindow();
    // The booster's id is read after the window has closed, so closing must leave _booster in
    // place.
    GameController::Current().GetAdsManager().WatchAdForGetBooster(
        _booster->id, {this, &BoosterOfferWindow::GetBoosterCallback},
        {this, &BoosterOfferWindow::CancelCallback});
}

void BoosterOfferWindow::GetBoosterCallback(std::string_view rewardType, double amount,
                                            std::string_view libraryItemId) {
    // The ad may end when no game controller exists any more, so the instance is tested and the
    // reward is dropped without one. The item comes from the arguments and not from _booster,
    // which a later offer may have replaced.
    if (GameController* game = GameController::instance()) {
        game->AddBoosterForAd(rewardType, amount, libraryItemId);
    }
}

void BoosterOfferWindow::CancelCallback() {
    // Nothing was granted or charged before the ad, so there is nothing to undo.
    engine::LogInfo("WatchAd cancel");
}

} // namespace brumvale
