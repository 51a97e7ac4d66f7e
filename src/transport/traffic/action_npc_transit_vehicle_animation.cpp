/*
 * Turns a start road, at most one random waypoint and a finish road into a chain of two-point
 * drives for one vehicle. The legs are built when the action starts and are then run by
 * `ComplexAction`; at the end the vehicle goes back to the manager and its picture leaves the
 * road.
 */
#include "transport/traffic/action_npc_transit_vehicle_animation.h"

#include "engine/core/random.h"
#include "transport/actions/action_move_vehicle_animation_two_points.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

namespace {

/// One past the most roads that a route passes by on its way.
constexpr int kMaxWaypoints = 2;

} // namespace

ActionNPCTransitVehicleAnimation::ActionNPCTransitVehicleAnimation(TransportManager* transportManager,
                                                                   VehicleVOPtr vehicle,
                                                                   GameFieldObjectPtr startRoad,
                                                                   GameFieldObjectPtr finishRoad)
    : _transportManager(transportManager), _vehicle(std::move(vehicle)), _startRoad(std::move(startRoad)),
      _finishRoad(std::move(finishRoad)) {}

void ActionNPCTransitVehicleAnimation::onActionStart() {
    if (!_vehicle || !_transportManager) {
        finishAction();
        return;
    }
    GameFieldObjects roads{_startRoad};
    // The upper bound is excluded, so the draw is 0 or 1. If no target is found, the route simply
    // goes straight to the finish.
    for (int waypoints = engine::AmbientRandomRange(0, kMaxWaypoints); waypoints > 0; --waypoints) {
        if (GameFieldObjectPtr target = _transportManager->FindNextNPCTarget()) {
            roads.push_back(std::move(target));
        }
    }
    roads.push_back(_finishRoad);
    const std::size_t legs = roads.size() - 1;
    // Two roads make one leg, which is both first and last; three make two, with the first flag on
    // leg 0 and the last flag on leg 1.
    for (std::size_t leg = 0; leg < legs; ++leg) {
        const bool first = leg == 0;
        addAction(std::make_shared<ActionMoveVehicleAnimationTwoPoints>(_transportManager.get(), _vehicle,
                                                                        roads[leg], roads[leg + 1], first,
                                                                        leg + 1 == legs, 1.0, first));
    }
    // The base starts only now, once the legs have been added.
    ComplexAction::onActionStart();
}

void ActionNPCTransitVehicleAnimation::onActionFinish() {
    if (!_vehicle) {
        return;
    }
    // Without a manager there is no pool to return to, but the picture is still taken off the
    // road.
    if (_transportManager) {
        _transportManager->onNPCVehicleReturned(_vehicle);
    }
    _vehicle->vehicleSprite()->removeFromParent();
}

void ActionNPCTransitVehicleAnimation::onActionKilled() {
    ComplexAction::onActionKilled();
    _vehicle = nullptr;
    _startRoad = nullptr;
    _finishRoad = nullptr;
}

} // namespace brumvale
