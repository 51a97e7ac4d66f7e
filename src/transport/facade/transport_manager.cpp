/*
 * Passes vehicle events on to the field's manager and adds three things of its own: a list of
 * special vehicles, the delivery state of the building that a special vehicle serves, and a store
 * of recipe trips. Initialize empties both lists, OnGameInitialized then sees to it that a special
 * vehicle is there, and Kill empties the lists again and drops the listeners. Where an event also
 * changes a delivery state, the field's manager is told first and the building second.
 */
#include "transport/facade/transport_manager.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/records/trip_vo.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "gameplay/common/report.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale::transport {

namespace {

using FieldManager = brumvale::TransportManager;
using Delivery = GameFieldObjectBuildingData::SpecialTransportState;

VehicleVOPtr FirstSpecial(const VehicleList& vehicles) {
    const auto found = std::ranges::find_if(vehicles, &VehicleVO::IsSpecial);
    return found == vehicles.end() ? nullptr : *found;
}

} // namespace

void TransportManager::Initialize() {
    engine::LogInfo("TransportManager.Initialize()");
    _specialVehicles.clear();
    _recipeTrips.clear();
}

void TransportManager::OnGameInitialized() {
    FieldManager::Current().onGameInitialized();
    // Only AddVehicle fills _specialVehicles, so the special vehicles a player already owns must
    // have passed through it by now; otherwise a starting vehicle is granted on top of them.
    if (!IsSpecialTransportExists()) {
        GrantStartingVehicle();
    }
}

void TransportManager::Kill() {
    engine::LogInfo("TransportManager.Kill");
    _specialVehicles.clear();
    _recipeTrips.clear();
    VehicleStateChanged.Clear();
}

void TransportManager::UpdateLights() {
    // The time of day goes on between sessions.
    if (FieldManager* manager = FieldManager::instance()) {
        manager->UpdateLights();
    }
}

void TransportManager::AddVehicle(const VehicleVOPtr& vehicle) {
    FieldManager::Current().addVehicle(vehicle);
    if (vehicle->IsSpecial()) {
        _specialVehicles.push_back(vehicle);
    }
}

// The old manager may drop its last owner.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TransportManager::RemoveVehicle(VehicleVOPtr vehicle) {
    FieldManager::Current().removeVehicle(vehicle);
    // Finds nothing for an ordinary vehicle. As the parameter is a copy, a caller may even pass an
    // element of _specialVehicles itself.
    std::erase(_specialVehicles, vehicle);
}

bool TransportManager::IsAnyActiveTrips() const {
    return !FieldManager::Current().getVehiclesOnDuty().empty();
}

