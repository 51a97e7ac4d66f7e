#pragma once

#include "transport/actions/action_move_vehicle_animation_two_points.h"

namespace brumvale {

/// One leg of a guest's visit: driving in to where it stops, or out again. A leg that is cut short cancels
/// the visit; the leg out takes the guest off the field.
class ActionNPCVehicleAnimation : public ActionMoveVehicleAnimationTwoPoints {
public:
    ActionNPCVehicleAnimation(TransportManager* transportManager, VehicleVOPtr vehicle,
                              GameFieldObjectPtr pathA, GameFieldObjectPtr pathB, bool fadeIn, bool fadeOut,
                              bool removeFromScene);

    void onActionStart() override;
    void onActionCanceled() override;
    void onActionFinish() override;

    bool removesVehicleFromScene() const { return _removeVehicleFromScene; }

protected:
    void TryToFinish() override;

private:
    /// Takes the guest off the field and back into the traffic's pool.
    void EndVisit();

    bool _removeVehicleFromScene;
};

} // namespace brumvale
