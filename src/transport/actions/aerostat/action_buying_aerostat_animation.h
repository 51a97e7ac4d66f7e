#pragma once

#include "engine/core/math.h"
#include "foundation/actions/complex_action.h"
#include "transport/fwd.h"

namespace brumvale {

/// An aerostat just bought, coming down onto its station from the flight level, with the camera gliding to
/// it.
class ActionBuyingAerostatAnimation : public ComplexAction {
public:
    static constexpr float kDescentSeconds = 10;

    ActionBuyingAerostatAnimation(VehicleVOPtr vehicle, engine::Vec3 isoPoint);

    void onActionStart() override;
    void onActionFinish() override;
    void onActionKilled() override;

private:
    VehicleVOPtr _vehicle;
    engine::Vec2 _isoPoint;
};

} // namespace brumvale
