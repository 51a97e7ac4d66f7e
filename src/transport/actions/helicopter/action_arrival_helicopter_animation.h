#pragma once

#include "engine/core/math.h"
#include "field/fwd.h"
#include "foundation/actions/complex_action.h"
#include "transport/fwd.h"

namespace brumvale {

class ActionLandingHelicopterAnimation;
class ActionMoveHelicopterAnimation;

/// The helicopter coming home: it flies in from the side away from the main road, slows over its pad and
/// lands. It follows the pad if the player moves it meanwhile.
class ActionArrivalHelicopterAnimation : public ComplexAction {
public:
    ActionArrivalHelicopterAnimation(VehicleVOPtr vehicle, GameFieldObjectPtr garage);

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    void onActionKilled() override;
    void OnNextActionStart(const ActionPtr& action) override;

private:
    void FollowPad();

    VehicleVOPtr _vehicle;
    GameFieldObjectPtr _garage;
    engine::Vec2 _isoGaragePoint{};
    std::shared_ptr<ActionMoveHelicopterAnimation> _actionMoveA;
    std::shared_ptr<ActionMoveHelicopterAnimation> _actionMoveB;
    std::shared_ptr<ActionLandingHelicopterAnimation> _actionLanding;
};

} // namespace brumvale
