/*
 * Puts cars and ships that the player does not own on the field and takes them back. A vehicle
 * moves from a waiting list to an active one, is handed to an action through StartDrive, and comes
 * back through onNPCVehicleReturned to the end of its waiting list. Passing cars and guest cars
 * draw on the same waiting cars, while guest ships have their own. UpdateTraffic is the step for
 * one tick; the counters behind it measure the ticks since the last launch and go back to 0 when a
 * start succeeds. Road changes are passed on to the NPC targets, from which the next target is
 * asked.
 */
#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/core/random.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "foundation/util/collections_utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "transport/actions/action_guest_vehicle_animation.h"
#include "transport/garages/garage.h"
#include "transport/traffic/action_npc_no_path_vehicle_animation.h"
#include "transport/traffic/npc_targets.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brumvale {

namespace {

/// Ticks that pass at least between two passing cars, the chance of one starting in a tick after them, and
/// the most that drive at once.
constexpr int kNPCFramesBetweenLaunch = 120;
constexpr float kNPCLaunchChance = 0.1f;
constexpr std::size_t kNPCVehiclesActiveMax = 3;
/// Guests stop at buildings within this many cells of the town hall, squared.
constexpr float kTownSquaredRadius = 144;

/// 1 or 2 for the two lanes of the main road; a draw of exactly 0 leaves the arrival road to draw its own.
int DrawLane() {
    // Rounding up turns a draw of 0.3 into 1 and one of 0.7 into 2.
    return static_cast<int>(std::ceil(2 * engine::AmbientRandomValue()));
}

bool SameSegment(const GameFieldObjectPtr& a, const GameFieldObjectPtr& b) {
    // Compares the identity of the segments. Both roads need roadData, so callers put HasRoad
    // before this.
    return a->roadData()->segment.get() == b->roadData()->segment.get();
}

bool HasRoad(const GameFieldObjectPtr& road) {
    return road && road->roadData();
}

// The list must not be empty. The pointer is copied before the erase, which would otherwise take
// away the element to be returned. As vehicles that return go to the back, they take turns.
VehicleVOPtr TakeFirst(VehicleList& vehicles) {
    VehicleVOPtr first = vehicles.front();
    vehicles.erase(vehicles.begin());
    return first;
}

LibraryItemPtr TrafficItem(std::string_view id) {
    LibraryItemPtr item = Library::instance().getItemById(id);
    if (!item || !item->carData) {
        engine::LogWarning("Traffic vehicle {} is not in the catalogue", id);
        return nullptr;
    }
    return item;
}

} // namespace

NPCTargets& TransportManager::npcTargets() {
    if (!_npcTargets) {
        _npcTargets = std::make_shared<NPCTargets>();
    }
    return *_npcTargets;
}

void TransportManager::CreateTraffic() {
    for (const std::string_view id : GameConstants::NPC_VEHICLES) {
        addNPCVehicle(id);
    }
    for (const std::string_view id : GameConstants::NPC_SHIPS) {
        if (const LibraryItemPtr item = TrafficItem(id)) {
            // Ships are not entered in _npcVehicles as the cars are; they pass between their own
            // waiting and active lists.
            _guestShipsWaiting.push_back(std::make_shared<VehicleVO>(item, false));
        }
    }
}

void TransportManager::addNPCVehicle(std::string_view vehicleType) {
    if (const LibraryItemPtr item = TrafficItem(vehicleType)) {
        const auto vehicle = std::make_shared<VehicleVO>(item, true);
        _npcVehicles.push_back(vehicle);
        _npcVehiclesWaiting.push_back(vehicle);
    }
}

void TransportManager::UpdateTraffic() {
    // Guests go first: a start of theirs also resets the counter of passing cars, so that the two
    // do not set out in the same tick.
    tryToStartGuestVehicle();
    tryToStartRandomNPCVehicle();
    tryToStartGuestShip();
}

