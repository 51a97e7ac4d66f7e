/*
 * Builds the bank's two panes once and drives each opening of them. ShowBankWindow binds the
 * window through Initialize and then opens it; beforeWindowShown picks a pane by the stored
 * resource id and triggers its slide, afterWindowShown starts the countdown, and afterWindowHidden
 * stops the tasks, parks the panes and calls the caller back. The animator moves whole panes,
 * while a separate delayed task opens the cards on them. The discount is copied into _discountVo
 * at each read, and the countdown ends once that copy is empty or its time is up.
 */
#include "shop/bank/bank_window2.h"

#include "content/globals/game_constants.h"
#include "content/player/player_self.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/utils.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/controller/game_controller.h"
#include "shop/bank/bank_window2_pane.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Ids = GameConstants;
using BundleID = BankWindowProductBundle::BundleID;

// Shorter than kPaneMoveSeconds, so the cards begin to open at 0.2 s while their pane is still
// sliding in until 0.3 s.
constexpr float kCardAnimationDelay = 0.2f;
constexpr float kSecondsBetweenTicks = 1.0f;
/// Where a hidden pane waits, off to the right, for the next show animation.
constexpr float kParkedX = 1200.0f;
constexpr float kPaneMoveSeconds = 0.3f;

const std::vector<BundleID> kMainCards{BundleID::Money20,  BundleID::Money50,  BundleID::Money100,
                                       BundleID::Money200, BundleID::Money500, BundleID::Money1000};
/// The coins come last, so that the bank opened on coins shows them at the right end.
const std::vector<BundleID> kExtendedCards{
    BundleID::Money20_bundle,    BundleID::Money50_bundle,    BundleID::Money100_bundle,
    BundleID::Money200_bundle,   BundleID::Money500_bundle,   BundleID::Money1000_bundle,
    BundleID::Coins1000_bundle,  BundleID::Coins2500_bundle,  BundleID::Coins5000_bundle,
    BundleID::Coins10000_bundle, BundleID::Coins25000_bundle, BundleID::Coins50000_bundle,
    BundleID::Coins1000,         BundleID::Coins2500,         BundleID::Coins5000,
    BundleID::Coins10000,        BundleID::Coins25000,        BundleID::Coins50000};

GameController* Controller() {
    return GameController::instance();
}

} // namespace

void UserInterface::ShowBankWindow(const std::string& resourceId, engine::Callback callback, bool child) {
    BankWindow2& window = GetBankWindow2();
    // An empty id means premium currency. Initialize has to come before Open, because the show
    // hooks read the resource id and use the panes it binds.
    window.Initialize(resourceId.empty() ? Ids::RESOURCE_MONEY : resourceId, std::move(callback));
    Windows().Open(window, child);
}

BankWindow2& UserInterface::GetBankWindow2() {
    return SingleWindow<BankWindow2>();
}

void BankWindow2::Build() {
    using namespace kit;
    // The caption's two parts are two lines: side by side, "Twice More" and "On First Buy!" read as one
    // sentence with a capital in the middle.
    constexpr float kBannerTextSize = 22.0f;
    const Element banner =
        Column(Text({}, skin::Outlined(kBannerTextSize)).Named("FirstLine").Into(_1stBuyOfferTextLeft),
               Text({}, skin::Outlined(kBannerTextSize)).Named("SecondLine").Into(_1stBuyOfferTextRight))
            .With<engine::Image>(skin::Find(skin::Shape::Button, Tone::Gold))
            .Pad({22, 6, 22, 12})
            .Named("FirstBuyOffer")
            .Into(_firstBuyOffer);
    const Element timer = Row(Caption().Into(_timerTextTitle),
                              Pill(Icon("icons/time"), Number().Named("CountDown").Into(_timerText)))
                              .Gap(skin::kSmallGap)
                              .Named("Timer")
                              .Into(_timerContainer);
    const Element main = BankWindow2Pane::Create("Main", kMainCards, *this).Into(_mainPane);
    main.Add(Button({}, Tone::Info, {this, &BankWindow2::OnSwitchPanesClick})
                 .Named("MoreOffersButton")
                 .Into(_moreOffersText));
    const Element extended = BankWindow2Pane::Create("Extended", kExtendedCards, *this).Into(_extendedPane);
    const Element panes = Layers(main, extended).Named("Panes");
    {
        using namespace engine::anim;
        const engine::Curve moveIn{{0, kParkedX}, {kPaneMoveSeconds, 0, Ease::Out}};
        // The states find the panes by node name, so "Main" and "Extended" must stay the same as
        // the names passed to BankWindow2Pane::Create above.
        _contentAnimator = Animate(
            panes.node(),
            {State("MainShow", Active(true, "Main"), Active(false, "Extended"), MoveX(moveIn, "Main")),
             State("MainHide", MoveX({{0, 0}, {kPaneMoveSeconds, -kParkedX, Ease::In}}, "Main"),
                   Active({{0, true}, {kPaneMoveSeconds, false, Ease::Step}}, "Main")),
             State("ExtendedShow", Active(false, "Main"), Active(true, "Extended"),
                   MoveX(moveIn, "Extended"))});
    }
    Mount(Dialog({}, Column(Row(banner, timer).Gap(skin::kGap), panes)));
}

