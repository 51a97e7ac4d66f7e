#pragma once

#include "content/static_id.h"
#include "engine/core/handle.h"
#include "missions/fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace brumvale {

/// Drops an item for a started mission, by chance, when the player does something.
struct MissionObjectGenerator {
    // The triggers.
    static constexpr StaticId ON_HARVEST = "onHarvest";
    static constexpr StaticId ON_VEHICLE_COLLECT = "onVehicleCollect";
    static constexpr StaticId ON_GUEST_VEHICLE_COLLECT = "onGuestVehicleCollect";
    static constexpr StaticId ON_BUILDING_COLLECT = "onBuildingCollect";
    static constexpr StaticId ON_NEIGHBOR_BUILDING_COLLECT = "onNeighborBuildingCollect";
    /// Begins a filter entry that names a SmartGroup rather than an object id.
    static constexpr StaticId FILTER_SMARTGROUP_PREFIX = "sg:";

    engine::Handle<Mission> mission;
    std::string id;
    /// One of the triggers.
    std::string when;
    /// The catalogue id of what it drops.
    std::string itemId;
    /// A drop comes when the shared draw is below it.
    int chance = 0;
    int quantity = 1;
    /// The objects whose use counts; none when any does.
    std::optional<std::vector<std::string>> filter;

    /// Reads a `<generate>` element; throws when it lacks what a generator needs.
    MissionObjectGenerator& parseXML(const pugi::xml_node& node);
};

} // namespace brumvale
