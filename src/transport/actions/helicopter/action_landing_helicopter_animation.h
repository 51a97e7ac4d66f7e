#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "foundation/actions/action.h"
#include "transport/fwd.h"

namespace brumvale {

class Vehicle3dSprite;

/// The helicopter coming straight down onto its pad, or, reversed, lifting off it to hover. It takes its time
/// whatever the trip's speed-up.
class ActionLandingHelicopterAnimation : public Action {
public:
    static constexpr double OFFSET_Y = 80.0;

    ActionLandingHelicopterAnimation(VehicleVOPtr vehicle, engine::Vec2 isoPoint, bool reverse,
                                     float duration);

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    void onActionKilled() override;

    /// Moves the pad's point, and the points of the move with it.
    void TranslateIso(float dx, float dy);
    /// The ground point drawn where the hovering helicopter is.
    engine::Vec2 isoFinish() const { return _isoFinish; }
    bool reverse() const { return _reverse; }

private:
    void PlaceAt(float share);

    VehicleVOPtr _vehicle;
    engine::Handle<Vehicle3dSprite> _sprite;
    engine::Vec2 _isoPoint;
    engine::Vec2 _isoFinish{};
    bool _reverse;
    bool _animStarted = false;
    engine::Vec2 _wpStart{};
    engine::Vec2 _wpFinish{};
    float _duration;
    float _time = 0;
};

} // namespace brumvale
