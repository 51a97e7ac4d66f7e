#pragma once

#include "field/geometry/cell.h"

#include <cstdint>

namespace brumvale::transport {

/// The sides of a road cell on which a neighbouring piece is connected, as flags. Unlike the old road
/// Direction, a value may hold several sides at once.
enum class Direction : std::uint8_t {
    None = 0,
    NW = 1,
    NE = 2,
    SE = 4,
    SW = 8,
    Vertical = NW | SE,
    Horizontal = NE | SW,
    TurnNorthWest = NW | NE,
    TurnNorthEast = NE | SE,
    TurnSouthEast = SE | SW,
    TurnSouthWest = NW | SW,
    CrossNorthEast = NW | NE | SE,
    CrossNorthWest = NW | NE | SW,
    CrossSouthWest = NW | SE | SW,
    CrossSouthEast = NE | SE | SW,
    Cross = NW | NE | SE | SW,
    NorthWest = NW,
    NorthEast = NE,
    SouthEast = SE,
    SouthWest = SW,
    All = Cross,
};

constexpr Direction operator|(Direction a, Direction b) {
    return static_cast<Direction>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Direction operator&(Direction a, Direction b) {
    return static_cast<Direction>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr Direction operator~(Direction a) {
    return static_cast<Direction>(~static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(Direction::All));
}
constexpr bool Has(Direction set, Direction side) {
    return (set & side) == side;
}

/// One cell step towards a single side; (0, 0) for any other value.
Cell ToVector2Int(Direction direction);
/// NW and SE, NE and SW; None for any other value.
Direction Opposite(Direction direction);
/// Quarter turns clockwise from NW: NE 1, SE 2, SW 3; 0 for any other value.
int RotationsFromNorthWest(Direction direction);
bool IsStraight(Direction direction);
bool IsTurn(Direction direction);
/// Three or four sides.
bool IsCross(Direction direction);
/// A single side.
bool IsEnd(Direction direction);
bool IsHorizontalEnd(Direction direction);
bool IsVerticalEnd(Direction direction);

} // namespace brumvale::transport
