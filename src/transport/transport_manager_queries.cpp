/*
 * Answers lookups over the manager's trip and vehicle lists without changing them. Select, FirstOf
 * and the small matchers do the filtering, and the methods pair them with a list and an id.
 * Results keep the order of the list that they were drawn from, so a first match depends on how
 * that list is ordered. No match gives an empty list or a null pointer. The two lookups of
 * available trips by vehicle and by cargo read this object's own members, while the others work on
 * Current(), on a list passed in, or on both.
 */
#include "content/catalogue/library_item.h"
#include "content/records/trip_vo.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

namespace {

using TripList = TransportManager::TripList;

// Matches are copied into a new list in their old order, so a caller may change the source list
// while it walks the result.
template <class List, class Test>
List Select(const List& list, Test test) {
    List selected;
    std::ranges::copy_if(list, std::back_inserter(selected), test);
    return selected;
}

// Null stands for an empty list, so callers must test the result.
template <class List>
typename List::value_type FirstOf(const List& list) {
    return list.empty() ? nullptr : list.front();
}

bool Rewards(const TripVO& trip, std::string_view itemId) {
    return std::ranges::find(trip.reward, itemId, &PriceVO::item) != trip.reward.end();
}

// Disabled trips are dropped here without a flag to keep them, so the trip lookups by cargo do not
// offer one.
TripList TripsCarrying(const TripList& trips, std::string_view cargoId) {
    return Select(trips, [&](const TripVOPtr& trip) { return !trip->disabled && trip->cargoId == cargoId; });
}

// The order of trips decides, not that of vehicles. With trips for types A and B and vehicles of
// types B and A, the trip for A comes back.
TripVOPtr FirstTripFor(const VehicleList& vehicles, const TripList& trips) {
    return FirstOf(Select(trips, [&](const TripVOPtr& trip) {
        return std::ranges::find(vehicles, trip->vehicle, &VehicleVO::libraryItem) != vehicles.end();
    }));
}

// A vehicle stays if any of the trips names its libraryItem, so two vehicles of one type both
// stay, in the order of vehicles.
VehicleList VehiclesFor(const TripList& trips, const VehicleList& vehicles) {
    return Select(vehicles, [&](const VehicleVOPtr& vehicle) {
        return std::ranges::find(trips, vehicle->libraryItem(), &TripVO::vehicle) != trips.end();
    });
}

} // namespace

TripList TransportManager::getAvailableTripsByVehicleId(std::string_view vehicleId,
                                                        bool ignoreDisabled) const {
    return Select(_availableTrips, [&](const TripVOPtr& trip) {
        // With ignoreDisabled false the bracket is false whatever the trip, and disabled ones
        // pass; with true, a disabled trip makes it true and is dropped.
        return trip->vehicleId == vehicleId && !(ignoreDisabled && trip->disabled);
    });
}

TripVOPtr TransportManager::getAvailableTripByCargoId(std::string_view cargoId) const {
    const TripList trips = TripsCarrying(_availableTrips, cargoId);
    // A trip that an idle vehicle can make is preferred. Without one the first trip for the cargo
    // is still returned, so a result does not prove that a vehicle is free.
    const TripVOPtr forIdleVehicle = FirstTripFor(_freeVehicles, trips);
    return forIdleVehicle ? forIdleVehicle : FirstOf(trips);
}

TripList TransportManager::getTripsWithBonus(std::string_view bonusId, bool ignoreDisabled) {
    return Select(Current()._availableTrips, [&](const TripVOPtr& trip) {
        return Rewards(*trip, bonusId) && !(ignoreDisabled && trip->disabled);
    });
}

TripList TransportManager::getTripsWhichCanTransportCargo(std::string_view cargoId) {
    return TripsCarrying(Current()._availableTrips, cargoId);
}

// No sizes are compared: among the trips that suit the vehicles, the earliest in _availableTrips
// wins.
TripVOPtr TransportManager::getSmallestTripWhichCanTransportCargoFromArray(const VehicleList& vehicles,
                                                                           std::string_view cargoId) {
    return FirstTripFor(vehicles, getTripsWhichCanTransportCargo(cargoId));
}

TripVOPtr TransportManager::getSmallestTripWithBonusFromArray(const VehicleList& vehicles,
                                                              std::string_view bonusId) {
    // The false keeps disabled trips in the search, unlike the lookup by cargo above.
    return FirstTripFor(vehicles, getTripsWithBonus(bonusId, false));
}

VehicleList TransportManager::getVehiclesWithBonusFromArray(const VehicleList& vehicles,
                                                            std::string_view bonusId) {
    return VehiclesFor(getTripsWithBonus(bonusId, false), vehicles);
}

VehicleVOPtr TransportManager::getFirstVehicleWithBonusFromArray(const VehicleList& vehicles,
                                                                 std::string_view bonusId) {
    return FirstOf(getVehiclesWithBonusFromArray(vehicles, bonusId));
}

VehicleList TransportManager::getVehiclesWhichCanTransportCargoFromArray(const VehicleList& vehicles,
                                                                         std::string_view cargoId) {
    return VehiclesFor(getTripsWhichCanTransportCargo(cargoId), vehicles);
}

VehicleVOPtr TransportManager::getFirstVehicleWhichCanTransportCargoFromArray(const VehicleList& vehicles,
                                                                              std::string_view cargoId) {
    return FirstOf(getVehiclesWhichCanTransportCargoFromArray(vehicles, cargoId));
}

VehicleVOPtr TransportManager::getVehiclesWithActiveBonusFromArray(const VehicleList& vehicles,
                                                                   std::string_view bonusId) {
    // Looks at the trip that a vehicle is on now, not at those it could make. Trip() is tested
    // first, because a vehicle may have none to dereference.
    return FirstOf(Select(vehicles, [&](const VehicleVOPtr& vehicle) {
        return vehicle->Trip() && Rewards(*vehicle->Trip(), bonusId);
    }));
}

VehicleVOPtr TransportManager::getVehicleWithActiveBonusWithReward(std::string_view bonusId) {
    return getVehiclesWithActiveBonusFromArray(Current()._vehiclesWithReward, bonusId);
}

VehicleVOPtr TransportManager::getVehicleWithActiveBonusWaitingForAction(std::string_view bonusId) {
    return getVehiclesWithActiveBonusFromArray(Current()._vehiclesWaitingForAction, bonusId);
}

VehicleVOPtr TransportManager::getVehicleWithActiveBonusOnDuty(std::string_view bonusId) {
    return getVehiclesWithActiveBonusFromArray(Current()._vehiclesOnDuty, bonusId);
}

VehicleVOPtr TransportManager::getVehicleWithCargoFromArray(const VehicleList& vehicles,
                                                            std::string_view cargoId) {
    return FirstOf(Select(vehicles, [&](const VehicleVOPtr& vehicle) {
        return !vehicle->IsSpecial() && vehicle->MainCargoLibraryItemId() == cargoId;
    }));
}

VehicleVOPtr TransportManager::getVehicleWithCargoWaitingForAction(std::string_view cargoId) {
    return getVehicleWithCargoFromArray(Current()._vehiclesWaitingForAction, cargoId);
}

VehicleVOPtr TransportManager::getVehicleWithCargoWithReward(std::string_view cargoId) {
    return getVehicleWithCargoFromArray(Current()._vehiclesWithReward, cargoId);
}

VehicleVOPtr TransportManager::getVehicleWithCargoOnDuty(std::string_view cargoId) {
    return getVehicleWithCargoFromArray(Current()._vehiclesOnDuty, cargoId);
}

} // namespace brumvale
