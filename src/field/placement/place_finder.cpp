/*
 * Looks for a free place for an object and puts the object there. The field's lands become sectors
 * sorted by distance from a centre, and findGoodPosition goes through their cells with a test that
 * its caller supplies. Buildings that need a road are tried beside one first, then anywhere. Each
 * trial moves the object itself, since the tests work on its present cell, so a failed search
 * leaves it at the last cell tried unless the caller puts it back. The remaining methods choose
 * the centre of a search or find a sector for sale.
 */
#include "field/placement/place_finder.h"

#include "content/catalogue/library_item.h"
#include "engine/render/screen.h"
#include "field/field_items.h"
#include "field/field_links.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/layout/special_territories.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/util/collections_utils.h"
#include "foundation/util/numbers.h"

#include <algorithm>
#include <optional>

namespace brumvale {
namespace {

using engine::Vec2;
using IsoMath::SectorSize;
using IsoMath::ToVector2;

/// A search settles for the best place so far once it has looked at this many sectors.
constexpr int kSectorsBeforeSettling = 4;
constexpr int kNearRoadSectorLimit = 20;
constexpr int kRingsOfSectorsForSale = 15;
constexpr int kMostBlockedSidesOfDeadEnd = 2;

// No root is taken, as the results are only compared with each other: (0, 0) and (3, 4) give 25.
float SquaredDistance(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

Vec2 SectorCenter(Cell corner) {
    // Divided as a float, so that an odd size would keep its half.
    return ToVector2(corner) + Vec2(SectorSize / 2.0f);
}

Vec2 CenterOf(const GameFieldObject& object) {
    return ToVector2(IsoMath::ObjectCenterIso(object));
}

/// Keeps the candidate with the lowest score; of equals, the first.
template <class Candidate>
struct Best {
    std::optional<Candidate> choice;
    // Has no meaning until there is a choice. Takes looks at the choice first, so the first
    // candidate is taken whatever its score.
    float score = 0;

    /// Whether a candidate of that score would be taken.
    bool Takes(float candidateScore) const { return !choice || candidateScore < score; }

    void Offer(Candidate candidate, float candidateScore) {
        if (Takes(candidateScore)) {
            choice = candidate;
            score = candidateScore;
        }
    }
};

/// The offsets within a sector that one pass visits along one axis.
struct Offsets {
    int first;
    int step;
};
// Offsets count from the sector's corner: with a corner at 0, kEven visits 0, 2, 4 and kOdd visits
// 1, 3, 5.
constexpr Offsets kAll{0, 1};
constexpr Offsets kEven{0, 2};
constexpr Offsets kOdd{1, 2};

struct Pass {
    Offsets x;
    Offsets y;
};

/// Roads lie on even cells, so an even side is tried on even cells first.
std::vector<Pass> GetStepsForObjectWithSize(int sizeX, int sizeY) {
    const bool evenX = sizeX % 2 == 0;
    const bool evenY = sizeY % 2 == 0;
    if (evenX && evenY) {
        return {{kEven, kEven}, {kEven, kEven}, {kOdd, kOdd}};
    }
    if (evenX) {
        return {{kEven, kAll}, {kOdd, kOdd}};
    }
    if (evenY) {
        return {{kAll, kEven}, {kEven, kOdd}};
    }
    return {{kAll, kAll}};
}

std::vector<Cell> CellsToTry(Cell sector, const Pass& pass, const LibraryItemFieldData& data) {
    // A snap of 0 or 1 means no grid, which also keeps zero out of the modulo. The grid counts
    // from the field's origin, not the sector's corner: with snap 2 and a sector at 20, an odd
    // pass tries 21 and 23 and keeps nothing.
    const auto onGrid = [](int coordinate, int snap) { return snap <= 1 || coordinate % snap == 0; };
    std::vector<Cell> cells;
    cells.reserve(SectorSize * SectorSize);
    for (int x = sector.x + pass.x.first; x < sector.x + SectorSize; x += pass.x.step) {
        for (int y = sector.y + pass.y.first; y < sector.y + SectorSize; y += pass.y.step) {
            if (onGrid(x, data.snapX) && onGrid(y, data.snapY)) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

void placeObjInHand(GameFieldObject& object, Cell cell) {
    object.SetPositionIso(cell.x, cell.y);
    const auto gameplay = FieldLinks::Get().gameplay;
    // Without gameplay or a view port the object is still placed, and only the view stays where it
    // is.
    if (GameViewPort* view = gameplay ? gameplay->viewPort() : nullptr) {
        view->centerViewOn();
    }
}

/// The steps, in sectors, to the square ring at that distance.
std::vector<Cell> Ring(int radius) {
    std::vector<Cell> steps;
    for (int x = -radius; x <= radius; ++x) {
        steps.insert(steps.end(), {Cell{x, -radius}, Cell{x, radius}});
    }
    // The rows above already hold the corners, so the columns leave them out: radius 1 gives 6 + 2
    // = 8 steps, radius 2 gives 10 + 6 = 16. The radius must be at least 1, as 0 would yield the
    // middle twice.
    for (int y = 1 - radius; y < radius; ++y) {
        steps.insert(steps.end(), {Cell{radius, y}, Cell{-radius, y}});
    }
    return steps;
}

} // namespace

bool PlaceFinder::FindEmptySpace(const GameFieldObjectPtr& object) {
    return FindEmptySpace(object, GetNearestPoint(*object));
}

bool PlaceFinder::FindEmptySpace(const GameFieldObjectPtr& object, Vec2 searchCenterPoint) {
    const std::vector<Cell> sectors = getTerritoriesSortedByDist(searchCenterPoint);
    const auto& building = object->libraryItem()->buildingData;
    const bool needsRoad = building && !building->withoutRoad;
    if (needsRoad && findEmptySpaceNearRoad(object, searchCenterPoint, sectors)) {
        return true;
    }
    // Reached with the object possibly moved by the road search, which does no harm because the
    // centre was fixed beforehand. A place without a road is accepted here, though a building that
    // needs one still goes through the even and odd passes.
    return findGoodPosition(*object, {.center = searchCenterPoint,
                                      .sectors = sectors,
                                      .test = [&] { return MayChoose(object, true); },
                                      .roadSupportNeeded = needsRoad});
}

bool PlaceFinder::FindEmptySpaceNearRoad(const GameFieldObjectPtr& object) {
    // The cell and the centre are taken before the search starts moving the object; the cell is
    // needed to put it back on failure.
    const Cell start = object->cell();
    const Vec2 center = CenterOf(*object);
    if (findEmptySpaceNearRoad(object, center, getTerritoriesSortedByDist(center))) {
        return true;
    }
    object->SetPositionIso(start.x, start.y);
    return false;
}

bool PlaceFinder::FindSerialSpace(const GameFieldObjectPtr& object) {
    if (!_placeHelper.HasLastPart()) {
        return FindEmptySpace(object);
    }
    // The object is put where the helper proposes before MayChoose judges it. Each refusal
    // switches the direction, and when none is left the helper is reset and the ordinary search
    // starts around the last cell refused.
    do {
        object->setCell(_placeHelper.GetNextPartPosition(object->isoSizeX(), object->isoSizeY()));
        if (MayChoose(object, true)) {
            placeObjInHand(*object, object->cell());
            return true;
        }
    } while (_placeHelper.SwitchDirection());
    _placeHelper.Reset();
    return FindEmptySpace(object, ToVector2(object->cell()));
}

bool PlaceFinder::MayChoose(const GameFieldObjectPtr& object, bool buyMode) const {
    if (!_field.canPlaceObject(object, buyMode)) {
        return false;
    }
    // Plants may go on dirt. Anything else is refused if even one cell of its footprint has dirt
    // under it.
    if (object->libraryItem()->growData) {
        return true;
    }
    return object->footprint().All([&](Cell cell) {
        const GameFieldObjectPtr below = _field.Mask().GetObjectAt(cell);
        return !below || below->libraryItem()->id != FieldItems::kDirt;
    });
}

bool PlaceFinder::findEmptySpaceNearRoad(const GameFieldObjectPtr& object, Vec2 center,
                                         const std::vector<Cell>& sectors) {
    const GameFieldObjectPtr mainRoad = _field.MainRoad();
    const auto besideRoad = [&] {
        if (!MayChoose(object, false)) {
            return false;
        }
        const GameFieldObjectPtr road = _field.getConnectedRoad(object, mainRoad);
        // A place that touches no road connected with the main one fails. Beside a dead end, the
        // road must also still have somewhere to go.
        return road && (!road->roadData()->isDeadEnd() || LeavesRoomToGoOn(*road, *object));
    };
    // Without a main road nothing is searched, and the object stays where it is.
    return mainRoad && findGoodPosition(*object, {.center = center,
                                                  .sectors = sectors,
                                                  .test = besideRoad,
                                                  .searchTerritoriesLimit = kNearRoadSectorLimit});
}

bool PlaceFinder::LeavesRoomToGoOn(const GameFieldObject& road, const GameFieldObject& object) const {
    constexpr int kBlock = FieldItems::kPieceSize;
    const auto blockToward = [&](int direction) {
        return road.cell() + Direction::getCoordsByDirection(direction) * kBlock;
    };
    int blockedSides = 0;
    for (int direction = 0; direction < Direction::kCount; ++direction) {
        const auto [x, y] = blockToward(direction);
        const bool usable = _field.Mask().IsNotEmpty(x, y, kBlock, kBlock, GameFieldLayer::Legal) &&
                            _field.Mask().IsEmpty(x, y, kBlock, kBlock, GameFieldLayer::Default);
        // A side is blocked if it lies outside the legal ground or something already stands there.
        // Two blocked sides are accepted, three are not.
        blockedSides += usable ? 0 : 1;
    }
    // The block the dead end would grow into next. The object may cover neither its first cell nor
    // its last.
    const CellRect continuation{blockToward(road.roadData()->GetDeadEndDirection()), {kBlock, kBlock}};
    return blockedSides <= kMostBlockedSidesOfDeadEnd && !object.footprint().Contains(continuation.corner) &&
           !object.footprint().Contains(continuation.last());
}

bool PlaceFinder::findGoodPosition(GameFieldObject& object, const Search& search) {
    const std::vector<Pass> passes = search.roadSupportNeeded
                                         ? GetStepsForObjectWithSize(object.isoSizeX(), object.isoSizeY())
                                         : std::vector<Pass>{{kAll, kAll}};
    const int sectorCount = static_cast<int>(search.sectors.size());
    // A limit of zero or less means that every sector may be searched.
    const int limit = search.searchTerritoriesLimit > 0 ? search.searchTerritoriesLimit : sectorCount;
    // It runs on through the passes, so that a late pass looks at the nearest sector only.
    int searched = 0;
    for (const Pass& pass : passes) {
        Best<Cell> nearest;
        for (const Cell sector : search.sectors) {
            for (const Cell cell : CellsToTry(sector, pass, *object.libraryItem()->fieldData)) {
                // Must come before the score and the test, since both depend on where the object
                // now stands.
                object.setCell(cell);
                // The test is the dear part, and a place no nearer than the best so far could not be chosen.
                const float score = SquaredDistance(search.center, CenterOf(object));
                if (nearest.Takes(score) && search.test()) {
                    nearest.Offer(cell, score);
                }
            }
            ++searched;
            // A find in the second sector is not taken at once: sectors three and four may still
            // offer a nearer one. A first find in the seventh sector is taken as soon as that
            // sector is done.
            if (nearest.choice && (searched >= kSectorsBeforeSettling || searched == limit)) {
                placeObjInHand(object, *nearest.choice);
                return true;
            }
            // With 30 sectors and no limit given, a fruitless first pass ends at 30. The next pass
            // reaches 31 after one sector and stops here if that sector offered nothing.
            if (searched > limit) {
                break;
            }
        }
    }
    return false;
}

std::vector<Cell> PlaceFinder::getTerritoriesSortedByDist(Vec2 fromPoint) const {
    // Scored once each; the index keeps equals in the field's order.
    struct Scored {
        float score;
        int index;
        Cell sector;
    };
    std::vector<Scored> scored;
    scored.reserve(_field.getAllLands().size());
    for (const GameFieldObjectPtr& land : _field.getAllLands()) {
        const Cell sector = land->cell();
        scored.push_back(
            {SquaredDistance(fromPoint, SectorCenter(sector)), static_cast<int>(scored.size()), sector});
    }
    // The sort is not stable by itself, so equal scores are decided by the index.
    std::ranges::sort(scored, [](const Scored& a, const Scored& b) {
        return a.score < b.score || (a.score == b.score && a.index < b.index);
    });
    std::vector<Cell> sectors;
    sectors.reserve(scored.size());
    for (const Scored& each : scored) {
        sectors.push_back(each.sector);
    }
    return sectors;
}

Vec2 PlaceFinder::GetNearestPoint(const GameFieldObject& object) const {
    const engine::Screen& screen = engine::Screen::Get();
    const Vec2 middle(screen.width() / 2, screen.height() / 2);
    const Vec2 inView = ToVector2(IsoMath::ToIso(IsoMath::ScreenToWorld(middle)));
    // Only plants look further than the middle of the view: to the nearest dirt, then the last
    // harvest position, then a far corner of the land.
    if (!object.libraryItem()->growData) {
        return inView;
    }
    Best<Vec2> dirt;
    for (const GameFieldObjectPtr& each : _field.getAllObjects()) {
        if (each->libraryItem()->id == FieldItems::kDirt) {
            dirt.Offer(CenterOf(*each), SquaredDistance(inView, CenterOf(*each)));
        }
    }
    if (dirt.choice) {
        return *dirt.choice;
    }
    return _placeHelper.HasHarvestPosition() ? ToVector2(_placeHelper.LastHarvestPosition())
                                             : GetMostFarExtensionEdgeFrom(inView);
}

Vec2 PlaceFinder::GetMostFarExtensionEdgeFrom(Vec2 position) const {
    const std::vector<Cell> special = GetSpecialTerritoriesCoordinates();
    std::vector<Cell> sectors = getTerritoriesSortedByDist(position);
    // Special territories are left out before the last, farthest sector is used. If nothing
    // remains, the given position is returned.
    std::erase_if(sectors, [&](Cell sector) { return CollectionsUtils::Contains(special, sector); });
    if (sectors.empty()) {
        return position;
    }
    // Of the middles of the beds along a sector's rim, the farthest is always one in a corner.
    Best<Vec2> farthest;
    for (const int x : {1, SectorSize - 1}) {
        for (const int y : {1, SectorSize - 1}) {
            const Vec2 point = ToVector2(sectors.back() + Cell{x, y});
            // Best keeps the lowest score, so the distance is negated to find the farthest: of 9
            // and 25, offered as -9 and -25, the second wins.
            farthest.Offer(point, -SquaredDistance(position, point));
        }
    }
    return *farthest.choice;
}

Vec2 PlaceFinder::GetClosestAvailableForBuyingSector(Vec2 objectCenter) const {
    const Cell home{TruncateToInt(objectCenter.x / SectorSize), TruncateToInt(objectCenter.y / SectorSize)};
    Best<Cell> nearest;
    // Rings grow outward from the home sector, which is not itself tried. The first ring with a
    // sector for sale ends the search, and within it the nearest centre wins. All 15 rings
    // together hold 960 sectors.
    for (int radius = 1; radius <= kRingsOfSectorsForSale && !nearest.choice; ++radius) {
        for (const Cell step : Ring(radius)) {
            // Steps count whole sectors, so the sum is scaled to cells: home 2 and step 1 give
            // three times SectorSize.
            const Cell sector = (home + step) * SectorSize;
            if (!_field.isSectorBuyed(sector.x, sector.y) && _field.canBuySector(sector.x, sector.y)) {
                nearest.Offer(sector, SquaredDistance(objectCenter, SectorCenter(sector)));
            }
        }
    }
    // The result is the sector's corner, not its centre; if no ring had one for sale, the object's
    // centre comes back unchanged.
    return nearest.choice ? ToVector2(*nearest.choice) : objectCenter;
}

} // namespace brumvale
