#pragma once

#include "content/static_id.h"

namespace brumvale {

/// Drops an item for a started mission when the player does something; these are the triggers.
struct MissionObjectGenerator {
    static constexpr StaticId ON_HARVEST = "onHarvest";
    static constexpr StaticId ON_VEHICLE_COLLECT = "onVehicleCollect";
    static constexpr StaticId ON_GUEST_VEHICLE_COLLECT = "onGuestVehicleCollect";
    static constexpr StaticId ON_BUILDING_COLLECT = "onBuildingCollect";
    static constexpr StaticId ON_NEIGHBOR_BUILDING_COLLECT = "onNeighborBuildingCollect";
};

} // namespace brumvale
