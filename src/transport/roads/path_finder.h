#pragma once

#include "engine/core/handle.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "transport/fwd.h"

#include <string>
#include <unordered_map>

namespace brumvale {

/// A piece of road that a search has reached.
struct PathFinderPoint {
    GameFieldObjectRoadDataPtr road;
    Cell cell;
    const PathFinderPoint* parent = nullptr;
    /// The cost of getting here, and the estimate of the rest.
    int gWeight = 0;
    int hWeight = 0;
    /// The pieces from the first to this one, both counted.
    int pathLength = 1;
    bool closed = false;

    int weight() const { return gWeight + hWeight; }
};

/// One A* search over the side links of the roads, taken a step at a time. It honours the one-way lanes. A
/// search that reaches its length limit counts as found: the path is then the part at the end from which the
/// search set out.
class PathFinder {
public:
    static constexpr int MAX_PATH_LENGTH = 30;

    /// With `fromFinish` it walks back from the finish to the start. Without both roads it finds nothing.
    PathFinder(GameField* field, GameFieldObjectRoadDataPtr startRoad, GameFieldObjectRoadDataPtr finishRoad,
               int maxPathLength, bool fromFinish);
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;

    /// A limit outside 1..MAX_PATH_LENGTH means the maximum.
    static int checkCorrectPathLength(int length);
    /// The piece's corner as "x:y".
    static std::string getRoadId(const GameFieldObject& road);
    /// -1, 0 or 1.
    static int CompareByWeight(const PathFinderPoint& a, const PathFinderPoint& b);

    /// Looks at one more piece.
    void loop();
    void loopUntilEnd();
    bool finished() const { return _finished; }
    bool found() const { return _found; }
    /// In driving order; empty unless found.
    PathPtr getPath() const;
    /// Ends the search and lets go of the roads.
    void kill();

    GameField* field() const { return _field.get(); }
    const GameFieldObjectRoadDataPtr& startRoad() const { return _startRoad; }
    const GameFieldObjectRoadDataPtr& finishRoad() const { return _finishRoad; }
    int maxPathLength() const { return _maxPathLength; }
    bool fromFinish() const { return _fromFinish; }

private:
    void addPathPoint(const GameFieldObjectRoadDataPtr& road, int gWeight, const PathFinderPoint* parent);
    void addAvailableDirections(const PathFinderPoint& point);
    bool isPathTooLong() const { return _lastClosed->pathLength >= _maxPathLength; }

    engine::Handle<GameField> _field;
    GameFieldObjectRoadDataPtr _startRoad;
    GameFieldObjectRoadDataPtr _finishRoad;
    int _maxPathLength;
    bool _fromFinish;
    /// The one of the two to which the search runs.
    GameFieldObjectRoadDataPtr _endRoad;
    Cell _endCell;

    std::unordered_map<Cell, PathFinderPoint> _points;
    std::vector<PathFinderPoint*> _openArr;
    const PathFinderPoint* _lastClosed = nullptr;
    bool _finished = false;
    bool _found = false;
};

} // namespace brumvale
