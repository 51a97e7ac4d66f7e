#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "foundation/util/ordered_map.h"

#include <cstdint>
#include <string>

namespace brumvale {

/// Keeps the buildings that wait for their finish items, and works out which of those items the player lacks.
class FinishBuildingHelper {
public:
    using ItemCounts = OrderedMap<std::string, std::int64_t>;

    /// The inventory must outlive the helper.
    explicit FinishBuildingHelper(Inventory& inventory) : _inventory(inventory) {}

    static bool IsBuildingFinishRequired(const GameFieldObject& fieldObject);

    /// Passes over a building that needs no items.
    void AddBuildig(const GameFieldObjectPtr& fieldObject);
    void RemoveBuilding(const GameFieldObjectPtr& fieldObject);

    /// Counts one tick. True once, some time after the last building was added.
    bool IsUpdateRequired();

    /// What all the waiting buildings need together.
    ItemCounts GetTotalRequiredItems() const;
    /// The part of that which the player does not hold.
    ItemCounts GetRequiredItems() const;

private:
    std::vector<std::weak_ptr<GameFieldObject>> _buildings;
    Inventory& _inventory;
    int _countDown = 0;
};

} // namespace brumvale
