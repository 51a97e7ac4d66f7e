/*
 * Maps a sector's coordinates to its picture and to its moving water, by fixed bounds and tables.
 * PictureOf and GetWaterEffectsByCoords each test the regions in an order that matters, because
 * the harbour overlaps the coast's column. Both treat the island as open sea when it is disabled,
 * so the two answers agree.
 */
#include "fieldview/ground/sector_map.h"

#include "content/globals/vantrel_globals.h"

#include <array>
#include <map>

namespace brumvale::SectorMap {
namespace {

using Kind = SectorPicture::Kind;
using WaterBySector = std::map<Cell, SectorWaterEffectsData>;

/// The rows in which the field brings the main road's rails itself.
constexpr int kFirstOpenRoadY = -2;
constexpr int kLastOpenRoadY = 3;

// One kind for each row of the coast, starting at kFirstCoastListY: row -6 has 4, row -5 has 1.
// Rows -2 to 2 show the harbour, but their entries must stay, or the rows after them would shift.
constexpr std::array LIST_OF_FILLER_COASTLINE_IDX{4, 1, 4, 2, 1, 3, 4, 1, 2, 3, 1, 4, 1, 3, 1, 4, 2, 1, 4, 3,
                                                  3, 1, 2, 4, 3, 4, 1, 2, 3, 1, 2, 1, 4, 2, 2, 4, 3, 2, 0};
constexpr int kFirstCoastListY = -6;

const SectorWaterEffectsData kSea{true, {}};
const SectorWaterEffectsData kCoastLine{true, {3}};

const WaterBySector kHarborWater{
    {{6, 2}, {true, {4}}}, {{6, 1}, kSea},         {{6, 0}, kSea},
    {{6, -1}, kSea},       {{6, -2}, {true, {2}}}, {{5, 1}, {true, {4}}},
    {{5, 0}, {true, {3}}}, {{5, -1}, {true, {3}}}, {{5, -2}, {false, {2}}},
};

// An island sector that is not listed, such as (9, 3), has neither waves nor surf.
const WaterBySector kIslandWater{
    {{10, 3}, {false, {3}}},
    {{9, 4}, {false, {2, 1}}},
    {{10, 4}, {false, {3, 2}}},
    {{8, 3}, kSea},
    {{8, 4}, kSea},
    {{8, 2}, kSea},
    {{9, 2}, kSea},
    {{10, 2}, kSea},
    {{11, 3}, kSea},
    {{11, 4}, kSea},
    {{8, 5}, kSea},
    {{9, 5}, kSea},
    {{10, 5}, kSea},
    {{11, 5}, kSea},
};

bool IsIsland(Cell sector) {
    return VantrelGlobals::ISLAND_ENABLED && kIsland.Contains(sector);
}

SectorPicture GetSectorIslandSprite(Cell sector, GameGround::IslandStateEnum state) {
    const int index = GetIslandIndex(sector);
    switch (state) {
    case GameGround::IslandStateEnum::Locked:
        return {Kind::IslandLocked, index, true};
    case GameGround::IslandStateEnum::Prepared:
        return {Kind::IslandPrepared, index, true};
    case GameGround::IslandStateEnum::Unlocked:
        return {Kind::IslandUnlocked, index, false};
    }
    // Reached only by a value outside the enum.
    return {Kind::Water};
}

SectorWaterEffectsData LookUp(const WaterBySector& table, Cell sector) {
    const auto found = table.find(sector);
    return found == table.end() ? SectorWaterEffectsData{} : found->second;
}

} // namespace

SectorPicture PictureOf(Cell sector, bool locked, GameGround::IslandStateEnum island) {
    if (sector.x == kRoadX) {
        return {sector.y >= kFirstOpenRoadY && sector.y <= kLastOpenRoadY ? Kind::Road : Kind::RoadWall};
    }
    if (sector.x >= DeepSeaX) {
        // The caller's locked flag does not count here: on the island the state decides whether
        // the land is wild.
        return IsIsland(sector) ? GetSectorIslandSprite(sector, island) : SectorPicture{Kind::Water};
    }
    // The harbour takes in part of column kCoastX, so it must be tested before the coast.
    if (kHarbor.Contains(sector)) {
        const Cell fromLast = kHarbor.last() - sector;
        // Counts back from the last sector, column by column: (6, 2) is 0, (6, -2) is 4 and (5,
        // -2) is 9.
        return {Kind::Harbor, fromLast.x * kHarbor.size.y + fromLast.y, locked};
    }
    if (sector.x == kCoastX) {
        return {Kind::Coast, CoastKindOf(sector.y), locked};
    }
    return {Kind::Filler, 0, locked};
}

SectorWaterEffectsData GetWaterEffectsByCoords(Cell sector) {
    if (sector.x >= DeepSeaX) {
        return IsIsland(sector) ? LookUp(kIslandWater, sector) : kSea;
    }
    if (sector.x == kCoastX && !kHarbor.Contains(sector)) {
        return kCoastLine;
    }
    // Land and the road are not in this table either, so they come out with no water effects.
    return LookUp(kHarborWater, sector);
}

int CoastKindOf(int y) {
    constexpr int kCount = std::ssize(LIST_OF_FILLER_COASTLINE_IDX);
    const int i = (y - kFirstCoastListY) % kCount;
    return LIST_OF_FILLER_COASTLINE_IDX[i < 0 ? i + kCount - 1 : i];
}

int GetIslandIndex(Cell sector) {
    return kIsland.Contains(sector)
               ? (sector.x - kIsland.corner.x) * kIsland.size.y + kIsland.last().y - sector.y
               : -1;
}

} // namespace brumvale::SectorMap
