/*
 * Makes one path request for a vehicle and finishes when OnPathFound gets the answer, which is
 * stored for path() to give out. The vehicle's activeAction points at this action from the start,
 * so a kill has to undo that link as well as drop the references.
 */
#include "transport/actions/action_vehicle_pathfinding.h"

#include "field/object/game_field_object.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

ActionVehiclePathfinding::ActionVehiclePathfinding(TransportManager* transportManager, VehicleVOPtr vehicle,
                                                   GameFieldObjectPtr startRoad,
                                                   GameFieldObjectPtr finishRoad, int maxPathLength,
                                                   bool fromFinish)
    : _transportManager(transportManager), _vehicle(std::move(vehicle)), _startRoad(std::move(startRoad)),
      _finishRoad(std::move(finishRoad)), _maxPathLength(maxPathLength), _fromFinish(fromFinish) {}

void ActionVehiclePathfinding::onActionStart() {
    if (_vehicle) {
        _vehicle->activeAction = shared_from_this();
    }
    if (_transportManager && _startRoad && _finishRoad && _startRoad->roadData() && _finishRoad->roadData()) {
        _transportManager->findPathByTwoRoads(_startRoad, _finishRoad,
                                              {this, &ActionVehiclePathfinding::OnPathFound}, _maxPathLength,
                                              _fromFinish);
    } else {
        // Without a manager or road data at both ends the answer is null at once, so the action
        // still finishes and does not hold up its queue.
        OnPathFound(nullptr);
    }
}

void ActionVehiclePathfinding::OnPathFound(const PathPtr& path) {
    _path = path;
    finishAction();
}

void ActionVehiclePathfinding::onActionKilled() {
    // Another action may have taken the vehicle over since, and its claim has to stay.
    if (_vehicle && _vehicle->activeAction.get() == this) {
        _vehicle->activeAction = nullptr;
    }
    _vehicle = nullptr;
    _startRoad = nullptr;
    _finishRoad = nullptr;
}

} // namespace brumvale
