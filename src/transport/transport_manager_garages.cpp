/*
 * Links garage buildings to the vehicles they house and to the road pieces where drives begin and
 * end. Ports are special: registering one lays a private lane of hidden road pieces, and
 * unregistering it takes the lane up and sets aside the ships lying there until a port is
 * registered again. The road lookups ask SeaLaneFor first and fall back on the town's roads for
 * all else. Which building a vehicle belongs to mostly follows from its place in the garage's
 * list, matched against the places of the buildings in order.
 */
#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "field/extensions/building_data.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "foundation/util/collections_utils.h"
#include "transport/garages/garage.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <utility>

namespace brumvale {

namespace {

/// The sea lane's pieces, counted in pieces from the first: along the port, away from it, then out to sea.
std::vector<Cell> SeaLaneSteps() {
    // The lane has 1 + 2 + 4 + 13 = 20 pieces. From (0, 0) it runs to (0, 2), then to (4, 2), and
    // ends at (4, 15).
    constexpr std::pair<Cell, int> kLegs[] = {{{0, 1}, 2}, {{1, 0}, 4}, {{0, 1}, 13}};
    std::vector<Cell> steps{Cell{}};
    for (const auto& [way, length] : kLegs) {
        for (int i = 0; i < length; ++i) {
            steps.push_back(steps.back() + way);
        }
    }
    return steps;
}

bool IsPort(const GameFieldObject& building) {
    return building.libraryItem()->garageType() == GarageType::PORT;
}

// A ship in any other state has no sprite to take off or put back at the berth when the port goes
// or returns.
bool LiesAtPort(const VehicleVO& ship) {
    return ship.state() == VehicleVO::STATE_READY_TO_COLLECT_REWARD ||
           ship.state() == VehicleVO::STATE_WAITING_FOR_FUELING ||
           ship.state() == VehicleVO::STATE_WAITING_FOR_LOADING;
}

} // namespace

void TransportManager::registerGarage(const GameFieldObjectPtr& building) {
    if (!IsPort(*building)) {
        // Other garages need no lane, but a new building may give waiting vehicles somewhere to
        // go, so their searches are started again.
        onAddRoad();
        return;
    }
    // A port that was registered before still has its entry, so the record is reset before a new
    // lane is laid. The lane must come before ReturnStuckShips, which puts ships on its first
    // piece.
    GarageData& port = _garageDict[building] = {};
    port.garage = building;
    LaySeaLane(port);
    DismissGuestShips();
    if (Garage* ships = getGarageByType(GarageType::PORT)) {
        ReturnStuckShips(port, *ships);
    }
    Field().sort(true);
}

void TransportManager::LaySeaLane(GarageData& port) {
    const LibraryItemPtr item = Library::instance().getItemById(FieldItems::kRoad);
    const CellRect place = port.garage->footprint();
    for (const Cell step : SeaLaneSteps()) {
        const auto piece = std::make_shared<GameFieldObject>(item);
        const Cell size = piece->footprint().size;
        // Steps are scaled by the size of a piece, and the row is brought to a multiple of its
        // height. For a port at (10, 13) that is 6 wide, with pieces of 2 by 2, the first piece
        // lies at (16, 12) and the last at (16 + 8, 12 + 30) = (24, 42).
        piece->setCell({place.corner.x + place.size.x + step.x * size.x,
                        place.corner.y - place.corner.y % size.y + step.y * size.y});
        Field().addObject(piece);
        if (piece->groundSprite()) {
            piece->groundSprite()->setVisible(false);
        }
        addRoad(piece, true);
        port.seaRoads.push_back(piece);
    }
    port.seaRoadNearGarage = port.seaRoads.front();
    port.seaRoadAway = port.seaRoads.back();
}

void TransportManager::ReturnStuckShips(const GarageData& port, Garage& ships) {
    // Lifts the block that unregisterGarage set by counting one ship, then counts afresh. With one
    // ship holding a reward and another being loaded, both return to the berth but the count
    // becomes 1.
    ships.setVehiclesOnField(0);
    for (const VehicleVOPtr& ship : std::exchange(_stuckShips, {})) {
        // The state is tested again, since a trip may have been cancelled while the port was away;
        // such a ship is dropped from the list without being placed.
        if (LiesAtPort(*ship)) {
            port.seaRoadNearGarage->addChild(ship->vehicleSprite());
            port.seaRoadNearGarage->roadData()->addVehicleOnRoad(ship);
            if (ship->state() == VehicleVO::STATE_READY_TO_COLLECT_REWARD) {
                CountOnField(ship);
            }
        }
    }
}

void TransportManager::unregisterGarage(GameFieldObjectPtr building) {
    engine::LogInfo("unregistered {} {}", building->libraryItem()->id, building->objectId());
    const auto port = _garageDict.find(building);
    // Only ports are entered in the dictionary, so for other buildings the work ends here.
    if (port == _garageDict.end()) {
        return;
    }
    DismissGuestShips();
    if (Garage* ships = getGarageByType(GarageType::PORT)) {
        // As if one lay there, so that no ship starts home while the port is away. The ships that were
        // counted are counted afresh when it is back.
        std::erase_if(_countedOnField,
                      [](const VehicleVOPtr& ship) { return ship->garageType() == GarageType::PORT; });
        ships->setVehiclesOnField(1);
    }
    _stuckShips.clear();
    // Ships must leave the road before its pieces are destroyed below. All of the port's ships do
    // so, but only those lying at the berth lose their sprite's place and are remembered.
    for (const VehicleVOPtr& ship : getVehiclesInGarage(building)) {
        ship->LeaveRoad();
        if (LiesAtPort(*ship)) {
            ship->vehicleSprite()->removeFromParent();
            _stuckShips.push_back(ship);
        }
    }
    // The port stays known, without a lane: its ships find no way in by the town's roads while it is away.
    GarageData& lane = port->second;
    for (const GameFieldObjectPtr& piece : std::exchange(lane.seaRoads, {})) {
        removeRoad(piece);
        Field().removeObject(piece);
        piece->kill();
    }
    lane.seaRoadNearGarage = nullptr;
    lane.seaRoadAway = nullptr;
}

Garage* TransportManager::getGarageByType(int garageType) const {
    const PlayerSelfPtr& player = PlayerList::getInstance().playerSelf();
    // The range test relies on the garage types being numbered without gaps from GARAGE to
    // AEROSTAT. Anything outside it gives null, as does a missing player.
    const bool isGarageType = garageType >= GarageType::GARAGE && garageType <= GarageType::AEROSTAT;
    return player && isGarageType ? player->getGarageByType(garageType) : nullptr;
}

// A set GarageId decides alone. Otherwise the places of the buildings are added up until they pass
// the vehicle's index: with buildings of 2 and 3 places, index 3 is not below 2 but is below 5, so
// it gets the second. A vehicle beyond all places gets a random building, so two calls may differ
// and a caller should keep the first answer.
GameFieldObjectPtr TransportManager::getGarageForVehicle(const VehicleVOPtr& vehicle) const {
    if (vehicle->GarageId != 0) {
        return Field().getObjectByObjectId(vehicle->GarageId);
    }
    if (!vehicle->garage || vehicle->garage->buildingFieldObjects().empty()) {
        return nullptr;
    }
    const GameFieldObjects& buildings = vehicle->garage->buildingFieldObjects();
    const int index = CollectionsUtils::IndexOf(vehicle->garage->vehicles(), vehicle);
    int places = 0;
    for (const GameFieldObjectPtr& building : buildings) {
        places += Garage::PlacesIn(*building);
        if (index < places) {
            return building;
        }
    }
    return CollectionsUtils::Random(buildings);
}

const GarageData* TransportManager::SeaLaneFor(const VehicleVO& vehicle,
                                               const GameFieldObjectPtr& garage) const {
    const auto port = _garageDict.find(garage);
    return port != _garageDict.end() && vehicle.garageType() == GarageType::PORT ? &port->second : nullptr;
}

GameFieldObjectPtr TransportManager::getRoadNearGarage(const VehicleVOPtr& vehicle,
                                                       const GameFieldObjectPtr& garage) const {
    // While a port is away its entry has null ends, so a ship gets null here and does not fall
    // through to the town's roads.
    if (const GarageData* port = SeaLaneFor(*vehicle, garage)) {
        return port->seaRoadNearGarage;
    }
    if (!garage || !garage->buildingData()) {
        return nullptr;
    }
    const GameFieldObjectRoadDataPtr road = garage->buildingData()->nearestRoadConnectedToMain();
    return road ? road->gameFieldObject() : nullptr;
}

GameFieldObjectPtr TransportManager::getStartRoadOfArrival(const VehicleVOPtr& vehicle,
                                                           const GameFieldObjectPtr& garage) const {
    // A null garage is allowed and leads to the main road. A ship uses the same far end of the
    // lane for arriving and departing.
    const GarageData* port = SeaLaneFor(*vehicle, garage);
    return port ? port->seaRoadAway : getRoadOfArrival(vehicle->getRoadDirectionIdx(false));
}

GameFieldObjectPtr TransportManager::getFinishRoadOfDeparture(const VehicleVOPtr& vehicle,
                                                              const GameFieldObjectPtr& garage) const {
    const GarageData* port = SeaLaneFor(*vehicle, garage);
    return port ? port->seaRoadAway : getRoadOfDeparture(vehicle->getRoadDirectionIdx(false));
}

VehicleList TransportManager::getVehiclesInGarage(const GameFieldObjectPtr& gameFieldObject) const {
    const Garage* garage = getGarageByType(gameFieldObject->libraryItem()->garageType());
    if (!garage) {
        return {};
    }
    const VehicleList& vehicles = garage->vehicles();
    // Vehicles of a school are not divided among buildings.
    if (garage->garageType() == GarageType::SCHOOL) {
        return vehicles;
    }
    auto first = vehicles.begin();
    for (const GameFieldObjectPtr& building : garage->buildingFieldObjects()) {
        // Each building takes the next slice of the list, cut to what is left. Five vehicles in
        // buildings of 3 and 4 places give the first three to one and the last two to the other; a
        // third building would get none.
        const auto last =
            first + std::clamp<std::ptrdiff_t>(Garage::PlacesIn(*building), 0, vehicles.end() - first);
        if (building == gameFieldObject) {
            return {first, last};
        }
        first = last;
    }
    return {};
}

VehicleList TransportManager::GetVehiclesOnDutyInGarage(const GameFieldObjectPtr& gameFieldObject) const {
    VehicleList found;
    // Goes by the building recorded in the vehicle, not by its place in the list as
    // getVehiclesInGarage does. A vehicle without such a record is left out.
    std::ranges::copy_if(_vehiclesOnDuty, std::back_inserter(found), [&](const VehicleVOPtr& vehicle) {
        return vehicle->garageBuilding && vehicle->garageBuilding->Id() == gameFieldObject->objectId();
    });
    return found;
}

int TransportManager::GetVehiclesOnDutyCountInGarage(const GameFieldObjectPtr& gameFieldObject) const {
    const Garage* garage = getGarageByType(gameFieldObject->libraryItem()->garageType());
    const GarageBuilding* record = garage ? garage->GetGarageBuilding(*gameFieldObject) : nullptr;
    return record ? record->VehiclesOnDutyCount() : 0;
}

} // namespace brumvale