void TransportManager::tryToStartRandomNPCVehicle() {
    ++_npcVehiclesFramesSinceLastLaunch;
    // The 121st tick after a launch is the first that can start a car. The random draw stands
    // behind the count, so none is made during the pause.
    if (_npcVehiclesFramesSinceLastLaunch > kNPCFramesBetweenLaunch &&
        engine::AmbientRandomValue() < kNPCLaunchChance &&
        _npcVehiclesActive.size() < kNPCVehiclesActiveMax) {
        startNPCVehicle();
    }
}

void TransportManager::startNPCVehicle() {
    const int lane = DrawLane();
    const GameFieldObjectPtr arrival = getRoadOfArrival(lane);
    // The way out is asked for with the other index. Lane 1 arrives at MAIN_ROAD_2_X and leaves at
    // that same X on the other Y, so the two pieces lie at one end of the main road.
    const GameFieldObjectPtr departure = getRoadOfDeparture(lane == 1 ? 2 : 1);
    if (!HasRoad(arrival)) {
        engine::LogWarning("Не найдена точка старта");
        return;
    }
    if (!HasRoad(departure)) {
        engine::LogWarning("Не найдена точка финиша");
        return;
    }
    if (!SameSegment(arrival, departure)) {
        engine::LogWarning("Точка старта и точка финиша принадлежат к разным сегментам дорог");
        return;
    }
    if (_npcVehiclesWaiting.empty()) {
        engine::LogWarning("Нет свободных NPC автомобилей");
        return;
    }
    // The two ends only prove that the main road is whole: the car picks its own way.
    _npcVehiclesFramesSinceLastLaunch = 0;
    // Taken after the checks, so a failed start leaves the car in its waiting list and the counter
    // running.
    const VehicleVOPtr car = TakeFirst(_npcVehiclesWaiting);
    _npcVehiclesActive.push_back(car);
    StartDrive(std::make_shared<ActionNPCNoPathVehicleAnimation>(this, car));
}

void TransportManager::tryToStartGuestVehicle() {
    const MissionManager* missions = MissionManager::instance();
    // This comes before the count, so ticks in the tutorial or with the guests at their limit do
    // not bring the next one closer. Without a MissionManager the tutorial does not hold guests
    // back.
    if ((missions && !missions->tutorialComplete) || _guestVehiclesActive.size() >= guestVehiclesActiveMax) {
        return;
    }
    ++_guestVehiclesFramesSinceLastLaunch;
    // A start that fails leaves the count above the interval, so it is tried again every tick.
    if (_guestVehiclesFramesSinceLastLaunch > guestVehicleFramesBetweenLaunch) {
        startGuestVehicle();
    }
}

bool TransportManager::startGuestVehicle() {
    const int lane = DrawLane();
    const GameFieldObjectPtr checkpointA = getRoadOfArrival(lane);
    const GameFieldObjectPtr checkpointC = getRoadOfDeparture(lane == 1 ? 2 : 1);
    if (_guestVehiclesActive.size() >= guestVehiclesActiveMax) {
        engine::LogWarning("Все гостевые автомобили уже в пути");
        return false;
    }
    if (_npcVehiclesWaiting.empty()) {
        engine::LogWarning("Нет свободных NPC автомобилей");
        return false;
    }
    const GameFieldObjectPtr building = getRandomBuildingForGuestVehicle();
    if (!building) {
        engine::LogWarning("Не найден пункт назначения для гостевого автомобиля");
        return false;
    }
    engine::LogInfo("Пункт назначения для гостевого  автомобиля {}", building->libraryItem()->id);
    const GameFieldObjectPtr checkpointB = getNearestRoad(building);
    if (!HasRoad(checkpointB)) {
        engine::LogWarning("У пункта назначения нет дороги");
        return false;
    }
    // Without either end of the main road there is no way in or out.
    if (!HasRoad(checkpointA)) {
        engine::LogWarning("Не найдена точка старта");
        return false;
    }
    if (!HasRoad(checkpointC)) {
        engine::LogWarning("Не найдена точка финиша");
        return false;
    }
    if (!SameSegment(checkpointA, checkpointB)) {
        engine::LogWarning("Пункт отправления и пункт назначения находятся в разных сегментах дороги");
        return false;
    }
    if (!SameSegment(checkpointC, checkpointB)) {
        engine::LogWarning("Пункт отправления и пункт назначения находятся в разных сегментах дороги (2)");
        return false;
    }
    _guestVehiclesFramesSinceLastLaunch = 0;
    // Holds back the passing cars as well, so that none sets out right behind the guest.
    _npcVehiclesFramesSinceLastLaunch = 0;
    const VehicleVOPtr car = TakeFirst(_npcVehiclesWaiting);
    // The mark must stay set while the car drives, since onNPCVehicleReturned goes by it to pick
    // the lists that the car leaves and joins.
    car->setGuest(true);
    car->setGuestTargetFieldObject(checkpointB);
    _guestVehiclesActive.push_back(car);
    StartDrive(
        std::make_shared<ActionGuestVehicleAnimation>(this, car, checkpointA, checkpointB, checkpointC));
    return true;
}

