/*
 * Plans random walks over road pieces towards a crosswalk. The neighbours of a piece form a bit
 * mask, which a table turns into a road type and the headings that may be walked there.
 * FindNeadestCross picks a permitted heading and NeighborhoodsRoads extends the path from it step
 * by step. Nothing is stored between calls, and the result depends on random draws.
 */
#include "fieldview/life/pedestrian_path.h"

#include "engine/core/random.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"

#include <algorithm>

namespace brumvale {

bool PedestrianPath::HaveCrosswalk() const {
    return std::ranges::any_of(Roads, &PedestrianStep::isCrosswalk);
}

namespace PedestrianRoutes {
namespace {

constexpr int kAttemptsLimit = 10;

constexpr unsigned Bit(int direction) {
    return 1u << direction;
}

constexpr unsigned kNW = Bit(Direction::NW);
constexpr unsigned kNE = Bit(Direction::NE);
constexpr unsigned kSE = Bit(Direction::SE);
constexpr unsigned kSW = Bit(Direction::SW);

// What a set of neighbours means for a walker; the defaults stand for a piece that cannot be
// walked.
struct Shape {
    RoadType type = ROAD_NONE;
    unsigned neighbours = 0;
    // Headings, not neighbours: ROAD_TURN_1 has none to the SE but allows SE, because a walker
    // from its NW neighbour enters with that heading.
    unsigned walkable = 0;
};

// Holds each mask with two or more neighbours once. A piece with one neighbour or none is not
// found and becomes ROAD_NONE.
constexpr Shape kShapes[] = {
    {ROAD_CROSS_1, kNE | kSW | kSE | kNW, 0}, {ROAD_CROSS_2, kNE | kSW | kSE, kNE | kSW},
    {ROAD_CROSS_3, kNE | kSW | kNW, kNW},     {ROAD_CROSS_4, kNW | kSE | kSW, kNW},
    {ROAD_CROSS_5, kNW | kSE | kNE, kNE},     {ROAD_SIMPLE_1, kNE | kSW, kNE | kSW},
    {ROAD_SIMPLE_2, kNW | kSE, kNW | kSE},    {ROAD_TURN_1, kNW | kNE, kNE | kSE},
    {ROAD_TURN_2, kNE | kSE, kNE | kSW},      {ROAD_TURN_3, kSE | kSW, kNW | kSE},
    {ROAD_TURN_4, kSW | kNW, kNW | kSW},
};

Shape ShapeOf(const GameFieldObjectRoadData& piece) {
    unsigned neighbours = 0;
    for (int direction = 0; direction < Direction::kCount; ++direction) {
        neighbours |= piece.Neighbour(direction) ? Bit(direction) : 0;
    }
    const Shape* found = std::ranges::find(kShapes, neighbours, &Shape::neighbours);
    return found != std::end(kShapes) ? *found : Shape{};
}

/// The first Direction other than `heading` in which a crosswalk adjoins, or UNDEFINED.
int HaveCrossRoadOn(const GameFieldObjectRoadData& piece, int heading) {
    for (int direction = 0; direction < Direction::kCount; ++direction) {
        const GameFieldObjectRoadDataPtr neighbour = piece.Neighbour(direction);
        if (direction != heading && neighbour && neighbour->isCrosswalk()) {
            return direction;
        }
    }
    return Direction::UNDEFINED;
}

/// Empty unless both pieces allow the heading.
PedestrianStep GetRoadForDirection(const GameFieldObjectRoadData& piece, int direction) {
    const GameFieldObjectRoadDataPtr next =
        canAddRoad(piece, direction) ? piece.Neighbour(direction) : nullptr;
    // The next piece is tested with the same heading, as that is how it is entered.
    if (!next || !canAddRoad(*next, direction)) {
        return {};
    }
    return {direction, next->gameFieldObject().get(), next->isCrosswalk()};
}

} // namespace

RoadType GetRoadType(const GameFieldObjectRoadData& piece) {
    return ShapeOf(piece).type;
}

bool canAddRoad(const GameFieldObjectRoadData& piece, int direction) {
    // The range is tested first, so that Bit never shifts by a value outside it.
    return direction >= 0 && direction < Direction::kCount && !piece.IsOnMainRoadLane() &&
           (ShapeOf(piece).walkable & Bit(direction)) != 0;
}

PedestrianStep GetNeighborhoodRoad(const GameFieldObjectRoadData& piece, int direction) {
    // Only the first crosswalk found is tried. If the pieces do not allow that way, the walker
    // goes straight on, where a crosswalk may lie too.
    const PedestrianStep toCrosswalk = GetRoadForDirection(piece, HaveCrossRoadOn(piece, direction));
    return toCrosswalk.gfo ? toCrosswalk : GetRoadForDirection(piece, direction);
}

// The path can come back empty or without a crosswalk, because failed attempts count as well: a
// limit of 10 gives 11 attempts and at most 11 steps.
PedestrianPath NeighborhoodsRoads(const GameFieldObjectRoadData& start, int direction, int limit) {
    PedestrianPath path;
    const GameFieldObjectRoadData* current = &start;
    for (int attempt = 0; current && attempt <= limit; ++attempt) {
        const PedestrianStep step = GetNeighborhoodRoad(*current, direction);
        if (!step.gfo) {
            // May draw the way back or the same blocked heading again; the piece stays the same
            // and just an attempt is spent.
            direction = engine::RandomRange(0, Direction::kCount);
            continue;
        }
        path.Roads.push_back(step);
        if (step.isCrosswalk) {
            break;
        }
        current = step.gfo->roadData().get();
        direction = step.direction;
    }
    return path;
}

std::optional<PedestrianPath> FindNeadestCross(const GameFieldObjectRoadData& road) {
    std::vector<int> directions;
    for (int direction = 0; direction < Direction::kCount; ++direction) {
        if (canAddRoad(road, direction)) {
            directions.push_back(direction);
        }
    }
    if (directions.empty()) {
        return std::nullopt;
    }
    // A permitted heading may still have no neighbour. The first attempt then fails and draws
    // another, so a returned path can be empty.
    const int picked = engine::RandomRange(0, static_cast<int>(directions.size()));
    return NeighborhoodsRoads(road, directions[picked], kAttemptsLimit);
}

} // namespace PedestrianRoutes
} // namespace brumvale
