/*
 * Turns a vehicle's departure, homecoming or delivery into an action on the manager's animation
 * queue. Each start method finds the garage first and branches on its type: helicopters and
 * aerostats get a flight action of their own, while other vehicles get a path search joined to an
 * animation that follows its result. The ends of that search come from the garage lookups, so
 * ships and road vehicles share one course here. Whatever is started for a player's vehicle is
 * also stored in the vehicle as its current drive.
 */
#include "content/catalogue/library_item.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "foundation/actions/action_manager.h"
#include "foundation/util/collections_utils.h"
#include "transport/actions/action_arrival_vehicle_animation.h"
#include "transport/actions/action_buying_vehicle_animation.h"
#include "transport/actions/action_departure_vehicle_animation.h"
#include "transport/actions/action_vehicle_drive.h"
#include "transport/actions/action_vehicle_pathfinding.h"
#include "transport/actions/aerostat/action_buying_aerostat_animation.h"
#include "transport/actions/aerostat/action_on_duty_aerostat_animation.h"
#include "transport/actions/helicopter/action_arrival_helicopter_animation.h"
#include "transport/actions/helicopter/action_buying_helicopter_animation.h"
#include "transport/actions/helicopter/action_departure_helicopter_animation.h"
#include "transport/facade/transport_manager.h"
#include "transport/garages/garage.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <cmath>

