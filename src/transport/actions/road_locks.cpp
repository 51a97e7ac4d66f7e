/*
 * Pairs one AddDriver with one RemoveDriver for each held road, and remembers the roads by weak
 * reference so that the list keeps none of them alive.
 */
#include "transport/actions/road_locks.h"

#include "field/roads/road_data.h"

#include <algorithm>
#include <utility>

namespace brumvale {

void RoadLocks::Hold(const GameFieldObjectRoadDataPtr& road) {
    if (road && !Holds(road)) {
        road->AddDriver();
        _roads.push_back(road);
    }
}

void RoadLocks::Release(const GameFieldObjectRoadDataPtr& road) {
    const auto held = std::ranges::find_if(_roads, [&](const auto& weak) { return weak.lock() == road; });
    // A null road would match an expired entry, because lock() gives null for it; hence the test
    // of road itself.
    if (road && held != _roads.end()) {
        _roads.erase(held);
        road->RemoveDriver();
    }
}

void RoadLocks::ReleaseAll() {
    // The list is emptied before the first RemoveDriver, so a call back into this object finds
    // nothing held. Expired roads are skipped.
    for (const auto& weak : std::exchange(_roads, {})) {
        if (const GameFieldObjectRoadDataPtr road = weak.lock()) {
            road->RemoveDriver();
        }
    }
}

bool RoadLocks::Holds(const GameFieldObjectRoadDataPtr& road) const {
    return std::ranges::any_of(_roads, [&](const auto& weak) { return weak.lock() == road; });
}

} // namespace brumvale
