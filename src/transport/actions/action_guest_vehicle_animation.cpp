/*
 * Chains three steps into one visit: a drive from A to B, a wait at B, and a drive from B to C.
 * The steps share the vehicle, and `_standing` keeps the piece at B locked from the start of the
 * wait until the visit is killed.
 */
#include "transport/actions/action_guest_vehicle_animation.h"

#include "field/object/game_field_object.h"
#include "transport/actions/action_guest_vehicle_waiting.h"
#include "transport/actions/action_npc_vehicle_animation.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

ActionGuestVehicleAnimation::ActionGuestVehicleAnimation(TransportManager* transportManager,
                                                         const VehicleVOPtr& vehicle,
                                                         const GameFieldObjectPtr& checkpointA,
                                                         const GameFieldObjectPtr& checkpointB,
                                                         const GameFieldObjectPtr& checkpointC)
    : _vehicle(vehicle) {
    // The last three flags are fade in, fade out and remove from the field: the guest appears on
    // this leg and stays at its end, while the last leg fades it out and removes it.
    addAction(std::make_shared<ActionNPCVehicleAnimation>(transportManager, vehicle, checkpointA, checkpointB,
                                                          true, false, false));
    addAction(std::make_shared<ActionGuestVehicleWaiting>(vehicle));
    addAction(std::make_shared<ActionNPCVehicleAnimation>(transportManager, vehicle, checkpointB, checkpointC,
                                                          false, true, true));
}

void ActionGuestVehicleAnimation::Dismiss() {
    // A step that is cancelled cancels the visit with it; between two steps the visit is cancelled itself.
    if (const ActionPtr step = _currentAction) {
        step->cancelAction();
    }
    cancelAction();
}

// A drive releases its own locks when it finishes, so the visit needs a lock of its own on the
// piece where the guest stands.
void ActionGuestVehicleAnimation::OnNextActionStart(const ActionPtr& action) {
    if (!std::dynamic_pointer_cast<ActionGuestVehicleWaiting>(action) || !_vehicle) {
        return;
    }
    // A drive leaves the picture hanging under its last piece, so the parent tells where the guest
    // stands. With no parent, or one that is no road, nothing is locked.
    const auto* road = dynamic_cast<const GameFieldObject*>(_vehicle->vehicleSprite()->parent());
    if (road && road->roadData()) {
        _standing.Hold(road->roadData());
    }
}

void ActionGuestVehicleAnimation::onCurrentActionCanceled(const ActionPtr&) {
    cancelAction();
}

void ActionGuestVehicleAnimation::onActionKilled() {
    ComplexAction::onActionKilled();
    _standing.ReleaseAll();
    _vehicle = nullptr;
}

} // namespace brumvale
