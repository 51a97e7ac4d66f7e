/*
 * Adds a guest's states and its removal from the field to a drive between two points.
 * `_removeVehicleFromScene` tells the leg out from the leg in, and a cancel turns it on, so a
 * broken leg in ends like a leg out.
 */
#include "transport/actions/action_npc_vehicle_animation.h"

#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

ActionNPCVehicleAnimation::ActionNPCVehicleAnimation(TransportManager* transportManager, VehicleVOPtr vehicle,
                                                     GameFieldObjectPtr pathA, GameFieldObjectPtr pathB,
                                                     bool fadeIn, bool fadeOut, bool removeFromScene)
    : ActionMoveVehicleAnimationTwoPoints(transportManager, std::move(vehicle), std::move(pathA),
                                          std::move(pathB), fadeIn, fadeOut, 1.0, false),
      _removeVehicleFromScene(removeFromScene) {}

void ActionNPCVehicleAnimation::onActionStart() {
    // The state is set before the search, because the base's start may finish the action at once.
    if (_vehicle && _vehicle->guest()) {
        _vehicle->setState(_removeVehicleFromScene ? VehicleVO::STATE_GUEST_DEPARTURE
                                                   : VehicleVO::STATE_GUEST_ARRIVING);
    }
    ActionMoveVehicleAnimationTwoPoints::onActionStart();
}

// A drive that stopped short of its end is cancelled instead of finished, once its fade is over.
void ActionNPCVehicleAnimation::TryToFinish() {
    if (!_movingFinished || _fadeStarted) {
        return;
    }
    if (_arrivedAtFinish) {
        finishAction();
    } else {
        cancelAction();
    }
}

void ActionNPCVehicleAnimation::onActionCanceled() {
    if (_vehicle && _vehicle->state() == VehicleVO::STATE_GUEST_ARRIVING) {
        _vehicle->setState(VehicleVO::STATE_GUEST_DEPARTURE);
    }
    // The flag must be set before the finish is called, since it makes the finish end the visit.
    _removeVehicleFromScene = true;
    onActionFinish();
}

void ActionNPCVehicleAnimation::onActionFinish() {
    if (_removeVehicleFromScene) {
        // The visit ends before the base's finish, so the vehicle is still owned by this action
        // when the manager takes it back.
        EndVisit();
    }
    ActionMoveVehicleAnimationTwoPoints::onActionFinish();
}

void ActionNPCVehicleAnimation::EndVisit() {
    if (!_vehicle) {
        return;
    }
    if (_transportManager) {
        _transportManager->onNPCVehicleReturned(_vehicle);
    }
    _vehicle->vehicleSprite()->removeFromParent();
}

} // namespace brumvale
