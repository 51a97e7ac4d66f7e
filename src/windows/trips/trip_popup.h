#pragma once

#include "field/fwd.h"
#include "transport/fwd.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {

class AssetIcon;

/// Stands over the garage of a vehicle that is out on a trip: a little scene of the vehicle driving past
/// hills and trees, which comes forward with the trip and brakes at its end, the trip's reward, the time left
/// and the two ways to have the vehicle back at once. It closes itself once the vehicle is home with its
/// reward.
class TripPopup : public WindowWithCloseButton, public IAutoFittingWindow {
public:
    /// Scroll speeds of the strips, in units a frame at full speed.
    static constexpr float bgSpeed = 0.1f;
    static constexpr float treesSpeed = 0.2f;
    static constexpr float roadSpeed = 1.2f;

    void Build() override;
    void Initialize(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& targetObject);
    void Refresh();

    /// The scene's speed: 1 at full speed, 0 standing.
    float breaks() const { return _breaks; }

    void OnOilClick();
    void OnRealClick();

    void OnFrame() override;
    void afterWindowShown() override;
    void beforeWindowHidden() override;
    void onFaderClick() override;

private:
    struct Strip {
        engine::Handle<engine::Widget> widget;
        float speed = 0;
        /// Where it starts again.
        float wrap = 0;
        float x = 0;
    };

    kit::Element BuildScene();
    static kit::Element StripOf(std::string_view picture, float width, float y, Strip& strip);
    void AnimateScene();
    engine::Task UpdateTimer();
    void OnHideFinish();

    engine::Handle<PopupAnchor> _anchor;
    Strip _background;
    Strip _trees;
    Strip _road;
    engine::Handle<engine::Widget> _car;
    engine::Handle<AssetIcon> _carIcon;
    engine::Handle<engine::Node> _iconStateLoad;
    engine::Handle<engine::Node> _iconStateFuel;
    engine::Handle<engine::Node> _iconStateCollect;
    engine::Handle<engine::Node> _iconStateCargo;
    engine::Handle<AssetIcon> _cargo;
    engine::Handle<engine::Label> _rewardCnt;
    engine::Handle<engine::Label> _timerText;
    engine::Handle<ButtonWithPrice> _speedupButton;
    engine::Handle<ButtonWithPrice> _speedupForRealButton;
    std::weak_ptr<VehicleVO> _vehicle;
    std::weak_ptr<GameFieldObject> _targetObject;
    float _breaks = 1.0f;
    /// Frames over which the scene comes to a stop.
    float _framesToBreak = 0;
    double _lastFrameTime = 0;
    bool _hiding = false;
};

} // namespace brumvale
