#pragma once

#include "field/fwd.h"
#include "foundation/actions/complex_action.h"
#include "transport/fwd.h"

namespace brumvale {

class ActionLandingHelicopterAnimation;

/// A helicopter just bought, flying in from close by and landing on its pad, with the camera gliding to it.
class ActionBuyingHelicopterAnimation : public ComplexAction {
public:
    ActionBuyingHelicopterAnimation(VehicleVOPtr vehicle, GameFieldObjectPtr garage);

    void onActionStart() override;
    void onActionFinish() override;
    void onActionKilled() override;
    void OnNextActionStart(const ActionPtr& action) override;

private:
    VehicleVOPtr _vehicle;
    GameFieldObjectPtr _garage;
    std::shared_ptr<ActionLandingHelicopterAnimation> _takeoffAction;
};

} // namespace brumvale
