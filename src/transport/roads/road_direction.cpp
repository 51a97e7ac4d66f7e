/*
 * Translates the side flags of a road cell into grid steps, opposite sides, quarter turns and
 * shape classes. The functions that take one side use a switch whose default catches None and
 * combined values, while the shape tests compare the whole value with the named masks. In the grid
 * x grows towards SE and y towards SW.
 */
#include "transport/roads/road_direction.h"

namespace brumvale::transport {

Cell ToVector2Int(Direction direction) {
    switch (direction) {
    case Direction::NW:
        return {-1, 0};
    case Direction::NE:
        return {0, -1};
    case Direction::SE:
        return {1, 0};
    case Direction::SW:
        return {0, 1};
    default:
        return {0, 0};
    }
}

Direction Opposite(Direction direction) {
    switch (direction) {
    case Direction::NW:
        return Direction::SE;
    case Direction::NE:
        return Direction::SW;
    case Direction::SE:
        return Direction::NW;
    case Direction::SW:
        return Direction::NE;
    default:
        return Direction::None;
    }
}

// NW itself falls under the default, so a 0 does not tell it from None or a combination.
int RotationsFromNorthWest(Direction direction) {
    switch (direction) {
    case Direction::NE:
        return 1;
    case Direction::SE:
        return 2;
    case Direction::SW:
        return 3;
    default:
        return 0;
    }
}

bool IsStraight(Direction direction) {
    return direction == Direction::Vertical || direction == Direction::Horizontal;
}

bool IsTurn(Direction direction) {
    return direction == Direction::TurnNorthWest || direction == Direction::TurnNorthEast ||
           direction == Direction::TurnSouthEast || direction == Direction::TurnSouthWest;
}

// The shape tests do not overlap: the 15 values other than None split into 4 ends, 2 straights, 4
// turns and 5 crossings.
bool IsCross(Direction direction) {
    return direction == Direction::CrossNorthEast || direction == Direction::CrossNorthWest ||
           direction == Direction::CrossSouthWest || direction == Direction::CrossSouthEast ||
           direction == Direction::Cross;
}

bool IsEnd(Direction direction) {
    return IsHorizontalEnd(direction) || IsVerticalEnd(direction);
}

bool IsHorizontalEnd(Direction direction) {
    return direction == Direction::NE || direction == Direction::SW;
}

bool IsVerticalEnd(Direction direction) {
    return direction == Direction::NW || direction == Direction::SE;
}

} // namespace brumvale::transport