namespace brumvale {

namespace {

/// The longest way that a search looks at, in pieces.
constexpr int kMaxPathLength = 30;

/// A vehicle coming home shows on as many pieces before its garage as it has seconds left, less one.
int ArrivalSearchLimit(const VehicleVO& vehicle) {
    const double left = vehicle.timeLeft();
    // With 12.6 seconds left the limit is 12 - 1 = 11 pieces. Once the time is up, the subtraction
    // is skipped and the full 30 pieces apply.
    return left > 0 ? static_cast<int>(std::floor(left)) - 1 : kMaxPathLength;
}

} // namespace

void TransportManager::StartDrive(const ActionPtr& drive) const {
    ActionManager::instance().startAction(drive, _animationQueue);
}

void TransportManager::StartDrive(VehicleVO& vehicle, const ActionPtr& drive) const {
    // The vehicle holds the action before the queue gets it, so code that runs during the start
    // already finds the new drive and not the one before it.
    vehicle.drive = drive;
    StartDrive(drive);
}

void TransportManager::startDepartureActionForVehicle(const VehicleVOPtr& vehicle) {
    const GameFieldObjectPtr garage = getGarageForVehicle(vehicle);
    if (!garage) {
        engine::LogError("Garage for vehicle not found");
    }
    vehicle->ReinitializeSprite();
    vehicle->isWaitingForPath = true;
    vehicle->vehicleSprite()->removeStatePopUp();
    const int garageType = vehicle->garageType();
    if (garageType == GarageType::HELIPAD) {
        StartDrive(*vehicle, std::make_shared<ActionDepartureHelicopterAnimation>(vehicle, garage));
        return;
    }
    // An aerostat uses one action for both directions. The last argument is false when it sets off
    // and true when startArrivingActionForVehicle calls for it.
    if (garageType == GarageType::AEROSTAT) {
        StartDrive(*vehicle, std::make_shared<ActionOnDutyAerostatAnimation>(vehicle, garage, false));
        return;
    }
    const GameFieldObjectPtr finish = getFinishRoadOfDeparture(vehicle, garage);
    if (!finish) {
        engine::LogWarning("Finish road not found");
    }
    // The way out begins at the piece on which the vehicle already stands, so it must have been
    // parked on a road before this call. Only the far end is looked up.
    const GameFieldObjectRoadDataPtr& standing = vehicle->road();
    const GameFieldObjectPtr start = standing ? standing->gameFieldObject() : nullptr;
    if (!start) {
        engine::LogWarning("Start road not found");
    }
    // The search is handed over twice, to the drive and to the animation, and both must get the
    // same object, because the animation takes its path from this search.
    const auto search =
        std::make_shared<ActionVehiclePathfinding>(this, vehicle, start, finish, kMaxPathLength, false);
    StartDrive(*vehicle,
               std::make_shared<ActionVehicleDrive>(
                   search, std::make_shared<ActionDepartureVehicleAnimation>(this, vehicle, search)));
}

// How far this gets decides what is recorded. Without a garage the trip is cancelled; without a
// road at the garage nothing is started and the vehicle is not counted as on the field. The count
// is raised only just before a drive starts, since it takes up room that MayStartHome looks for.
void TransportManager::startArrivingActionForVehicle(const VehicleVOPtr& vehicle) {
    vehicle->isWaitingForPath = true;
    const GameFieldObjectPtr garage = getGarageForVehicle(vehicle);
    if (!garage) {
        engine::LogError("Garage not found for vehicle {} ({})", vehicle->vehicleId(), vehicle->ModelId());
        transport::TransportManager::Instance().CancelTrip(vehicle);
        return;
    }
    vehicle->ReinitializeSprite();
    const int garageType = vehicle->garageType();
    if (garageType == GarageType::HELIPAD) {
        CountOnField(vehicle);
        StartDrive(*vehicle, std::make_shared<ActionArrivalHelicopterAnimation>(vehicle, garage));
        return;
    }
    // Aerostats are not counted on the field, unlike helicopters, ships and road vehicles.
    if (garageType == GarageType::AEROSTAT) {
        StartDrive(*vehicle, std::make_shared<ActionOnDutyAerostatAnimation>(vehicle, garage, true));
        return;
    }
    const GameFieldObjectPtr finish = getRoadNearGarage(vehicle, garage);
    if (!finish) {
        engine::LogError("Finish road not found for vehicle {} ({})", vehicle->vehicleId(),
                         vehicle->ModelId());
        return;
    }
    const GameFieldObjectPtr start = getStartRoadOfArrival(vehicle, garage);
    if (!start) {
        engine::LogError("Start road not found for vehicle {} ({})", vehicle->vehicleId(),
                         vehicle->ModelId());
    }
    CountOnField(vehicle);
    // Ships come this way too, but pass false here, so only road vehicles enter the set of
    // arriving ones.
    RefreshArrivingGroundVehicles(vehicle, GarageType::IsGroundVehicle(garageType));
    const auto search = std::make_shared<ActionVehiclePathfinding>(this, vehicle, start, finish,
                                                                   ArrivalSearchLimit(*vehicle), true);
    StartDrive(*vehicle,
               std::make_shared<ActionVehicleDrive>(search, std::make_shared<ActionArrivalVehicleAnimation>(
                                                                this, vehicle, garage, search, 1.0)));
}

// Every branch that cannot start a drive calls onBuyingVehicleArrivedFinish itself, so that the
// purchase is still completed. A road vehicle with a null garage ends up there as well:
// getRoadNearGarage gives null for it, which fails the check on both roads.
void TransportManager::StartBuyingDrive(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& garage) {
    const int garageType = vehicle->garageType();
    if (GarageType::IsAirVehicle(garageType)) {
        if (!garage) {
            vehicle->isWaitingForPath = false;
            onBuyingVehicleArrivedFinish(vehicle);
        } else if (garageType == GarageType::AEROSTAT) {
            StartDrive(*vehicle, std::make_shared<ActionBuyingAerostatAnimation>(
                                     vehicle, IsoMath::ObjectCenterIso(*garage)));
        } else {
            StartDrive(*vehicle, std::make_shared<ActionBuyingHelicopterAnimation>(vehicle, garage));
        }
        return;
    }
    const GameFieldObjectPtr start = getStartRoadOfArrival(vehicle, garage);
    const GameFieldObjectPtr finish = getRoadNearGarage(vehicle, garage);
    if (!start || !finish) {
        engine::LogWarning("{} road not found", start ? "Finish" : "Start");
        // The waiting flag is cleared by hand because no drive follows that could do it.
        vehicle->isWaitingForPath = false;
        onBuyingVehicleArrivedFinish(vehicle);
        return;
    }
    // The limit is 5 + 1 = 6 pieces whatever the length of the road, so a new vehicle does not
    // depend on time left as a homecoming one does.
    const auto search = std::make_shared<ActionVehiclePathfinding>(this, vehicle, start, finish,
                                                                   MAX_ARRIVING_GROUND_VEHICLES + 1, true);
    StartDrive(*vehicle,
               std::make_shared<ActionVehicleDrive>(
                   search, std::make_shared<ActionBuyingVehicleAnimation>(this, vehicle, garage, search)));
}

void TransportManager::ResumeFlights() {
    // Walks over a copy, because startArrivingActionForVehicle cancels the trip of a vehicle
    // without a garage, and that changes the on-duty list during the loop.
    for (const VehicleVOPtr& vehicle : VehicleList(_vehiclesOnDuty)) {
        if (vehicle->garageType() == GarageType::AEROSTAT) {
            startArrivingActionForVehicle(vehicle);
        }
    }
}

} // namespace brumvale
