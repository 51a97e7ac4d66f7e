#pragma once

#include "engine/widgets/fwd.h"
#include "ui/window/window_base.h"

#include <cstdint>
#include <string_view>

namespace brumvale {

namespace engine {
class Animator;
}

/// A bubble beside whatever is short of fuel. It fills the tank for premium currency or for a video, and then
/// lets the action try again.
class RefillOilPopup : public WindowBase {
public:
    /// 0 when nothing is missing.
    static int GetPrice(int max, int curr);

    void Build() override;
    /// The element may be of the interface or of the field, or null. The tank is filled to its maximum, or to
    /// `requiredValue` if that is more.
    void Initialize(engine::Callback refillSuccessCallback, engine::Node* parentElement,
                    std::uint32_t requiredValue);

    void HandlerOkClick();
    void HandlerWatchAdClick();
    void OnRefillSuccess();

    void beforeWindowShown() override { PlaceBeside(_parentElement.get()); }
    void afterWindowShown() override;
    void beforeWindowHidden() override { StopTasks(); }
    void onFaderClick() override;

private:
    void RefreshValues();
    void SetActionsDisabled(bool disabled);
    void PlaceBeside(engine::Node* element);
    engine::Vec2 GetCorrectPosition(engine::Vec2 target);
    void ShowPointers(bool left, bool right);
    engine::Task UpdateEachSecond();
    engine::Task AnimateAndClose();
    void OnAdReward(std::string_view rewardType, double amount, int oilMax);
    void Close();

    engine::Handle<ProgressMeter> _slider;
    engine::Handle<ButtonWithPriceSprite> _button;
    engine::Handle<ButtonWithText> _watchAdButton;
    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Node> _leftArrow;
    engine::Handle<engine::Node> _rightArrow;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Node> _parentElement;
    engine::Callback _refillSuccessCallback;
    /// A refill is under way.
    bool _actionsDisabled = false;
    int _price = 0;
    int _oilMax = 0;
    int _oilCurrent = 0;
    std::uint32_t _required = 0;
};

} // namespace brumvale
