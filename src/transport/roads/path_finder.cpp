/*
 * Searches for a drive over linked road pieces in the manner of A*, with a fixed cost per step and
 * the grid distance to the end as the estimate. The constructor opens the first road, each loop
 * closes the lightest open point and opens its neighbours, and getPath follows the parents back
 * from the last closed point. _points owns one point per cell; _openArr, _lastClosed and the
 * parents merely point into it, so its entries must not move. With fromFinish the search starts at
 * the finish, yet the path still reads from start to finish.
 */
#include "transport/roads/path_finder.h"

#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "transport/roads/path_vo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace brumvale {

namespace {

constexpr int kStepCost = 10;

// The order decides between paths that are equally good.
constexpr std::array kForwardOrder{Direction::NW, Direction::NE, Direction::SE, Direction::SW};
constexpr std::array kReverseOrder{Direction::NW, Direction::NE, Direction::SW, Direction::SE};

// Road data can be there without its field object, and the search needs that object to read a
// cell.
bool IsAlive(const GameFieldObjectRoadDataPtr& road) {
    return road && road->gameFieldObject();
}

} // namespace

PathFinder::PathFinder(GameField* field, GameFieldObjectRoadDataPtr startRoad,
                       GameFieldObjectRoadDataPtr finishRoad, int maxPathLength, bool fromFinish)
    : _field(field), _startRoad(std::move(startRoad)), _finishRoad(std::move(finishRoad)),
      _maxPathLength(checkCorrectPathLength(maxPathLength)), _fromFinish(fromFinish) {
    if (!IsAlive(_startRoad) || !IsAlive(_finishRoad)) {
        // Nothing is opened, and loop and loopUntilEnd return at once.
        _finished = true;
        return;
    }
    _endRoad = fromFinish ? _startRoad : _finishRoad;
    // Must be set before the first addPathPoint, which measures its estimate to this cell.
    _endCell = _endRoad->gameFieldObject()->cell();
    addPathPoint(fromFinish ? _finishRoad : _startRoad, 0, nullptr);
}

int PathFinder::checkCorrectPathLength(int length) {
    // A length out of range becomes the maximum and is not moved to the nearer bound: 0 gives
    // MAX_PATH_LENGTH, not 1.
    return length >= 1 && length <= MAX_PATH_LENGTH ? length : MAX_PATH_LENGTH;
}

std::string PathFinder::getRoadId(const GameFieldObject& road) {
    return fmt::format("{}:{}", road.isoX(), road.isoY());
}

int PathFinder::CompareByWeight(const PathFinderPoint& a, const PathFinderPoint& b) {
    return (a.weight() > b.weight()) - (a.weight() < b.weight());
}

void PathFinder::addPathPoint(const GameFieldObjectRoadDataPtr& road, int gWeight,
                              const PathFinderPoint* parent) {
    const Cell cell = road->gameFieldObject()->cell();
    const auto [entry, isNew] = _points.try_emplace(cell);
    PathFinderPoint& point = entry->second;
    if (isNew) {
        point.road = road;
        point.cell = cell;
        // From cell (2, 3) to (5, 1) this is 10 * (3 + 2) = 50. It does not overestimate as long
        // as each step moves by one cell.
        point.hWeight = kStepCost * (std::abs(_endCell.x - cell.x) + std::abs(_endCell.y - cell.y));
        _openArr.push_back(&point);
    } else if (point.closed || gWeight >= point.gWeight) {
        return;
    }
    point.parent = parent;
    point.gWeight = gWeight;
    point.pathLength = parent ? parent->pathLength + 1 : 1;
}

void PathFinder::addAvailableDirections(const PathFinderPoint& point) {
    for (const int direction : _fromFinish ? kReverseOrder : kForwardOrder) {
        const GameFieldObjectRoadDataPtr neighbour = point.road->Neighbour(direction);
        if (!IsAlive(neighbour)) {
            continue;
        }
        // A backward search looks against the traffic. With direction NW the vehicle will later
        // drive SE out of the neighbour, so it is the neighbour's ban on SE that counts, not one
        // of the current road.
        const bool forbidden =
            _fromFinish ? neighbour->forbiddenDirection == Direction::getOppositeDirection(direction)
                        : point.road->forbiddenDirection == direction;
        if (!forbidden) {
            addPathPoint(neighbour, point.gWeight + kStepCost, &point);
        }
    }
}

void PathFinder::loop() {
    if (_finished) {
        return;
    }
    if (_openArr.empty()) {
        _finished = true;
        return;
    }
    // min_element returns the first of equally light points, so ties go to the one opened earlier
    // and thereby to the direction order above.
    const auto lightest =
        std::ranges::min_element(_openArr, [](const PathFinderPoint* a, const PathFinderPoint* b) {
            return CompareByWeight(*a, *b) < 0;
        });
    PathFinderPoint& point = **lightest;
    _openArr.erase(lightest);
    point.closed = true;
    _lastClosed = &point;
    // Reaching the length limit counts as found too; getPath then gives the way to this point,
    // which need not be _endRoad.
    if (point.road == _endRoad || isPathTooLong()) {
        _finished = true;
        _found = true;
    } else {
        addAvailableDirections(point);
    }
}

void PathFinder::loopUntilEnd() {
    while (!_finished) {
        loop();
    }
}

PathPtr PathFinder::getPath() const {
    const auto path = std::make_shared<std::vector<PathVO>>();
    // Without a result the loop does not run and the path is empty.
    for (const PathFinderPoint* point = _found ? _lastClosed : nullptr; point; point = point->parent) {
        PathVO& step = path->emplace_back();
        step.road = point->road;
        step.x = point->cell.x;
        step.y = point->cell.y;
    }
    // The parents lead from the last point to the first. That is finish to start for a forward
    // search and already start to finish for a backward one.
    if (!_fromFinish) {
        std::ranges::reverse(*path);
    }
    // Linking waits until the vector has its final size and order, since next and prev point at
    // its elements. A forward search stores the direction on the step it leads to, a backward one
    // on the step it leaves; the first or the last step respectively is not given one here.
    for (std::size_t i = 1; i < path->size(); ++i) {
        PathVO& from = (*path)[i - 1];
        PathVO& to = (*path)[i];
        from.next = &to;
        to.prev = &from;
        (_fromFinish ? from : to).direction = Direction::getDirectionByCoords(to.x - from.x, to.y - from.y);
    }
    return path;
}

void PathFinder::kill() {
    _finished = true;
    _found = false;
    _field = nullptr;
    _startRoad = _finishRoad = _endRoad = nullptr;
    // _lastClosed and _openArr point into _points, so they are dropped before it is cleared. Paths
    // already handed out have steps of their own and stay usable.
    _lastClosed = nullptr;
    _openArr.clear();
    _points.clear();
}

} // namespace brumvale
