#pragma once

#include "field/fwd.h"
#include "field/geometry/cell.h"

#include <unordered_set>
#include <vector>

namespace brumvale {

/// One search for the shortest new road from a building to the roads that are joined to the main road. It
/// spreads from the building over the grid of 2x2 blocks, each named by its corner cell.
class RoadBuildHelper {
public:
    /// Runs the search, no further than `maxSteps` blocks out. The building must be on the field's mask.
    RoadBuildHelper(GameField& field, const GameFieldObjectPtr& building, int maxSteps);

    bool IsPathFound() const { return _pathFound; }
    /// The blocks to build, from the building outward, with few turns; empty when no path was found.
    std::vector<Cell> GetRoadPath() const;

private:
    using Frontier = std::vector<Cell>;

    Frontier createRoadFrontierFromFieldObject(const GameFieldObject& building);
    Frontier createRoadFrontierNextStep(const Frontier& last);
    bool checkGoodRoadFound(Cell block, Frontier& next);
    bool canPlaceRoadAt(Cell block) const;

    const GameField& _field;
    GameFieldObjectPtr _mainRoad;
    std::unordered_set<Cell> _visitedCells;
    /// The start blocks, then those first reached with each further step.
    std::vector<Frontier> _steps;
    bool _pathFound = false;
    /// The existing piece that was reached.
    Cell _goal;
};

} // namespace brumvale
