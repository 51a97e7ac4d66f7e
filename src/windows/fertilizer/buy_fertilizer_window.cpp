/*
 * Shows one card for each row of the fertiliser table, where the first row can be asked for and
 * the others bought. Every opening runs Initialize through beforeWindowShown, which creates the
 * cards that are still lacking and fills all of them again. A successful purchase travels back
 * from the card through its Bought signal, which closes the window.
 */
#include "windows/fertilizer/buy_fertilizer_window.h"

#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/target_type.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr StaticId kFertilizer = VantrelGlobals::RESOURCE_GROW_BOOSTER;
constexpr const auto& kPacks = VantrelGlobals::BuyFertilizersTable;

} // namespace

void UserInterface::ShowBuyFertilizerWindow(bool child) {
    Windows().Open(SingleWindow<BuyFertilizerWindow>(), child);
}

void BuyFertilizerWindow::Build() {
    using namespace kit;
    Mount(Dialog({}, Column(Paragraph({}, 680).Into(_description), Row().Into(_itemsContainer))));
}

void BuyFertilizerWindow::Initialize() {
    SetTitle(VantrelTexts::TXT_BUY_BOOSTERS_TITLE);
    _description->SetText(VantrelTexts::Get("TXT_BUY_BOOSTERS_HINT"));
    for (size_t index = 0; index < kPacks.size(); ++index) {
        // Cards stay from one opening to the next, so a card is made and subscribed only when the
        // list is too short. With three rows in the table, the first opening makes three cards and
        // later ones make none; subscribing again would call Close several times for one purchase.
        if (index == _items.size()) {
            _items.emplace_back(TemplatesList::Instantiate<BuyFertilizerWindowItem>(*_itemsContainer));
            _items.back()->Bought.Add({this, &BuyFertilizerWindow::Close});
        }
        _items[index]->Initialize(static_cast<int>(index), kPacks[index].amount, kPacks[index].money);
    }
}

bool BuyFertilizerWindow::CanClose() const {
    // While a tutorial directs the player, the target check decides whether the close button may
    // be used.
    return TargetChecker::Instance().Check(TargetTypeEnum::CloseButton);
}

void BuyFertilizerWindow::beforeWindowShown() {
    Initialize();
    tutorial::TutorialManager::Instance().AbortCurrentTutorialEvents();
}

void BuyFertilizerWindowItem::Build() {
    using namespace kit;
    BuildCard(kFertilizer, Column(Button({}, Tone::Info, {this, &BuyFertilizerWindowItem::OnAskClick})
                                      .Named("AskButton")
                                      .Into(_askButton),
                                  PriceButton({}, Tone::Gold, {this, &BuyFertilizerWindowItem::OnBuyClick})
                                      .Named("BuyButton")
                                      .Into(_buyButton)));
}

void BuyFertilizerWindowItem::Initialize(int index, int cnt, int price) {
    // The index is the row in the table of packs; the choice of button and the purchase both
    // depend on it.
    _index = index;
    _price = price;
    node().SetName(fmt::format("Pack{}", index));
    _titleText->SetText(VantrelTexts::TXT_BUY_BOOSTERS_ITEM_TITLE);
    _askButton->SetTitle(VantrelTexts::TXT_BTN_ASK);
    _assetIcon->LoadByResourceId(kFertilizer);
    ShowAmount(cnt);
    Refresh();
}

void BuyFertilizerWindowItem::Refresh() {
    // Exactly one of the two buttons is visible: row 0 is asked for, row 1 and up are bought.
    _askButton->node().SetActive(_index == 0);
    _buyButton->node().SetActive(_index > 0);
    _buyButton->SetPrice(_price);
    ShowHeld(GameController::Current().getResourceValue(kFertilizer));
}

void BuyFertilizerWindowItem::OnAskClick() {
    AudioManager::PlayClick();
    GameController::Current().AskForItem(kFertilizer);
}

void BuyFertilizerWindowItem::OnBuyClick() {
    AudioManager::PlayClick();
    // The row index is what identifies the pack to the controller. On failure nothing is emitted,
    // so the window stays open.
    if (GameController::Current().buyBoosters(_index)) {
        Bought.Emit();
    }
}

} // namespace brumvale
