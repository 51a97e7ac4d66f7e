#pragma once

#include "engine/core/handle.h"
#include "field/fwd.h"

#include <optional>
#include <vector>

namespace brumvale {

/// One step of a walk; an empty one has no piece.
struct PedestrianStep {
    /// The Direction in which the piece is entered.
    int direction = 0;
    engine::Handle<GameFieldObject> gfo;
    bool isCrosswalk = false;
};

/// The pieces of a walk in order, without the one that it was planned from.
struct PedestrianPath {
    std::vector<PedestrianStep> Roads;

    int Steps() const { return static_cast<int>(Roads.size()); }
    bool HaveCrosswalk() const;
};

/// Where pedestrians may walk. They keep to the two pavements at the back of a piece, so a piece lets them
/// through only where no side road cuts those.
namespace PedestrianRoutes {

enum RoadType {
    ROAD_NONE = -1,
    ROAD_CROSS_1,
    ROAD_CROSS_2,
    ROAD_CROSS_3,
    ROAD_CROSS_4,
    ROAD_CROSS_5,
    ROAD_TURN_1,
    ROAD_TURN_2,
    ROAD_TURN_3,
    ROAD_TURN_4,
    ROAD_SIMPLE_1,
    ROAD_SIMPLE_2,
};

RoadType GetRoadType(const GameFieldObjectRoadData& piece);
/// Whether the piece may be walked in that Direction.
bool canAddRoad(const GameFieldObjectRoadData& piece, int direction);
/// The step onto a crosswalk beside or behind the walker, else the one straight on, else an empty one.
PedestrianStep GetNeighborhoodRoad(const GameFieldObjectRoadData& piece, int direction);
/// Walks up to the first crosswalk, in `limit` + 1 attempts at most, and turns at random in a dead end.
PedestrianPath NeighborhoodsRoads(const GameFieldObjectRoadData& start, int direction, int limit);
/// The walk in any one of the directions that the piece allows; none when it allows none.
std::optional<PedestrianPath> FindNeadestCross(const GameFieldObjectRoadData& road);

} // namespace PedestrianRoutes
} // namespace brumvale
