/*
 * Spreads vehicles over garage buildings and queues those that find no place. _vehicles lists
 * every vehicle, parked or not, while _unassignedVehicles is the queue. _buildingFieldObjects and
 * _garageBuildings run in parallel, so an entry has to be added to or removed from both. A new
 * vehicle goes to the first building with room, a new building draws from the queue, and a removed
 * building hands its vehicles back to it. Each building's signal comes back here to refresh the
 * icon of its field object.
 */
#include "transport/garages/garage.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "foundation/util/collections_utils.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

namespace {

/// The first level of the item's chain, unless the player has used up an earlier level's limit: then the
/// level after the latest such one.
std::string NextLevelToBuild(LibraryItemPtr item) {
    // Climbs from the given level towards the first and stops at the nearest used-up parent. In a
    // chain A, B, C entered at C, a used-up B gives C and A is not looked at; if only A is used
    // up, the result is B; if neither is, it is A. A used-up parent without a child_id is climbed
    // past.
    while (LibraryItemPtr parent = Library::instance().getItemById(item->parent_id)) {
        item = std::move(parent);
        if (item->counter + item->counterChilds() >= item->limit() && item->child_id) {
            return *item->child_id;
        }
    }
    return item->id;
}

} // namespace

int Garage::PlacesIn(const GameFieldObject& building) {
    // A building without modifier data has 0 places, so no vehicle is ever parked in it.
    const auto& modifiers = building.libraryItem()->modifierData;
    return modifiers ? modifiers->capacity : 0;
}

std::optional<std::string> Garage::libraryItemId() const {
    const LibraryItemList& buildings = Library::instance().buildings();
    // The search runs from the back, so the last matching building of the catalogue is where
    // NextLevelToBuild starts to climb.
    const auto last = std::find_if(buildings.rbegin(), buildings.rend(), [this](const LibraryItemPtr& item) {
        return item->buildingData && item->modifierData && item->modifierData->capacity > 0 &&
               item->garageType() == _garageType;
    });
    return last == buildings.rend() ? std::nullopt : std::optional(NextLevelToBuild(*last));
}

void Garage::addVehicle(const VehicleVOPtr& vehicle) {
    if (CollectionsUtils::Contains(_vehicles, vehicle)) {
        engine::LogError("Vehicle already in that garage");
    }
    if (vehicle->garage) {
        engine::LogError("Vehicle already in another garage");
    }
    // The vehicle's garage and the list are set before the parking, because parking emits a signal
    // and its listeners should find both up to date.
    vehicle->garage = this;
    _vehicles.push_back(vehicle);
    if (GarageBuilding* record = GetGarageBuildingWithFreeSpace()) {
        record->AddVehicle(vehicle);
    } else {
        _unassignedVehicles.push_back(vehicle);
    }
}

void Garage::removeVehicle(VehicleVOPtr vehicle) {
    if (!vehicle->garage) {
        engine::LogError("Vehicle not in garage");
    }
    if (!CollectionsUtils::Contains(_vehicles, vehicle)) {
        engine::LogError("Vehicle not in that garage");
    }
    // A parked vehicle has a garageBuilding and a queued one has none. The erase from the queue
    // below therefore finds nothing for a parked vehicle.
    if (vehicle->garageBuilding) {
        vehicle->garageBuilding->RemoveVehicle(vehicle);
    }
    std::erase(_unassignedVehicles, vehicle);
    vehicle->garage = nullptr;
    CollectionsUtils::RemoveFirst(_vehicles, vehicle);
}

void Garage::setVehiclesOnField(int count) {
    _vehiclesOnField = count;
    if (count < 0) {
        engine::LogError("Incorrect vehicles on field value");
    }
}

void Garage::AddBuilding(const GameFieldObjectPtr& building) {
    if (CollectionsUtils::Contains(_buildingFieldObjects, building)) {
        engine::LogWarning("Building already linked with that garage");
        return;
    }
    _buildingFieldObjects.push_back(building);
    GarageBuilding& record = *_garageBuildings.emplace_back(
        std::make_unique<GarageBuilding>(building->objectId(), PlacesIn(*building)));
    // Listening begins before the queue is drawn on, so each vehicle that moves in refreshes the
    // icon. The handler looks the building up by id, which is why the field object is already in
    // its list.
    record.VehiclesStateChanged.Add({this, &Garage::GarageBuildingOnVehiclesStateChanged});
    // Stops at whichever ends first, the queue or the room: with 3 places and 5 queued vehicles, 3
    // move in and 2 stay queued.
    while (!_unassignedVehicles.empty() && record.FreeSpace() > 0) {
        record.AddVehicle(CollectionsUtils::Shift(_unassignedVehicles));
    }
}

void Garage::RemoveBuilding(GameFieldObjectPtr building) {
    const int index = CollectionsUtils::IndexOf(_buildingFieldObjects, building);
    if (index < 0) {
        engine::LogWarning("Building is not linked with that garage");
        return;
    }
    // The record is taken out of the list but kept alive to the end of the method, since its
    // vehicles still point to it through garageBuilding.
    const std::unique_ptr<GarageBuilding> record = std::move(_garageBuildings[index]);
    _garageBuildings.erase(_garageBuildings.begin() + index);
    _buildingFieldObjects.erase(_buildingFieldObjects.begin() + index);
    // Loops over a copy, as RemoveVehicle changes the record's own list. The signals it sends no
    // longer find the field object, so the icon of the removed building is left alone.
    for (const VehicleVOPtr& vehicle : VehicleList(record->Vehicles())) {
        _unassignedVehicles.push_back(vehicle);
        record->RemoveVehicle(vehicle);
    }
}

int Garage::sortByObjectId(const GameFieldObject& a, const GameFieldObject& b) {
    // Gives -1, 0 or 1; for ids 3 and 7 it is 0 - 1 = -1. Subtracting the unsigned ids instead
    // would wrap around.
    return (a.objectId() > b.objectId()) - (a.objectId() < b.objectId());
}

GarageBuilding* Garage::GetGarageBuildingWithFreeSpace() const {
    const auto found =
        std::ranges::find_if(_garageBuildings, [](const auto& record) { return record->FreeSpace() > 0; });
    return found == _garageBuildings.end() ? nullptr : found->get();
}

GarageBuilding* Garage::GetGarageBuilding(const GameFieldObject& gameFieldObject) const {
    const auto found = std::ranges::find(_garageBuildings, gameFieldObject.objectId(), &GarageBuilding::Id);
    return found == _garageBuildings.end() ? nullptr : found->get();
}

GameFieldObjectPtr Garage::GetGameFieldObjectById(std::uint32_t id) const {
    const auto found = std::ranges::find(_buildingFieldObjects, id, &GameFieldObject::objectId);
    return found == _buildingFieldObjects.end() ? nullptr : *found;
}

GameFieldObjectPtr Garage::getLastAddedBuilding() const {
    return _buildingFieldObjects.empty() ? nullptr : _buildingFieldObjects.back();
}

void Garage::GarageBuildingOnVehiclesStateChanged(GarageBuilding& record) {
    const GameFieldObjectPtr building = GetGameFieldObjectById(record.Id());
    if (building && building->buildingData()) {
        building->buildingData()->updateStateIcon();
    }
}

} // namespace brumvale
