#pragma once

#include "field/fwd.h"
#include "foundation/actions/complex_action.h"
#include "transport/actions/road_locks.h"
#include "transport/fwd.h"

namespace brumvale {

/// A guest's visit: it drives in from one road piece to the one where it stops, waits there for the player's
/// tap, and drives out to a third. The piece where it stops stays locked until the visit is over. A step cut
/// short ends the visit.
class ActionGuestVehicleAnimation : public ComplexAction {
public:
    ActionGuestVehicleAnimation(TransportManager* transportManager, const VehicleVOPtr& vehicle,
                                const GameFieldObjectPtr& checkpointA, const GameFieldObjectPtr& checkpointB,
                                const GameFieldObjectPtr& checkpointC);

    /// Ends the visit at once, at whichever step it is; a leg under way takes the guest off the field.
    void Dismiss();

    void OnNextActionStart(const ActionPtr& action) override;
    void onActionKilled() override;

protected:
    void onCurrentActionCanceled(const ActionPtr& currAction) override;

private:
    VehicleVOPtr _vehicle;
    RoadLocks _standing;
};

} // namespace brumvale
