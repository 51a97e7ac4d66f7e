/*
 * Sells oil packs, offers a refill for watching an ad, and shows the oil held on a gauge. Each
 * opening refills the cards and the gauge in beforeWindowShown, which also starts listening for
 * the end of discounts; hiding stops that. The cards do the buying and using themselves and report
 * by signals, on which this window compares the oil held with the last count it showed.
 */
#include "windows/oil/buy_oil_window.h"

#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "foundation/events/vantrel_dispatcher.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/oil/oil_refiller.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "shop/ads/ads_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/target_type.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr const auto& kPacks = VantrelGlobals::BuyOilTable;
constexpr int kMostOilForAd = 20;

int OilHeld() {
    return GameController::Current().getResourceValue(VantrelGlobals::RESOURCE_OIL);
}

} // namespace

void UserInterface::ShowBuyOilWindow(bool child) {
    Windows().Open(SingleWindow<BuyOilWindow>(), child);
}

void BuyOilWindow::Build() {
    using namespace kit;
    using namespace engine::anim;
    const Element gauge = Row(Icon("hud/fuel", 56).Into(oilBonusTarget),
                              Progress(Tone::Gold).Named("Counter").Width(300).Into(_counter));
    _animator =
        Animate(gauge.node(), {State("show", Scale({{0, 1}, {0.1f, 1.15f}, {0.35f, 1, Ease::OutBack}}))});
    Mount(Dialog({}, Column(gauge, Row().Into(_itemsContainer),
                            Paragraph({}, 680, skin::kCaption).Into(_description))));
}

void BuyOilWindow::Initialize() {
    // The cards are made on the first opening and kept. Without this check each opening would add
    // another set of cards and connect their listeners again.
    if (_items.empty()) {
        for (size_t index = 0; index < kPacks.size(); ++index) {
            auto& item = TemplatesList::Instantiate<BuyOilWindowItem>(*_itemsContainer);
            item.BuyClick.Add({this, &BuyOilWindow::HandlerBuyOrUseClick});
            item.UseClick.Add({this, &BuyOilWindow::HandlerBuyOrUseClick});
            // A pack card emits this before BuyClick, so the gauge handler still runs after Close
            // has been called.
            item.Bought.Add({this, &BuyOilWindow::Close});
            _items.emplace_back(item);
        }
        _itemAds = TemplatesList::Instantiate<BuyOilWindowItemAds>(*_itemsContainer);
        _itemAds->WatchAdClick.Add({this, &BuyOilWindow::ItemAdsOnWatchAdClick});
    }
    SetTitle(VantrelTexts::TXT_BUY_OIL_TITLE);
    _description->SetText(VantrelTexts::Get("TXT_BUY_OIL_HINT"));
    // Cards and table rows share their index, and both loops run over the same table, so each row
    // has its card.
    for (size_t index = 0; index < kPacks.size(); ++index) {
        _items[index]->Initialize(static_cast<int>(index), kPacks[index].amount, kPacks[index].money);
    }
    _itemAds->Initialize();
}

bool BuyOilWindow::CanClose() const {
    // Both have to agree: the base window's own rule and the tutorial's check of the close button.
    return WindowWithCloseButton::CanClose() && TargetChecker::Instance().Check(TargetTypeEnum::CloseButton);
}

void BuyOilWindow::beforeWindowShown() {
    Initialize();
    RefreshCounter();
    tutorial::TutorialManager::Instance().AbortCurrentTutorialEvents();
    // Paired with the removal in beforeWindowHidden, which has to name the same event, object and
    // method.
    VantrelDispatcher::addEventListener(VantrelEvent::DISCOUNT_TIME_IS_OVER,
                                        {this, &BuyOilWindow::handlerDiscountsTimeIsOver});
    // Decided anew on each opening: with 20 units held the ad card can appear, with 21 it stays
    // hidden whatever the ads manager says.
    _itemAds->node().SetActive(OilHeld() <= kMostOilForAd &&
                               GameController::Current().GetAdsManager().CanWatchAdForOilRefill());
}

void BuyOilWindow::beforeWindowHidden() {
    VantrelDispatcher::removeEventListener(VantrelEvent::DISCOUNT_TIME_IS_OVER,
                                           {this, &BuyOilWindow::handlerDiscountsTimeIsOver});
}

engine::Node* BuyOilWindow::GetTargetTransform(BonusTargetType targetType) {
    return targetType == BonusTargetType::Oil ? oilBonusTarget.get() : nullptr;
}

void BuyOilWindow::RefreshCounter() {
    // Remembered as the mark against which HandlerBuyOrUseClick measures a gain.
    _countPrev = OilHeld();
    _counter->SetCount(_countPrev, GameController::Current().GetOilRefiller().MaxValue());
}

void BuyOilWindow::HandlerBuyOrUseClick() {
    // A click does not prove a gain, as a card emits BuyClick even when BuyOil returns false. With
    // 30 on the gauge and 30 held nothing moves; with 50 held the gauge is refreshed and pulses.
    if (OilHeld() > _countPrev) {
        RefreshCounter();
        _animator->SetTrigger("show");
    }
}

void BuyOilWindow::handlerDiscountsTimeIsOver() {
    // The ad card is left out, since it carries no price.
    for (const auto& item : _items) {
        item->Refresh();
    }
}

void BuyOilWindow::ItemAdsOnWatchAdClick() {
    AudioManager::PlayClick();
    // Hidden at once, so that the card takes no second click while the window closes; the next
    // opening decides again whether to show it.
    _itemAds->node().SetActive(false);
    Close();
    GameController* game = &GameController::Current();
    // Captures the game and not this window, because the window has been told to close before the
    // ad starts.
    const auto reward = [game](std::string_view rewardType, double amount, int oilMax) {
        game->OilRefillForAd(rewardType, amount, oilMax, std::nullopt);
    };
    game->GetAdsManager().WatchAdForOilRefill(game->GetOilRefiller().MaxValue(), {game, reward}, {});
}

} // namespace brumvale
