/*
 * Spreads a breadth-first search in layers of blocks from a building until it meets a road joined
 * to the main road, then reads the way back through those layers. The constructor runs the whole
 * search; GetRoadPath only walks its result. The building is off the mask during the search and
 * back on it afterwards, and the walk ends where the building blocks it. So the path must be read
 * while the building still stands there and before new road is laid.
 */
#include "field/roads/road_build_helper.h"

#include "field/field_items.h"
#include "field/game_field.h"
#include "field/geometry/direction.h"
#include "field/object/game_field_object.h"
#include "field/tags/tag_checkers.h"
#include "foundation/util/collections_utils.h"

#include <algorithm>

namespace brumvale {
namespace {

constexpr int kBlock = FieldItems::kPieceSize;
/// A footprint up to this size holds no block but its middle one.
constexpr int kLargestSmallSide = 3;

Cell getPositionAlongDirection(Cell block, int direction) {
    return block + Direction::getCoordsByDirection(direction) * kBlock;
}

/// The direction of a neighbour of the block that is in the frontier: straight on, if possible.
int DirectionInto(const std::vector<Cell>& frontier, Cell block, int straightOn) {
    for (const int direction : {straightOn, Direction::NE, Direction::NW, Direction::SE, Direction::SW}) {
        if (CollectionsUtils::Contains(frontier, getPositionAlongDirection(block, direction))) {
            return direction;
        }
    }
    return Direction::UNDEFINED;
}

} // namespace

RoadBuildHelper::RoadBuildHelper(GameField& field, const GameFieldObjectPtr& building, int maxSteps)
    : _field(field), _mainRoad(field.MainRoad()) {
    // Without a main road there is nothing to reach; _steps stays empty and GetRoadPath gives an
    // empty path.
    if (!_mainRoad) {
        return;
    }
    // The search starts inside the building, so its cells must count as free meanwhile.
    field.Mask().SetObject(building, false);
    _steps.push_back(createRoadFrontierFromFieldObject(*building));
    do {
        Frontier next = createRoadFrontierNextStep(_steps.back());
        // On success the half-filled next layer is dropped, so _steps.back() is the layer from
        // which the road was reached.
        if (_pathFound || next.empty()) {
            break;
        }
        _steps.push_back(std::move(next));
    } while (std::ssize(_steps) <= maxSteps);
    field.Mask().SetObject(building, true);
}

RoadBuildHelper::Frontier
RoadBuildHelper::createRoadFrontierFromFieldObject(const GameFieldObject& building) {
    Frontier frontier;
    const auto add = [&](Cell block) {
        if (_visitedCells.insert(block).second) {
            frontier.push_back(block);
        }
    };
    const auto [corner, size] = building.footprint();
    add({(corner.x + size.x / 2) & ~1, (corner.y + size.y / 2) & ~1});
    if (std::max(size.x, size.y) > kLargestSmallSide) {
        const Cell odd{corner.x & 1, corner.y & 1};
        // An odd edge is left out: a footprint over cells 5 to 9 has odd = 1 and end = 9, hence
        // blocks at 6 and 8.
        const Cell end = corner + size - odd;
        for (int x = corner.x + odd.x; x < end.x; x += kBlock) {
            for (int y = corner.y + odd.y; y < end.y; y += kBlock) {
                add({x, y});
            }
        }
    }
    return frontier;
}

RoadBuildHelper::Frontier RoadBuildHelper::createRoadFrontierNextStep(const Frontier& last) {
    Frontier next;
    for (const Cell block : last) {
        for (const int direction : {Direction::SE, Direction::NW, Direction::SW, Direction::NE}) {
            if (checkGoodRoadFound(getPositionAlongDirection(block, direction), next)) {
                return next;
            }
        }
    }
    return next;
}

bool RoadBuildHelper::checkGoodRoadFound(Cell block, Frontier& next) {
    if (_visitedCells.contains(block)) {
        return false;
    }
    if (canPlaceRoadAt(block)) {
        _visitedCells.insert(block);
        next.push_back(block);
        return false;
    }
    // The block is not free, yet it may be the goal. It is not marked as visited, so it may be
    // tested again from another side.
    const GameFieldObjectPtr found = _field.Mask().GetObjectAt(block);
    if (found && found->isRoad() && _field.getConnectedRoad(found, _mainRoad) == found) {
        _pathFound = true;
        _goal = block;
    }
    return _pathFound;
}

bool RoadBuildHelper::canPlaceRoadAt(Cell block) const {
    for (const char* tag : {TagCheckers::TAG_WATER, TagCheckers::TAG_BLOCKED, TagCheckers::TAG_COAST,
                            TagCheckers::TAG_UNIVERSITY, TagCheckers::TAG_CITYPARK}) {
        // Refuses a block that lies across the edge of an area; one wholly inside goes on to the
        // mask test below.
        const TagCheckerMask* area = _field.taggedSectors().FindArea(tag);
        if (area && area->isRectPartiallyIntersect(block.x, block.y, kBlock, kBlock)) {
            return false;
        }
    }
    const GameFieldMask& mask = _field.Mask();
    return mask.IsNotEmpty(block.x, block.y, kBlock, kBlock, GameFieldLayer::Legal) &&
           mask.IsEmpty(block.x, block.y, kBlock, kBlock, GameFieldLayer::Default, true);
}

std::vector<Cell> RoadBuildHelper::GetRoadPath() const {
    std::vector<Cell> path;
    // With the road reached from layer 3, _steps has 4 layers and the walk looks in 3, 2 and 1.
    // Layer 0 holds the start blocks and is left out, so a road met straight from it gives an
    // empty path although IsPathFound is true.
    Cell block = _goal;
    int direction = Direction::NE;
    // Back from the road that was reached until the building is in the way.
    for (std::size_t step = _pathFound ? _steps.size() - 1 : 0; step > 0; --step) {
        // A neighbour is found each time, as every block was reached from one in the layer before
        // it.
        direction = DirectionInto(_steps[step], block, direction);
        block = getPositionAlongDirection(block, direction);
        if (!canPlaceRoadAt(block)) {
            break;
        }
        path.push_back(block);
    }
    std::ranges::reverse(path);
    return path;
}

} // namespace brumvale