VehicleVOPtr TransportManager::GetNearestTrip() const {
    VehicleVOPtr nearest;
    for (const VehicleVOPtr& vehicle : FieldManager::Current().getVehiclesOnDuty()) {
        // Trips with no time left are passed over, so one that has run out is never the nearest:
        // of 0, 40 and 25 the result is 25. On a tie the vehicle earlier in the list stays.
        if (vehicle->timeLeft() > 0 && (!nearest || vehicle->timeLeft() < nearest->timeLeft())) {
            nearest = vehicle;
        }
    }
    return nearest;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as above
void TransportManager::CancelTrip(VehicleVOPtr vehicle) {
    FieldManager::Current().CancelTrip(vehicle);
    // The parameter still owns the vehicle here, so its id can be read even if the call above let
    // go of it.
    Report(Packet::MethodTransportCancel, {{Packet::FieldTransportId, vehicle->vehicleId()}, Optime()});
}

// First step of a delivery. The building's state runs from Waiting here to OnDuty in
// OnVehicleSend, back to Waiting in OnVehicleReturned and to None in OnRewardCollected.
void TransportManager::OnVehicleReadyForFueling(const VehicleVOPtr& vehicle) {
    SetDeliveryState(*vehicle, static_cast<int>(Delivery::Waiting));
}

void TransportManager::OnVehicleSend(const VehicleVOPtr& vehicle) {
    FieldManager::Current().setVehicleOnDuty(vehicle);
    SetDeliveryState(*vehicle, static_cast<int>(Delivery::OnDuty));
}

void TransportManager::OnVehicleReturned(const VehicleVOPtr& vehicle) {
    FieldManager::Current().onVehicleReturned(vehicle);
    SetDeliveryState(*vehicle, static_cast<int>(Delivery::Waiting));
}

void TransportManager::OnArrivingVehicleInterrupted(const VehicleVOPtr& vehicle) {
    FieldManager::Current().OnArrivingVehicleInterrupted(vehicle);
}

void TransportManager::OnRewardCollected(const VehicleVOPtr& vehicle) {
    FieldManager::Current().onRewardCollected(vehicle);
    // The building is found through the vehicle's GarageId, which therefore has to outlast the
    // call above; without it the building would keep its former state.
    SetDeliveryState(*vehicle, static_cast<int>(Delivery::None));
}

// Does nothing, without a log entry, for an ordinary vehicle, for a GarageId of 0, for an id that
// finds no object and for an object without building data. Callers can thus use it for whatever
// vehicle they are handed.
void TransportManager::SetDeliveryState(const VehicleVO& vehicle, int state) const {
    // An ordinary vehicle's GarageId names its garage, which is no building site.
    if (!vehicle.IsSpecial() || vehicle.GarageId == 0) {
        return;
    }
    const GameFieldObjectPtr building =
        FieldManager::Current().gameField()->getObjectByObjectId(vehicle.GarageId);
    if (building && building->buildingData()) {
        building->buildingData()->SetSpecialTransportState(static_cast<Delivery>(state));
    }
}

void TransportManager::GrantStartingVehicle() {
    const LibraryItemPtr item = Library::instance().getItemById(kStartingVehicle);
    if (!item || !item->carData) {
        // A catalogue without the truck still plays; there is nothing to deliver with.
        engine::LogError("The starting vehicle {} is not in the catalogue", kStartingVehicle);
        return;
    }
    Report(Packet::MethodTransportAcquire,
           {{Packet::FIELD_OID, kStartingVehicleId}, {Packet::FIELD_OTYPE, item->id}, Optime()});
    const auto vehicle = std::make_shared<VehicleVO>(item);
    // The same id as in the report above, so that the local vehicle and the reported one are known
    // by one id.
    vehicle->setLoadedObjectId(kStartingVehicleId);
    // Going through AddVehicle rather than straight to the field's manager also enters a special
    // vehicle in _specialVehicles.
    AddVehicle(vehicle);
}

void TransportManager::OnVehicleStateChanged(const VehicleVOPtr& vehicle, int, int) {
    // The old and new state are not passed on; listeners get just the vehicle.
    VehicleStateChanged.Emit(vehicle);
}

VehicleVOPtr TransportManager::GetFreeSpecialVehicle() const {
    // Searches the field manager's free vehicles, not _specialVehicles, which also holds those
    // that are busy.
    return FirstSpecial(FieldManager::Current().freeVehicles());
}

VehicleVOPtr TransportManager::GetAnySpecialVehicle() const {
    return FirstSpecial(FieldManager::Current().vehicles());
}

VehicleVOPtr TransportManager::GetSpecialTransportForBuilding(const GameFieldObjectPtr& object) const {
    const auto found = std::ranges::find_if(_specialVehicles, [&](const VehicleVOPtr& vehicle) {
        // An idle vehicle never matches, even if its GarageId still names the building. A null
        // object matches nothing.
        return object && vehicle->state() != VehicleVO::STATE_IDLE && vehicle->GarageId == object->objectId();
    });
    return found == _specialVehicles.end() ? nullptr : *found;
}

bool TransportManager::IsSpecialTransportUsedForBuilding(const GameFieldObjectPtr& object) const {
    return GetSpecialTransportForBuilding(object) != nullptr;
}

bool TransportManager::IsSpecialItemOnWay(const GameFieldObjectPtr& object, std::string_view itemId) const {
    const VehicleVOPtr vehicle = GetSpecialTransportForBuilding(object);
    return vehicle && vehicle->DynamicType == itemId;
}

TripRecipeAdapterPtr TransportManager::GetTripRecipeAdapter(const LibraryItemPtr& vehicleItem,
                                                            const GameFieldObjectPtr& object,
                                                            const RecipeNewPtr& recipe,
                                                            const std::optional<std::string>& dynamicType,
                                                            int dynamicCount) {
    // A stored trip is reused only if all five values agree, the vehicle item being compared by
    // its id. Asking with a dynamicCount of 5 and then of 6 makes two adapters; asking with 5
    // again returns the first. Stored trips stay until Initialize or Kill.
    const auto found = std::ranges::find_if(_recipeTrips, [&](const TripRecipeAdapterPtr& trip) {
        return trip->Recipe == recipe && trip->DynamicType == dynamicType &&
               trip->DynamicCount == dynamicCount && trip->vehicleId == vehicleItem->id &&
               trip->GetGameFieldObject() == object;
    });
    if (found != _recipeTrips.end()) {
        return *found;
    }
    return _recipeTrips.emplace_back(
        std::make_shared<TripRecipeAdapter>(vehicleItem, object, recipe, dynamicType, dynamicCount));
}

} // namespace brumvale::transport
