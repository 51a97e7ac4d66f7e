#pragma once

#include "engine/core/math.h"
#include "field/fwd.h"
#include "foundation/actions/complex_action.h"
#include "transport/fwd.h"

namespace brumvale {

class ActionLandingHelicopterAnimation;
class ActionMoveHelicopterAnimation;

/// A loaded helicopter taking off from its pad and flying away from the main road until it is out of sight.
/// Its trip starts here: the send time is set and the trip reported.
class ActionDepartureHelicopterAnimation : public ComplexAction {
public:
    ActionDepartureHelicopterAnimation(VehicleVOPtr vehicle, GameFieldObjectPtr garage);

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    void onActionKilled() override;

private:
    void FollowPad();

    VehicleVOPtr _vehicle;
    GameFieldObjectPtr _garage;
    std::shared_ptr<ActionLandingHelicopterAnimation> _actionTakeOff;
    std::shared_ptr<ActionMoveHelicopterAnimation> _actionMove;
    engine::Vec2 _isoGaragePoint{};
};

} // namespace brumvale
