/*
 * Keeps the end and the direction of a row of parts, works out from them where the next part goes,
 * and turns the row on request.
 */
#include "field/placement/place_helper.h"

#include <cstdlib>

namespace brumvale {
namespace {

constexpr int kLongestStepInRow = 2;

} // namespace

void PlaceHelper::PartAddedAt(int positionX, int positionY) {
    const Cell position{positionX, positionY};
    _directionSwitchCounter = 0;
    if (HasLastPart()) {
        // Length is counted along both axes: from (10, 4) to (12, 4) is 2 and sets the direction,
        // while (13, 4) is 3 and falls back to SE.
        const auto [dx, dy] = position - _lastPartPosition;
        const bool inRow = std::abs(dx) + std::abs(dy) <= kLongestStepInRow;
        _currentDirection = inRow ? Direction::getDirectionByCoords(dx, dy) : Direction::UNDEFINED;
    }
    if (_currentDirection == Direction::UNDEFINED) {
        _currentDirection = Direction::SE;
    }
    _lastPartPosition = position;
    _lastAction = ActionType::Place;
}

Cell PlaceHelper::GetNextPartPosition(int partSizeX, int partSizeY) const {
    const Cell step = Direction::getCoordsByDirection(_currentDirection);
    return _lastPartPosition + Cell{step.x * partSizeX, step.y * partSizeY};
}

bool PlaceHelper::SwitchDirection() {
    // Three turns are allowed after a part, as its first direction is already one of the four.
    if (_directionSwitchCounter >= Direction::kCount - 1) {
        return false;
    }
    ++_directionSwitchCounter;
    _currentDirection = (_currentDirection + 1) % Direction::kCount;
    return true;
}

void PlaceHelper::Reset() {
    // A remembered harvest is kept, since only a row is ended here.
    if (HasLastPart()) {
        _currentDirection = Direction::SE;
        _lastAction = ActionType::Clear;
    }
}

void PlaceHelper::SetLastHarvestPosition(Cell cell) {
    _lastHarvestPosition = cell;
    _lastAction = ActionType::Harvest;
}

} // namespace brumvale