GameFieldObjectPtr TransportManager::getRandomBuildingForGuestVehicle() const {
    const GameFieldObjectPtr townHall =
        Field().GetObjectByLibraryItem(GameConstants::BUILDING_GOVERNMENT_L1, true);
    const engine::Vec3 centre = townHall ? IsoMath::ObjectCenterIso(*townHall) : engine::Vec3{};
    GameFieldObjects candidates;
    for (const GameFieldObjectPtr& object : Field().children()) {
        if (!object->buildingData()) {
            continue;
        }
        const engine::Vec3 at = IsoMath::ObjectCenterIso(*object);
        const float dx = at.x - centre.x;
        const float dy = at.y - centre.y;
        // Without a town hall there is no centre to measure from, and each building on the field
        // is a candidate.
        if (!townHall || dx * dx + dy * dy <= kTownSquaredRadius) {
            candidates.push_back(object);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[engine::AmbientRandomRange(0, static_cast<int>(candidates.size()))];
}

void TransportManager::tryToStartGuestShip() {
    const GameController* game = GameController::instance();
    if (game && game->isVisitingFriend()) {
        return;
    }
    Garage* port = getGarageByType(GarageType::PORT);
    // The count below advances only while there is a port with capacity and room for another
    // guest; otherwise it is held.
    if (!port || port->Capacity() == 0 || _guestShipsActive.size() >= guestVehiclesActiveMax) {
        return;
    }
    ++_guestShipsFramesSinceLastLaunch;
    if (_guestShipsFramesSinceLastLaunch > guestVehicleFramesBetweenLaunch) {
        startGuestShip(*port);
    }
}

bool TransportManager::startGuestShip(Garage& port) {
    const GameFieldObjectPtr building = port.getLastAddedBuilding();
    // A null building is not looked up: end() stands for it and fails the next test.
    const auto record = building ? _garageDict.find(building) : _garageDict.end();
    if (record == _garageDict.end() || !record->second.seaRoadAway) {
        engine::LogInfo("Не найден порт для гостевого кораблика");
        return false;
    }
    const GarageData& lane = record->second;
    if (_guestShipsActive.size() >= guestVehiclesActiveMax) {
        engine::LogInfo("Все гостевые корабли уже в пути");
        return false;
    }
    // A ship already counted at the port keeps the guest away. The launch counter is not reset, so
    // the start is tried again on the next tick.
    if (port.vehiclesOnField() >= 1) {
        return false;
    }
    if (_guestShipsWaiting.empty()) {
        engine::LogInfo("Нет свободных NPC ships");
        return false;
    }
    engine::LogInfo("Пункт назначения для гостевого  корабля {}", building->libraryItem()->id);
    // The player's own ships lie at the berth nearest the port.
    GameFieldObjects berths = getNearestSeaRoads(building);
    // If the berth of the player's ships is the one piece of water found, nothing is left and no
    // guest comes.
    std::erase(berths, lane.seaRoadNearGarage);
    if (berths.empty()) {
        engine::LogWarning("У пункта назначения нет водного подхода");
        return false;
    }
    const GameFieldObjectPtr berth = berths[engine::AmbientRandomRange(0, static_cast<int>(berths.size()))];
    _guestShipsFramesSinceLastLaunch = 0;
    const VehicleVOPtr ship = TakeFirst(_guestShipsWaiting);
    ship->setGuest(true);
    ship->setGuestTargetFieldObject(berth);
    _guestShipsActive.push_back(ship);
    // The away road is both the first and the last point, so the ship leaves where it came in.
    const auto visit =
        std::make_shared<ActionGuestVehicleAnimation>(this, ship, lane.seaRoadAway, berth, lane.seaRoadAway);
    // Visits that are over are dropped here, before a new one is added, so the list does not keep
    // growing. The expired() test comes first, as lock() would give null for such an entry.
    std::erase_if(_guestShipVisits,
                  [](const auto& weak) { return weak.expired() || weak.lock()->isKilled(); });
    _guestShipVisits.push_back(visit);
    StartDrive(visit);
    return true;
}

void TransportManager::onNPCVehicleReturned(const VehicleVOPtr& vehicle) {
    // The guest mark is cleared below, so this expects one call for each drive: a second one would
    // take this branch and queue the vehicle again as a passing car.
    if (!vehicle->guest()) {
        std::erase(_npcVehiclesActive, vehicle);
        _npcVehiclesWaiting.push_back(vehicle);
        return;
    }
    vehicle->setGuest(false);
    vehicle->setGuestTargetFieldObject(nullptr);
    // The erase doubles as the test of kind: a count above 0 means a ship, which must go back to
    // the ships and not among the cars.
    if (std::erase(_guestShipsActive, vehicle) > 0) {
        _guestShipsWaiting.push_back(vehicle);
        return;
    }
    std::erase(_guestVehiclesActive, vehicle);
    _npcVehiclesWaiting.push_back(vehicle);
}

GameFieldObjectPtr TransportManager::FindNextNPCTarget() {
    const std::optional<Cell> cell = npcTargets().TryToGetNextTargetPosition();
    return cell ? Field().Mask().GetObjectAt(*cell, GameFieldLayer::Default) : nullptr;
}

void TransportManager::OnTrafficRoadAdded(int isoX, int isoY) {
    npcTargets().OnAddRoad(isoX, isoY);
}

void TransportManager::OnTrafficRoadRemoved(int isoX, int isoY) {
    npcTargets().OnRemoveRoad(isoX, isoY);
}

void TransportManager::DismissGuestShips() {
    // The member is emptied before the loop, so whatever Dismiss sets off cannot change the list
    // being walked.
    for (const auto& weak : std::exchange(_guestShipVisits, {})) {
        if (const auto visit = weak.lock(); visit && !visit->isKilled()) {
            visit->Dismiss();
        }
    }
    // A leg that is cut short takes its ship off the field by itself; the wait at the berth, or a visit
    // between two steps, does not.
    for (const VehicleVOPtr& ship : VehicleList(_guestShipsActive)) {
        // The loop walks a copy, since onNPCVehicleReturned erases from _guestShipsActive. The
        // copy is made after the dismissals, so it holds the ships that they left in the list.
        ship->activeAction = nullptr;
        ship->vehicleSprite()->removeFromParent();
        onNPCVehicleReturned(ship);
    }
}

void TransportManager::UpdateLights() {
    // Pointers are listed because an initializer list of the lists themselves would copy them.
    // Waiting cars are included, so their lights are kept up before they set out.
    for (const VehicleList* vehicles :
         {&_npcVehiclesActive, &_npcVehiclesWaiting, &_guestShipsActive, &_guestVehiclesActive, &_vehicles}) {
        for (const VehicleVOPtr& vehicle : *vehicles) {
            vehicle->UpdateLights();
        }
    }
}

} // namespace brumvale
