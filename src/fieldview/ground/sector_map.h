#pragma once

#include "field/geometry/cell.h"
#include "fieldview/ground/game_ground.h"

#include <vector>

namespace brumvale {

/// Which picture a sector shows.
struct SectorPicture {
    enum class Kind {
        Filler,
        Road,
        RoadWall,
        Water,
        /// Wild land for sale; `index` is the Direction of the bought land beside it.
        Adjacent,
        Harbor,
        Coast,
        IslandLocked,
        IslandPrepared,
        IslandUnlocked,
    };

    Kind kind = Kind::Filler;
    int index = 0;
    /// Its land is wild, and not a mown meadow.
    bool locked = true;

    bool IsIsland() const { return kind >= Kind::IslandLocked; }
    bool HasShore() const { return kind >= Kind::Harbor; }
    bool operator==(const SectorPicture&) const = default;
};

/// What moves on a sector's water.
struct SectorWaterEffectsData {
    bool waves = false;
    /// The sector's shore is shared out among these groups, each of that many surfs.
    std::vector<int> surfCount;

    bool operator==(const SectorWaterEffectsData&) const = default;
};

/// Where on the map the road, the coast, the harbour, the sea and the island lie, by sector coordinates.
namespace SectorMap {

inline constexpr int kRoadX = -1;
inline constexpr int kCoastX = 6;
inline constexpr int DeepSeaX = 7;
inline constexpr CellRect kHarbor = CellRect::Between(5, -2, 6, 2);
inline constexpr CellRect kIsland = CellRect::Between(8, 2, 11, 5);
inline constexpr int kCoastKinds = 5;

SectorPicture PictureOf(Cell sector, bool locked, GameGround::IslandStateEnum island);
SectorWaterEffectsData GetWaterEffectsByCoords(Cell sector);
/// Which of the coast's shapes that row has.
int CoastKindOf(int y);
/// -1 off the island.
int GetIslandIndex(Cell sector);

} // namespace SectorMap
} // namespace brumvale
