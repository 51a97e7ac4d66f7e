/*
 * Opens, fills and runs the safe's window in one of two modes. Initialize fills the common part
 * and then asks SafeManager::UseAds whether to offer the store product or the price in keys. In
 * the store mode BuyoutHandler starts a purchase and listens to the billing proxy until it ends.
 * In the ads mode each rewarded ad brings a key, and OpenSafeHandler takes the keys, gives the
 * money and empties the safe. Both ways end by closing the window.
 */
#include "shop/safe/safe_window.h"

#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/label.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"
#include "shop/safe/safe_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/price_sprite.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

namespace brumvale {
namespace {

constexpr float kSafeSize = 170.0f;
constexpr float kAmountIconSize = 54.0f;
constexpr float kTextWidth = 520.0f;
constexpr float kButtonWidth = 300.0f;

SafeManager& Safe() {
    return GameController::Current().GetSafeManager();
}

} // namespace

void UserInterface::ShowSafeWindow() {
    auto& window = SingleWindow<SafeWindow>();
    // Filling the window again while it is up or still moving would reset its buttons and its
    // product under the player's hands.
    if (Windows().IsWindowInStack(window) || Windows().IsWindowAnimating(window)) {
        return;
    }
    window.Initialize();
    Windows().OpenMain(window);
}

void SafeWindow::Build() {
    using namespace kit;
    const Element content = Column(Shine(Icon("hud/safe", kSafeSize * 0.7f), kSafeSize),
                                   Pill(PriceTag(kAmountIconSize).Named("Content").Into(_priceElement)));
    Mount(Dialog({}, Column(content, Paragraph({}, kTextWidth).Named("Limit").Into(_limit),
                            Paragraph({}, kTextWidth).Named("Description").Into(_description),
                            Row(Button({}, Tone::Gold, {this, &SafeWindow::BuyoutHandler})
                                    .Named("BuyoutButton")
                                    .MinSize(kButtonWidth)
                                    .Into(_buyoutButton),
                                Button({}, Tone::Info, {this, &SafeWindow::WatchAdForKeyHandler})
                                    .Named("WatchAdButton")
                                    .MinSize(kButtonWidth)
                                    .Into(_watchAdButton),
                                Button({}, Tone::Primary, {this, &SafeWindow::OpenSafeHandler})
                                    .Named("OpenButton")
                                    .MinSize(kButtonWidth)
                                    .Into(_openSafeButton)))));
}

void SafeWindow::Initialize() {
    // Has to come first: it hides the three buttons and empties _billingProduct and _watchAdPrice,
    // and the fill for the chosen mode then sets its own and shows what it needs.
    FillCommon();
    if (!SafeManager::UseAds()) {
        FillForProduct(BillingProxy::Instance().GetProduct("safe_1"));
    } else {
        FillForKeys({VantrelGlobals::RESOURCE_SAFE_KEY,
                     static_cast<std::uint32_t>(VantrelGlobals::SafeOpenForAdsCost)});
    }
}

void SafeWindow::FillCommon() {
    const SafeManager& safe = Safe();
    // With 3 limits, levels 1 and 2 still grow and level 3 does not: the description is hidden
    // then, and the limit gets its other text.
    const bool growing = safe.Level() < safe.MaxLevel();
    SetTitle(VantrelTexts::TXT_SAFE_TITLE);
    _description->SetText(VantrelTexts::TXT_SAFE_DESCRIPTION);
    _description->node().SetActive(growing);
    _limit->SetText(FillText(growing ? VantrelTexts::TXT_SAFE_LIMIT : VantrelTexts::TXT_SAFE_LIMIT_MAX,
                             safe.UpperLimit()));
    _priceElement->Initialize({VantrelGlobals::RESOURCE_MONEY, static_cast<std::uint32_t>(safe.Value())});
    for (const engine::Handle<ButtonWithText>& button : {_buyoutButton, _watchAdButton, _openSafeButton}) {
        button->node().SetActive(false);
    }
    _billingProduct = nullptr;
    _watchAdPrice.reset();
}

void SafeWindow::FillForProduct(IBillingProductPtr product) {
    _billingProduct = std::move(product);
    // Without a product the button is still shown, but it is off and has a dash in place of the
    // price. With one, it stays off until the value reaches the lower limit.
    _buyoutButton->SetInteractable(_billingProduct && Safe().CanBuyout());
    _buyoutButton->SetTitle(FillText(VantrelTexts::TXT_SAFE_BUYOUT_BTN,
                                     _billingProduct ? _billingProduct->UserFriendlyText() : "-"));
    _buyoutButton->node().SetActive(true);
}

void SafeWindow::FillForKeys(const PriceVO& keyPrice) {
    // Kept before RefreshAdsButtons runs, because that reads the price from here, as
    // OpenSafeHandler does later.
    _watchAdPrice = keyPrice;
    _openSafeButton->SetTitle(VantrelTexts::TXT_SAFE_OPEN_BTN);
    RefreshAdsButtons();
}

void SafeWindow::RefreshAdsButtons() {
    // One of the two buttons shows at a time: at a price of 3 keys, a player with 2 sees the ad
    // button and a player with 3 the open button. The open button can be shown and still be off,
    // since the safe must also hold at least its lower limit.
    const int keys = GameController::Current().getResourceValue(VantrelGlobals::RESOURCE_SAFE_KEY);
    const auto needed = static_cast<int>(_watchAdPrice->cnt);
    _watchAdButton->SetTitle(FillText(VantrelTexts::TXT_SAFE_WATCH_AD_BTN, keys, needed));
    _watchAdButton->node().SetActive(keys < needed);
    _watchAdButton->SetInteractable(keys < needed);
    _openSafeButton->node().SetActive(keys >= needed);
    _openSafeButton->SetInteractable(Safe().CanBuyout());
}

void SafeWindow::WatchAdForKeyHandler() {
    // Switched off before the ad is asked for, so that a second press cannot ask for another.
    // After a reward RefreshAdsButtons switches it on again if keys are still short.
    _watchAdButton->SetInteractable(false);
    AudioManager::PlayClick();
    // A cancelled ad leaves the button off until the window is opened again.
    GameController::Current().GetAdsManager().WatchAdForGetBooster(
        VantrelGlobals::RESOURCE_SAFE_KEY, {this, &SafeWindow::OnKeyAdRewarded}, {this, [] {}});
}

void SafeWindow::OnKeyAdRewarded(std::string_view /*rewardType*/, double /*amount*/,
                                 std::string_view itemId) {
    // Every ad gives exactly one key, whatever the service says it is worth.
    BonusManager::Instance().GenerateBonusFromGUI(itemId, 1, LaunchPointOf(_watchAdButton->node()), false);
    Report(Packet::MethodSafeTakeKey);
    // Comes after the launch point has been taken, since it may hide the ad button from which the
    // key sets off.
    RefreshAdsButtons();
}

void SafeWindow::OpenSafeHandler() {
    AudioManager::PlayClick();
    SafeManager& safe = Safe();
    GameController& game = GameController::Current();
    // Relies on RefreshAdsButtons, which shows this button only when there are enough keys and
    // lets it be pressed only when the value has reached the lower limit.
    game.modifyResourceValue(VantrelGlobals::RESOURCE_SAFE_KEY, -static_cast<int>(_watchAdPrice->cnt));
    // The money must be given before Buyout, which sets the value to 0; the other way round the
    // player would pay the keys for nothing.
    BonusManager::Instance().GenerateBonusFromGUI(VantrelGlobals::RESOURCE_MONEY,
                                                  static_cast<std::uint32_t>(safe.Value()),
                                                  LaunchPointOf(_priceElement->node()), false);
    Report(Packet::MethodSafeOpenForAds);
    safe.Buyout();
    WindowsManager::Instance().CloseWindow(*this);
}

void SafeWindow::BuyoutHandler() {
    if (!_billingProduct) {
        return;
    }
    AudioManager::PlayClick();
    // Takes off the listeners of an earlier press, so that pressing twice does not leave
    // OnPurchaseEnded registered twice on each signal.
    StopListening();
    BillingProxy& billing = BillingProxy::Instance();
    billing.Success.Add({this, &SafeWindow::OnPurchaseEnded});
    billing.Fail.Add({this, &SafeWindow::OnPurchaseEnded});
    billing.InitiatePurchase(_billingProduct->Id(), 0, 1);
}

void SafeWindow::OnPurchaseEnded(const BillingPurchase& /*purchase*/) {
    // Success and failure end alike: the listeners go and the window closes. Nothing is paid out
    // at this point.
    StopListening();
    WindowsManager::Instance().CloseWindow(*this);
}

void SafeWindow::StopListening() {
    BillingProxy& billing = BillingProxy::Instance();
    // The proxy is reached as a single shared instance, so a listener left behind would answer to
    // a purchase begun elsewhere. That is why this also runs whenever the window is about to be
    // hidden.
    billing.Success.Remove({this, &SafeWindow::OnPurchaseEnded});
    billing.Fail.Remove({this, &SafeWindow::OnPurchaseEnded});
}

} // namespace brumvale
