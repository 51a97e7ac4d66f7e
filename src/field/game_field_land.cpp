#include "content/globals/vantrel_globals.h"
#include "engine/core/log.h"
#include "field/game_field.h"
#include "field/geometry/direction.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/placement/place_finder.h"
#include "field/tags/tag_checkers.h"
#include "fieldview/ground/game_ground.h"
#include "foundation/core/game.h"

#include <cstdlib>

namespace brumvale {
namespace {

// All of these are about the corner cells of sectors.
constexpr int kLastXWithoutSea = 39;
constexpr int kLastXWithSea = 63;
constexpr int kLastXAtIsland = 95;
constexpr int kFirstIslandRowY = 16;
constexpr int kLastIslandRowY = 48;
constexpr int kShoreX = 48;
constexpr int kSeaX = 56;
constexpr int kLastHarbourY = 23;
constexpr CellRect kCityPark = CellRect::Between(-40, 48, -32, 56);
constexpr CellRect kIsland = CellRect::Between(72, 24, 80, 32);
/// Two corners of the map are cut off westward from these sectors: toward lower y, and toward higher y.
constexpr Cell kNorthCut{-32, -48};
constexpr Cell kSouthCut{-40, 80};

// Columns of a shore sector, counted from its corner.
constexpr int kFirstCoastColumn = 4;
constexpr int kFirstWaterColumn = 6;

int EastEdge(int y) {
    if (!VantrelGlobals::SEA_ENABLED) {
        return kLastXWithoutSea;
    }
    const bool atIsland = VantrelGlobals::ISLAND_ENABLED && y >= kFirstIslandRowY && y <= kLastIslandRowY;
    return atIsland ? kLastXAtIsland : kLastXWithSea;
}

void AddShore(const TagCheckers& areas, const CellRect& sector) {
    const auto [x, y] = sector.corner;
    const Cell last = sector.last();
    if (TagCheckerMask* water = areas.FindArea(TagCheckers::TAG_WATER)) {
        water->addRectangleArea(x + kFirstWaterColumn, y, last.x, last.y);
    }
    TagCheckerMask* coast = areas.FindArea(TagCheckers::TAG_COAST);
    if (coast && std::abs(y) > kLastHarbourY) {
        coast->addRectangleArea(x + kFirstCoastColumn, y, x + kFirstWaterColumn - 1, last.y);
    }
}

void AddSea(const TagCheckers& areas, const CellRect& sector) {
    TagCheckerMask* water = areas.FindArea(TagCheckers::TAG_WATER);
    if (!water || (VantrelGlobals::ISLAND_ENABLED && kIsland.Contains(sector.corner))) {
        return;
    }
    water->addRectangleArea(sector.corner.x, sector.corner.y, sector.last().x, sector.last().y);
    if (VantrelGlobals::ISLAND_ENABLED) {
        water->removeRectangleAreas(VantrelGlobals::AreaIslandA);
        water->removeRectangleAreas(VantrelGlobals::AreaIslandB);
    }
}

} // namespace

bool GameField::isSectorBuyed(int x, int y) const {
    return _mask.GetObjectAt(x, y, GameFieldLayer::Legal) != nullptr;
}

int GameField::getAdjacentSector(int x, int y) const {
    for (const int direction : {Direction::NW, Direction::SE, Direction::NE, Direction::SW}) {
        const Cell neighbour = Cell{x, y} + Direction::getCoordsByDirection(direction) * IsoMath::SectorSize;
        if (isSectorBuyed(neighbour.x, neighbour.y)) {
            return direction;
        }
    }
    return Direction::UNDEFINED;
}

bool GameField::isAdjacentSectorBuyed(int x, int y) const {
    return getAdjacentSector(x, y) != Direction::UNDEFINED;
}

bool GameField::avaliableTerritoryAt(int x, int y) {
    const bool cutOff = (x <= kNorthCut.x && y <= kNorthCut.y) || (x <= kSouthCut.x && y >= kSouthCut.y);
    return x != VantrelGlobals::MAIN_ROAD_SECTORS_X && x <= EastEdge(y) && !kCityPark.Contains({x, y}) &&
           !cutOff;
}

bool GameField::canBuySector(int x, int y) const {
    return avaliableTerritoryAt(x, y) && isAdjacentSectorBuyed(x, y);
}

engine::Vec2 GameField::getClosestAvailableForBuyingSector(engine::Vec2 isoPoint) const {
    return _placeFinder->GetClosestAvailableForBuyingSector(isoPoint);
}

void GameField::OpenSector(const GameFieldObject& land) {
    if (const auto ground = Game::Facade::GetGameGround()) {
        ground->SetSectorUnlocked(land.isoX() / IsoMath::SectorSize, land.isoY() / IsoMath::SectorSize);
    }
    if (land.isoX() == kShoreX) {
        AddShore(*_taggedSectors, land.footprint());
    } else if (land.isoX() >= kSeaX) {
        AddSea(*_taggedSectors, land.footprint());
    }
}

void GameField::TryToUnlockIsland(std::string_view certificateId) {
    using State = GameGround::IslandStateEnum;
    const auto ground = Game::Facade::GetGameGround();
    if (!VantrelGlobals::ISLAND_ENABLED || !ground) {
        return;
    }
    if (certificateId == ObjectId::ITEM_CERTIFICATE_ISLAND_3 && ground->IslandState() != State::Unlocked) {
        ground->SetIslandState(State::Unlocked);
        OpenIslandAreas();
        engine::LogInfo("ISLAND UNLOCKED");
    } else if (certificateId == ObjectId::ITEM_CERTIFICATE_ISLAND_2 &&
               ground->IslandState() != State::Prepared) {
        ground->SetIslandState(State::Prepared);
        engine::LogInfo("ISLAND PREPARED TO UNLOCK");
    }
}

void GameField::OpenIslandAreas() {
    TagCheckers& rules = *_taggedSectors;
    TagCheckerMask& blocked = rules.getOrCreateCheckerMask(TagCheckers::TAG_BLOCKED);
    const auto unblock = [&](const char* tag, std::span<const int> rectangles) {
        blocked.removeRectangleAreas(rectangles);
        rules.getOrCreateCheckerMask(tag).addRectangleAreas(rectangles);
    };
    const auto addCoast = [&](const char* tag, std::span<const int> rectangles) {
        if (!rules.getSectorByTag(tag)) {
            rules.addChecker(std::make_shared<TagCheckerLines>(tag, rectangles));
        }
    };
    unblock(TagCheckers::TAG_ISLAND, VantrelGlobals::AreaIsland);
    unblock(TagCheckers::TAG_HELIPAD, VantrelGlobals::AreaHelipad);
    addCoast(TagCheckers::TAG_COAST_D, VantrelGlobals::AreaCoastD);
    addCoast(TagCheckers::TAG_COAST_E, VantrelGlobals::AreaCoastE);
    unblock(TagCheckers::TAG_ISLAND_A, VantrelGlobals::AreaIslandA);
    unblock(TagCheckers::TAG_ISLAND_B, VantrelGlobals::AreaIslandB);
}

} // namespace brumvale
