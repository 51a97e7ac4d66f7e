/*
 * Owns the session's transport state: the road graph, the path pool, the vehicle lists and the
 * catalogue of trips. One manager at a time lives in the scene's `SessionTransport`, created by
 * `CreateInstance` and taken down by `KillInstance`. `afterLibraryLoaded` builds the trips from
 * the vehicles' cargo, and `onGameInitialized` then opens the way for `update`, which does nothing
 * before it or during a pause.
 */
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "content/records/trip_vo.h"
#include "foundation/actions/action_manager.h"
#include "transport/garages/field_traffic_link.h"
#include "transport/roads/paths_pool.h"
#include "transport/roads/road_graph.h"

#include <tuple>

namespace brumvale {

namespace {

/// Puts the trips of a vehicle that is not for sale last.
constexpr int kLevelWithoutShop = 999;

struct SessionTransport : engine::System {
    std::unique_ptr<TransportManager> manager;
};

// `cargoIndex` must be a valid place in the vehicle's `availableCargo`; it is kept as `subIndex`.
// Cargo that the library does not know leaves `cargo` null and makes the trip disabled.
TripVOPtr MakeTrip(const LibraryItemPtr& vehicle, int cargoIndex) {
    const CargoVO& cargo = vehicle->carData->availableCargo[cargoIndex];
    auto trip = std::make_shared<TripVO>();
    trip->vehicleId = vehicle->id;
    trip->vehicle = vehicle;
    trip->subIndex = cargoIndex;
    trip->cargoId = cargo.id;
    trip->cargo = Library::instance().getItemById(cargo.id);
    trip->cnt = cargo.cnt;
    trip->fuel = cargo.fuel;
    trip->time = cargo.time;
    trip->reward = cargo.price;
    trip->disabled = cargo.disabled() || !trip->cargo;
    trip->temporary = cargo.temporary;
    return trip;
}

/// Orders the catalogue of trips: by the level from which the shop offers the vehicle, then by the vehicle's
/// id, then by the trip's place among the vehicle's own.
struct TransportComaprer {
    // Tuples compare from left to right, so the id matters only at equal levels and the index only
    // within one vehicle. The id is viewed, not copied, so a key must not outlive its trip.
    static std::tuple<int, std::string_view, int> Key(const TripVOPtr& trip) {
        const auto& shop = trip->vehicle->shopData;
        return {shop ? shop->minLevel : kLevelWithoutShop, trip->vehicleId, trip->subIndex};
    }
    bool operator()(const TripVOPtr& a, const TripVOPtr& b) const { return Key(a) < Key(b); }
};

} // namespace

TransportManager::TransportManager(std::string_view animationQueue)
    : _animationQueue(animationQueue), _roads(std::make_unique<RoadGraph>()),
      _pathsPool(std::make_unique<PathsPool>()) {
    engine::LogInfo("<color=green>TransportManager created</color>");
}

TransportManager::~TransportManager() = default;

TransportManager& TransportManager::CreateInstance() {
    std::unique_ptr<TransportManager>& manager = engine::Scene::Get<SessionTransport>().manager;
    if (manager) {
        engine::LogError("TransportManager instance already exists and will be replaced by a new one.");
    }
    manager = std::make_unique<TransportManager>(GameConstants::TRANSPORT_ANIMATION_QUEUE);
    FieldLinks::Get().traffic = std::make_shared<FieldTrafficLink>();
    return *manager;
}

void TransportManager::KillInstance() {
    if (TransportManager* manager = instance()) {
        // Cancelled drives hand their vehicles back through their handles to the manager, so
        // `Kill` has to run while the manager still exists.
        manager->Kill();
        engine::Scene::Get<SessionTransport>().manager.reset();
        engine::LogInfo("<color=red>TransportManager destroyed</color>");
    }
}

// Null both when the scene has no session entry and when the entry holds no manager; `Current`
// turns either case into an exception.
TransportManager* TransportManager::instance() {
    const SessionTransport* session = engine::Scene::Find<SessionTransport>();
    return session ? session->manager.get() : nullptr;
}

TransportManager& TransportManager::Current() {
    TransportManager* manager = instance();
    if (!manager) {
        throw std::logic_error("There is no TransportManager");
    }
    return *manager;
}

GameField& TransportManager::Field() const {
    if (!_gameField) {
        throw std::logic_error("The TransportManager has no field");
    }
    return *_gameField;
}

void TransportManager::Announce(std::string_view eventType, const VehicleVOPtr& vehicle) {
    dispatchEvent(TransportsEvent(eventType, vehicle));
}

void TransportManager::afterLibraryLoaded() {
    // Both this list and each vehicle's own are emptied first, so loading again rebuilds the trips
    // instead of doubling them.
    _availableTrips.clear();
    for (const LibraryItemPtr& vehicle : Library::instance().vehicles()) {
        LibraryItemCarData& car = *vehicle->carData;
        car.availableTrips.clear();
        for (int index = 0; index < std::ssize(car.availableCargo); ++index) {
            // Even a broken trip keeps its place among the vehicle's own, since saves name trips by index.
            const TripVOPtr trip = car.availableTrips.emplace_back(MakeTrip(vehicle, index));
            if (!trip->cargo) {
                engine::LogError("Wrong vehicle cargo {} {}", vehicle->id, trip->cargoId);
                // If the second of three cargoes is unknown, the vehicle still lists trips 0, 1
                // and 2, but the catalogue gets only 0 and 2.
                continue;
            }
            // A disabled trip does not mark its cargo as transportable, yet it still enters the
            // catalogue.
            if (!trip->disabled) {
                trip->cargo->transportable = true;
            }
            _availableTrips.push_back(trip);
        }
    }
    std::ranges::stable_sort(_availableTrips, TransportComaprer());
}

void TransportManager::onGameInitialized() {
    // A repeated call must not create the traffic or resume the flights a second time.
    if (_initialized) {
        return;
    }
    _initialized = true;
    CreateTraffic();
    ResumeFlights();
}

void TransportManager::update() {
    if (!_initialized || _paused) {
        return;
    }
    CheckNextVehicleOnDuty();
    _pathsPool->update();
    UpdateTraffic();
}

void TransportManager::setPause(bool paused) {
    // Only a real change reaches the queue. Its actions are paused separately because stopping
    // `update` alone does not hold them.
    if (_paused != paused) {
        _paused = paused;
        ActionManager::instance().setPauseQueue(_animationQueue, paused);
    }
}

void TransportManager::Kill() {
    // The action manager may already be gone, in which case there is no queue to cancel.
    if (ActionManager* actions = ActionManager::Existing()) {
        actions->getQueueByName(_animationQueue).CancelAllActions();
    }
    // A drive that was still searching for its path holds its vehicle, which holds the drive.
    for (const VehicleList* vehicles : {&_vehicles, &_buyingVehicles, &_npcVehicles, &_guestShipsActive}) {
        for (const VehicleVOPtr& vehicle : *vehicles) {
            // Clearing the link breaks the ownership circle from the vehicle's side, and doing so
            // again for a vehicle found in two lists does no harm.
            vehicle->activeAction.reset();
        }
    }
}

} // namespace brumvale
