#pragma once

#include "engine/core/math.h"
#include "foundation/actions/action.h"
#include "transport/fwd.h"

namespace brumvale {

/// The aerostat moving straight between two display points, twenty times as fast once its trip is over.
class ActionLinearMoveAerostatAnimation : public Action {
public:
    static constexpr float kHurry = 20;

    ActionLinearMoveAerostatAnimation(VehicleVOPtr vehicle, engine::Vec2 worldA, engine::Vec2 worldB,
                                      float duration);

    void onActionUpdate() override;
    void onActionKilled() override { _vehicle = nullptr; }

    float duration() const { return _duration; }
    engine::Vec2 worldA;
    engine::Vec2 worldB;

private:
    VehicleVOPtr _vehicle;
    float _duration;
    float _time = 0;
};

} // namespace brumvale
