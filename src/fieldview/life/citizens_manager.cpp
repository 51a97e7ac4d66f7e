/*
 * Sends pedestrians out from buildings of the shown field and takes them back into a pool.
 * RefreshPaths marks the crosswalk list stale and lifts the pause, OnFrame then lists the
 * crosswalks and tries to start one pedestrian, and RemovePedestrian ends a walk. Initialize
 * clears the stale mark through Kill, so it has to come before RefreshPaths. The number of
 * crosswalks sets how many may walk at once.
 */
#include "fieldview/life/citizens_manager.h"

#include "content/catalogue/library_item.h"
#include "content/records/constants.h"
#include "engine/core/random.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "fieldview/life/animated_pedestrians.h"
#include "fieldview/life/debug_line.h"
#include "foundation/display/garbage_collector.h"

#include <cmath>

namespace brumvale {
namespace {

// About 1.09 seconds, so the random gap lies between that and 1.2.
constexpr float kShortestGap = CitizensManager::PEDESTRIANS_FREQ / 1.1f;

// Rounds to the nearest whole number: 3 crosswalks give 3.6 and so 4 pedestrians, while 34 give
// 41, which the limit cuts to 40.
int PedestriansLimit(std::size_t crosswalks) {
    const float allowed = CitizensManager::PEDESTRIANS_PER_CROSSWALK * static_cast<float>(crosswalks);
    return std::min(CitizensManager::PEDESTRIANS_LIMIT, static_cast<int>(std::nearbyint(allowed)));
}

/// The piece beside a building picked at random; null when that one sends nobody out.
GameFieldObjectPtr PickDoorstep(const GameField& field) {
    const GameFieldObjects buildings = field.getBuildingObjectsByTypes(
        {BuildingType::PRODUCTION, BuildingType::GENERATOR, BuildingType::WAREHOUSE, BuildingType::SPECIAL,
         BuildingType::GARAGE});
    if (buildings.empty()) {
        return nullptr;
    }
    const GameFieldObjectPtr& building =
        buildings[engine::RandomRange(0, static_cast<int>(buildings.size()))];
    if (!building || building->libraryItem()->garageType() == GarageType::PORT) {
        return nullptr;
    }
    return field.getConnectedRoad(building, nullptr);
}

} // namespace

void CitizensManager::Initialize() {
    Kill();
    _initialized = true;
}

void CitizensManager::RefreshPaths() {
    while (!_pedestrians.empty()) {
        if (_pedestrians.back()) {
            // This shortens the list itself, which is what lets the loop end.
            RemovePedestrian(*_pedestrians.back());
        } else {
            _pedestrians.pop_back();
        }
    }
    _crosswalksStale = true;
    _isPaused = false;
}

void CitizensManager::Kill() {
    _crosswalks.clear();
    _crosswalksStale = false;
    _pedestrians.clear();
}

void CitizensManager::OnFrame() {
    const GameFieldPtr field = _gameField.lock();
    if (!field) {
        return;
    }
    // Reached only with a live field, so without one the mark stays set and the listing waits.
    if (std::exchange(_crosswalksStale, false)) {
        _crosswalks.clear();
        for (const GameFieldObjectPtr& crosswalk : field->Crosswalks()) {
            _crosswalks.emplace_back(crosswalk.get());
        }
    }
    if (!_isPaused && _initialized && !_crosswalks.empty()) {
        TryToStartPedestrian(*field);
    }
}

void CitizensManager::TryToStartPedestrian(const GameField& field) {
    // Entries whose pedestrian is gone must not count towards the limit.
    std::erase(_pedestrians, nullptr);
    if (std::ssize(_pedestrians) >= PedestriansLimit(_crosswalks.size())) {
        return;
    }
    // The gap is drawn anew in each frame. The time is stored only when a pedestrian is taken, so
    // a fruitless pick of a building is repeated in the next frame.
    if (engine::Time().game <= _lastPedestrianTime + engine::RandomRange(kShortestGap, PEDESTRIANS_FREQ)) {
        return;
    }
    if (const GameFieldObjectPtr road = PickDoorstep(field)) {
        const std::optional<Path> path = PedestrianRoutes::FindNeadestCross(*road->roadData());
        // A path of a single step is not worth a start here, though StartWalkingPedestrian would
        // accept it.
        if (path && path->Steps() > 1) {
            StartWalkingPedestrian(*path);
        }
    }
}

// Resets the start clock as well, so a pedestrian started from outside also delays the next random
// one. The limit is not checked here.
AnimatedPedestrians& CitizensManager::TakePedestrian() {
    _lastPedestrianTime = engine::Time().game;
    AnimatedPedestrians& pedestrian =
        GarbageCollector::Instance().GetCache().GetFromCache(&AnimatedPedestrians::Create);
    pedestrian.RemovePedestrian.Add({this, &CitizensManager::RemovePedestrian});
    _pedestrians.emplace_back(pedestrian);
    return pedestrian;
}

void CitizensManager::StartPedestrian(const GameFieldObjectPtr& crosswalk) {
    if (!crosswalk || !crosswalk->isRoad()) {
        return;
    }
    AnimatedPedestrians& pedestrian = TakePedestrian();
    pedestrian.SetGameFieldObject(crosswalk.get());
    pedestrian.SetDirection(crosswalk->roadData()->crossWalkDirection());
    pedestrian.StartMove();
}

void CitizensManager::StartWalkingPedestrian(const Path& path) {
    // Tested before TakePedestrian, so an empty path neither uses up a pedestrian nor resets the
    // clock.
    if (path.Steps() == 0) {
        return;
    }
    AnimatedPedestrians& pedestrian = TakePedestrian();
    pedestrian.SetPath(path);
    pedestrian.StartWalk();
}

void CitizensManager::RemovePedestrian(AnimatedPedestrians& pedestrian) {
    if (CollectionsUtils::RemoveFirst(_pedestrians, &pedestrian)) {
        // Undoes the Add in TakePedestrian, since the pooled object gets the callback again when
        // it is next taken.
        pedestrian.RemovePedestrian.Remove({this, &CitizensManager::RemovePedestrian});
        GarbageCollector::Instance().GetCache().ReturnToCache(&AnimatedPedestrians::Create, pedestrian);
    }
}

void CitizensManager::DrawPath(const Path& path, engine::Color color) {
    // Joins neighbouring steps, so a path of one step draws nothing and the piece it was planned
    // from is left out.
    for (std::size_t i = 1; i < path.Roads.size(); ++i) {
        if (path.Roads[i - 1].gfo && path.Roads[i].gfo) {
            DrawDebugLine(path.Roads[i - 1].gfo->cell(), path.Roads[i].gfo->cell(), color);
        }
    }
}

} // namespace brumvale
