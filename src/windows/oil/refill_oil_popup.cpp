/*
 * Offers to fill the tank for money or for a video, in a bubble placed beside the element that
 * needs the fuel. Initialize stores the request, the window is then placed and shown, and a task
 * rereads the tank each second until it is full. Both ways of paying meet in OnRefillSuccess,
 * which plays a short animation, closes the bubble and runs the stored callback. The flag
 * _actionsDisabled guards that path: while it is set, the buttons and the fader do nothing and the
 * update task is stopped.
 */
#include "windows/oil/refill_oil_popup.h"

#include "content/globals/vantrel_globals.h"
#include "content/rules/economy.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/render/screen.h"
#include "engine/widgets/layout.h"
#include "field/geometry/iso_math.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/oil/oil_refiller.h"
#include "shop/ads/ads_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/window_animation.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

#include <glm/common.hpp>

namespace brumvale {
namespace {

using engine::Vec2;
using engine::Widget;

constexpr float kSuccessSeconds = 0.3f;
/// From the bubble's side to the tip of its pointer.
constexpr float kPointerLength = 18.0f;

/// The pop-up's tail, turned to point left (`side` -1) or right (1).
kit::Element Pointer(float side) {
    constexpr float kQuarterTurn = 90.0f;
    constexpr float kInset = -4.0f;
    const kit::Element tail = kit::Picture(skin::kPopupTail);
    tail.node().SetLocalRotation(side * kQuarterTurn);
    // The anchor follows from the side: -1 gives x = 0, the left edge, with an offset of -4, and 1
    // gives x = 1, the right edge, with +4. Either way the tail is shifted outwards.
    return kit::Layers(tail).Size(0).Pin({0.5f + side / 2, 0.5f}, {-side * kInset, 0});
}

} // namespace

void UserInterface::ShowOilRefillPopUp(engine::Callback refillSuccessCallback, engine::Node* parentElement,
                                       std::uint32_t requiredValue) {
    auto& popup = SingleWindow<RefillOilPopup>();
    popup.Initialize(std::move(refillSuccessCallback), parentElement, requiredValue);
    Windows().OpenChild(popup);
}

int RefillOilPopup::GetPrice(int max, int curr) {
    return rules::OilRefillPrice(max - curr);
}

void RefillOilPopup::Build() {
    using namespace kit;
    using namespace engine::anim;
    const Element gauge =
        Row(Icon("hud/fuel", 64), Progress(Tone::Gold).Named("FuelLevel").Width(210).Into(_slider));
    _animator = Animate(
        gauge.node(), {State("Show", Rotate({{0, 0}, {0.1f, 10}, {0.25f, -8}, {0.4f, 0}}, "Icon")),
                       State("Refill", Scale({{0, 1}, {0.1f, 1.15f}, {kSuccessSeconds, 1, Ease::OutBack}}))});
    const Element body = Column(Heading().Into(_title), gauge,
                                PriceListButton({}, Tone::Gold, {this, &RefillOilPopup::HandlerOkClick})
                                    .Named("RefillButton")
                                    .Into(_button),
                                Button({}, Tone::Info, {this, &RefillOilPopup::HandlerWatchAdClick})
                                    .Named("WatchAdButton")
                                    .Into(_watchAdButton),
                                Pointer(-1).Named("LeftArrow").Into(_leftArrow),
                                Pointer(1).Named("RightArrow").Into(_rightArrow));
    body.Named("Content").Frame(skin::kPopup).Pad({32, 24, 32, 34});
    Element(node()).With<engine::Stack>().Add(body).With<WindowAnimation>();
}

void RefillOilPopup::Initialize(engine::Callback refillSuccessCallback, engine::Node* parentElement,
                                std::uint32_t requiredValue) {
    // RefreshValues reads _required, so it has to be stored first.
    _required = requiredValue;
    RefreshValues();
    SetActionsDisabled(false);
    _title->SetText(LocalTexts::Refill());
    _watchAdButton->SetTitle(VantrelTexts::TXT_ADS_WATCH_AD);
    _watchAdButton->node().SetActive(GameController::Current().GetAdsManager().CanWatchAdForOilRefill());
    _parentElement = parentElement;
    _refillSuccessCallback = std::move(refillSuccessCallback);
}

void RefillOilPopup::RefreshValues() {
    const GameController& game = GameController::Current();
    _oilCurrent = game.getResourceValue(VantrelGlobals::RESOURCE_OIL);
    // An action may need more than the tank normally holds. With a maximum of 50, a requirement of
    // 70 and 30 in the tank, the goal becomes 70 and 40 units are priced.
    _oilMax = std::max(game.GetOilRefiller().MaxValue(), static_cast<int>(_required));
    _slider->SetCount(_oilCurrent, _oilMax);
    // With nothing missing, the price and the button keep their last values; callers check for a
    // full tank before they use _price.
    if (_oilCurrent < _oilMax) {
        _price = GetPrice(_oilMax, _oilCurrent);
        _button->SetPrice({{VantrelGlobals::RESOURCE_MONEY, static_cast<std::uint32_t>(_price)}});
    }
}

void RefillOilPopup::SetActionsDisabled(bool disabled) {
    _actionsDisabled = disabled;
    _button->SetInteractable(!disabled);
    _watchAdButton->SetInteractable(!disabled);
    if (disabled) {
        // This ends every task of the pop-up, the update included. A task that must outlive the
        // call, such as the closing animation, has to be started after it.
        StopTasks();
    }
}

// ---- its place

void RefillOilPopup::PlaceBeside(engine::Node* element) {
    Widget& window = Widget::Of(node());
    ShowPointers(false, false);
    if (!element) {
        window.SetOffset(Vec2(0.0f));
    } else if (Widget* widget = element->Get<Widget>()) {
        window.SetScreenPosition(GetCorrectPosition(widget->ScreenRect().center()));
        // GetCorrectPosition may have turned a pointer on. For an element of the interface it is
        // hidden again, so a pointer appears just beside things of the field.
        ShowPointers(false, false);
    } else {
        window.SetScreenPosition(GetCorrectPosition(Vec2(IsoMath::ToScreen(element->worldPosition()))));
    }
}

Vec2 RefillOilPopup::GetCorrectPosition(Vec2 target) {
    Widget& window = Widget::Of(node());
    const Vec2 half = window.ScreenRect().size() / 2.0f;
    // The ratio of the size on screen to the window's own size converts the pointer's length to
    // screen units. A bubble 600 wide that covers 300 on screen gives 0.5, so the pointer takes 9
    // and the reach is 159.
    const float scale = 2 * half.x / window.size().x;
    const Vec2 screen = engine::Screen::Get().bounds().size();

    const bool onRightHalf = target.x > screen.x / 2;
    const float reach = half.x + scale * kPointerLength;
    // The bubble goes to the side with more room. On a screen 1000 wide, a target at x = 700 with
    // a reach of 159 puts its centre at 541.
    const Vec2 beside(target.x + (onRightHalf ? -reach : reach), target.y);
    const Vec2 position = glm::min(glm::max(beside, half), screen - half);
    // Clamping returns the same numbers when the bubble already fits, so an exact comparison
    // works. A bubble that was moved to stay on screen would point past its target and gets no
    // pointer.
    const bool pointing = position == beside;
    ShowPointers(pointing && !onRightHalf, pointing && onRightHalf);
    return position;
}

void RefillOilPopup::ShowPointers(bool left, bool right) {
    _leftArrow->SetActive(left);
    _rightArrow->SetActive(right);
}

// ---- while it is open

void RefillOilPopup::afterWindowShown() {
    if (!_actionsDisabled) {
        _animator->SetTrigger("Show");
        StartTask(UpdateEachSecond());
    }
}

void RefillOilPopup::onFaderClick() {
    if (!_actionsDisabled) {
        Close();
    }
}

engine::Task RefillOilPopup::UpdateEachSecond() {
    // The tank can also fill up while the bubble is open. The bubble then closes without running
    // the callback.
    for (RefreshValues(); _oilCurrent < _oilMax; RefreshValues()) {
        co_await engine::Seconds(1.0f);
    }
    Close();
}

void RefillOilPopup::HandlerOkClick() {
    if (_actionsDisabled) {
        return;
    }
    // The tank may have gained a unit since the last update, and the server prices what is really missing.
    RefreshValues();
    if (_oilCurrent >= _oilMax) {
        // Nothing is missing any more, so the pop-up closes without a purchase.
        Close();
    } else if (GameController::Current().OilRefill(_price, _oilMax - _oilCurrent,
                                                   LaunchPointOf(_slider->node()))) {
        OnRefillSuccess();
    }
}

void RefillOilPopup::HandlerWatchAdClick() {
    AudioManager::PlayClick();
    AdsManager& ads = GameController::Current().GetAdsManager();
    if (!ads.CanWatchAdForOilRefill()) {
        // No answer would come, and the pop-up could never be closed.
        _watchAdButton->node().SetActive(false);
        return;
    }
    // With the update stopped, a tank that fills up during the video does not close the pop-up
    // before the reward arrives.
    SetActionsDisabled(true);
    // The last argument lets the ads manager close the pop-up, which the player cannot do through
    // the fader while the actions are disabled.
    ads.WatchAdForOilRefill(_oilMax, {this, &RefillOilPopup::OnAdReward}, {this, &RefillOilPopup::Close});
}

void RefillOilPopup::OnAdReward(std::string_view rewardType, double amount, int oilMax) {
    GameController::Current().OilRefillForAd(rewardType, amount, oilMax, std::nullopt);
    engine::LogInfo("RefillOilPopup AnimateAndCloseAfterAd");
    AudioManager::PlayBuyOil();
    OnRefillSuccess();
}

void RefillOilPopup::OnRefillSuccess() {
    // The update has to stop before the animation starts, or it would see the full tank and close
    // the pop-up without the retry.
    SetActionsDisabled(true);
    if (running()) {
        StartTask(AnimateAndClose());
    }
}

engine::Task RefillOilPopup::AnimateAndClose() {
    _animator->SetTrigger("Refill");
    // The update task no longer runs, so the gauge gets its new value here.
    RefreshValues();
    co_await engine::Seconds(kSuccessSeconds);
    // Closing comes first, because it puts away the harvest tool that the callback may bring out.
    const engine::Callback retry = std::exchange(_refillSuccessCallback, {});
    // The callback was moved out of its member beforehand, so a retry that opens this same pop-up
    // again can store a new one without overwriting the one being run.
    Close();
    retry();
}

void RefillOilPopup::Close() {
    WindowsManager::Instance().CloseWindow(*this);
}

} // namespace brumvale