void BankWindow2::Initialize(const std::string& resourceId, engine::Callback closeCallback) {
    SetTitle(VantrelTexts::TXT_BANK_TITLE);
    _closeCallback = std::move(closeCallback);
    _mainPane->Initialize();
    _extendedPane->Initialize();
    // Both panes start inactive and parked at the right; the trigger fired in beforeWindowShown
    // brings in the one that is wanted.
    HidePanes();
    _resourceId = resourceId;
    _moreOffersText->SetTitle(LocalTexts::MoreOffers());
    GameController* controller = Controller();
    _firstBuyOffer->SetActive(controller && controller->playerSelf().firstPaymentBonusEnabled);
    const std::string offer = LocalTexts::Offer1stBuy();
    // The text carries both lines with '#' between them: "Twice More#On First Buy!" splits at
    // index 10 into "Twice More" and "On First Buy!". Without a '#', substr(0, npos) puts the
    // whole text on the first line and the second is emptied.
    const std::size_t split = offer.find('#');
    _1stBuyOfferTextLeft->SetText(offer.substr(0, split));
    _1stBuyOfferTextRight->SetText(split == std::string::npos ? "" : offer.substr(split + 1));
}

void BankWindow2::ReadDiscount() {
    GameController* controller = Controller();
    const DiscountVO* discount =
        controller ? controller->discounts().getDiscount(Ids::RESOURCE_MONEY, true) : nullptr;
    // Keeps a copy and not the pointer, so the window holds no reference into the discounts
    // between ticks. Without a controller or a running discount the copy is reset, which the
    // callers take as "no countdown".
    _discountVo = discount ? std::optional(*discount) : std::nullopt;
}

void BankWindow2::beforeWindowShown() {
    ReadDiscount();
    // A discount of 0 percent counts as none here: the timer stays hidden and afterWindowShown
    // starts no ticker.
    _tickerPrepared = _discountVo && _discountVo->value != 0;
    _timerContainer->SetActive(_tickerPrepared);
    if (_tickerPrepared) {
        _timerTextTitle->SetText(VantrelTexts::TXT_TIME_TILL_ACTION_END);
        // Controller() can be dereferenced without a check because ReadDiscount has just filled
        // _discountVo, which it does only when there is a controller.
        _timerText->SetText(
            Utils::secondsLeftToHuman(Controller()->discounts().getTimeLeftForDiscount(*_discountVo)));
    }
    // Any id other than these two triggers nothing, and both panes stay as HidePanes left them.
    if (_resourceId == Ids::RESOURCE_MONEY) {
        _contentAnimator->SetTrigger("MainShow");
        _cardAnimation = StartTask(AnimateCardsDelayed("main"));
    } else if (_resourceId == Ids::RESOURCE_COINS) {
        _contentAnimator->SetTrigger("ExtendedShow");
        _cardAnimation = StartTask(AnimateCardsDelayed("extended"));
    }
}

void BankWindow2::afterWindowShown() {
    // Set at each opening, even when the main pane is in front, so that a scroll position left
    // from the last time does not remain when the player switches to the second pane.
    _extendedPane->ScrollTo(_resourceId == Ids::RESOURCE_COINS ? 1.0f : 0.0f);
    // The exchange clears the flag as it reads it, so one beforeWindowShown leads to at most one
    // ticker.
    if (std::exchange(_tickerPrepared, false)) {
        _ticker = StartTask(SecondsTicker());
    }
    if (const auto analytics = Game::Facade::Analytics()) {
        analytics->OnBankWindowOpen();
    }
}

void BankWindow2::afterWindowHidden() {
    _ticker.Stop();
    _cardAnimation.Stop();
    HidePanes();
    if (_closeCallback) {
        // The member is emptied before the callback runs. If the callback opens the bank again,
        // the new callback that Initialize stores is not wiped afterwards, and the old one cannot
        // run twice.
        std::exchange(_closeCallback, {})();
    }
}

void BankWindow2::HidePanes() {
    for (BankWindow2Pane* pane : {_mainPane.get(), _extendedPane.get()}) {
        pane->node().SetActive(false);
        // The offset matches the first key of the show curve, so a pane does not jump when its
        // slide begins.
        engine::Widget::Of(pane->node()).SetOffset({kParkedX, 0});
    }
}

void BankWindow2::OnSwitchPanesClick() {
    AudioManager::PlayClick();
    // Both triggers are fired together, one for the pane that leaves and one for the pane that
    // arrives. The card task is then started for the extended pane, with the same delay as at an
    // opening.
    _contentAnimator->SetTrigger("MainHide");
    _contentAnimator->SetTrigger("ExtendedShow");
    _cardAnimation = StartTask(AnimateCardsDelayed("extended"));
}

void BankWindow2::StartAnimCardsMain() {
    _mainPane->AnimateCards();
}

void BankWindow2::StartAnimCardsExtended() {
    _extendedPane->AnimateCards();
}

// The type is taken by value because the coroutine suspends before it reads it; a reference to the
// caller's temporary would be dangling by then. Anything but "main" opens the extended pane's
// cards.
engine::Task BankWindow2::AnimateCardsDelayed(std::string type) {
    co_await engine::Seconds(kCardAnimationDelay);
    if (type == "main") {
        StartAnimCardsMain();
    } else {
        StartAnimCardsExtended();
    }
}

engine::Task BankWindow2::SecondsTicker() {
    while (true) {
        co_await engine::Seconds(kSecondsBetweenTicks);
        // The discount is read afresh at each tick, so one that is withdrawn early ends the
        // countdown and one that changes shows its new time.
        ReadDiscount();
        if (!_discountVo) {
            co_return;
        }
        // Clamped at 0 so that a tick landing after the end shows zero and not a negative time.
        // The label is written before the check below, so that last zero is still shown.
        const int secondsLeft = std::max(Controller()->discounts().getTimeLeftForDiscount(*_discountVo), 0);
        _timerText->SetText(Utils::secondsLeftToHuman(secondsLeft));
        if (secondsLeft < 1) {
            co_return;
        }
    }
}

} // namespace brumvale
