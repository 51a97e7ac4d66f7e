#pragma once

#include "engine/core/math.h"
#include "foundation/actions/action.h"
#include "transport/fwd.h"

namespace brumvale {

/// The aerostat going round a point of the ground for a number of turns; it stops at once when the trip is
/// over.
class ActionCircularMoveAerostatAnimation : public Action {
public:
    ActionCircularMoveAerostatAnimation(VehicleVOPtr vehicle, engine::Vec2 isoCenter, float radius,
                                        float startAngle, float turns, float duration);

    void onActionUpdate() override;
    void onActionKilled() override { _vehicle = nullptr; }

    void TranslateIso(float dx, float dy) { _isoCenter += engine::Vec2(dx, dy); }
    float turns() const { return _turns; }
    float duration() const { return _duration; }
    engine::Vec2 isoCenter() const { return _isoCenter; }

private:
    VehicleVOPtr _vehicle;
    engine::Vec2 _isoCenter;
    float _radius;
    float _angle;
    float _turns;
    float _duration;
    float _time = 0;
    float _angleA;
    float _angleB;
};

} // namespace brumvale
