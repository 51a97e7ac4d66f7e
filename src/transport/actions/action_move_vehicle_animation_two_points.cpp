/*
 * Puts a path search in front of the base's drive. The start asks the transport manager for a
 * path, and the drive begins in the callback; an empty or missing result finishes the action.
 */
#include "transport/actions/action_move_vehicle_animation_two_points.h"

#include "field/object/game_field_object.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

ActionMoveVehicleAnimationTwoPoints::ActionMoveVehicleAnimationTwoPoints(
    TransportManager* transportManager, VehicleVOPtr vehicle, GameFieldObjectPtr startRoad,
    GameFieldObjectPtr finishRoad, bool fadeIn, bool fadeOut, double speed, bool fromFinish)
    : ActionMoveVehicleAnimation(transportManager, std::move(vehicle), nullptr, fadeIn, fadeOut, speed),
      _checkPointA(std::move(startRoad)), _checkPointB(std::move(finishRoad)), _fromFinish(fromFinish) {}

void ActionMoveVehicleAnimationTwoPoints::onActionStart() {
    // Without a manager the null path goes through the same ending as a failed search.
    if (!_transportManager) {
        onPathFound(nullptr);
        return;
    }
    _transportManager->findPathByTwoRoads(_checkPointA, _checkPointB,
                                          {this, &ActionMoveVehicleAnimationTwoPoints::onPathFound},
                                          kMaxPathLength, _fromFinish);
}

void ActionMoveVehicleAnimationTwoPoints::onPathFound(const PathPtr& path) {
    // The answer is dropped if the action has stopped running or has let go of its vehicle in the
    // meantime.
    if (!isStarted() || !_vehicle) {
        return;
    }
    _path = path;
    if (_path && !_path->empty()) {
        StartDriving();
        return;
    }
    // StartDriving was not called, so the vehicle is claimed here; the base's finish then finds
    // this action as the owner and clears it.
    _vehicle->activeAction = shared_from_this();
    finishAction();
}

void ActionMoveVehicleAnimationTwoPoints::onActionKilled() {
    ActionMoveVehicleAnimation::onActionKilled();
    _checkPointA = nullptr;
    _checkPointB = nullptr;
}

} // namespace brumvale
