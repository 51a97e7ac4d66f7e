#pragma once

#include "engine/core/math.h"
#include "fieldview/ground/sector_map.h"

#include <vector>

namespace brumvale {

/// A picture that belongs to a fixed place of the map, such as the lighthouse or a palm of the island.
struct Landmark {
    const char* sprite;
    /// In cells of the map.
    engine::Vec2 at;
    /// How far above its foot, in world units, it carries a Beacon; 0 for none.
    float beaconHeight = 0.0f;
};

/// Those that a sector with this picture has.
std::vector<Landmark> LandmarksIn(Cell sector, const SectorPicture& picture);

} // namespace brumvale
