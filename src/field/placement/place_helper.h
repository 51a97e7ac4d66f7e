#pragma once

#include "field/geometry/cell.h"
#include "field/geometry/direction.h"

namespace brumvale {

/// Remembers what the player last did on the field, so that the next object can go where it is expected: in
/// line with a row of purchases, or at the last harvest.
class PlaceHelper {
public:
    enum class ActionType { Harvest, Place, Clear };

    /// Notes a part of a row. The row goes on as its last step went if that was short, else along +x.
    void PartAddedAt(int positionX, int positionY);
    Cell GetNextPartPosition(int partSizeX, int partSizeY) const;
    /// Turns the row to the next Direction; false once all four have been tried since the last part.
    bool SwitchDirection();
    /// Ends the row.
    void Reset();
    bool HasLastPart() const { return _lastAction == ActionType::Place; }

    bool HasHarvestPosition() const { return _lastAction == ActionType::Harvest; }
    Cell LastHarvestPosition() const { return _lastHarvestPosition; }
    void SetLastHarvestPosition(Cell cell);

private:
    int _currentDirection = Direction::UNDEFINED;
    int _directionSwitchCounter = 0;
    Cell _lastPartPosition;
    Cell _lastHarvestPosition;
    ActionType _lastAction = ActionType::Clear;
};

} // namespace brumvale
