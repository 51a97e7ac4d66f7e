/*
 * Converts between the four grid directions, cell offsets and positions around a rectangle. Along
 * x, SE is positive and NW negative; along y, SW is positive and NE negative. Input that fits no
 * single direction gives UNDEFINED, or a zero step from getCoordsByDirection.
 */
#include "field/geometry/direction.h"

#include <array>

namespace brumvale::Direction {
namespace {

bool IsDirection(int value) {
    return value >= 0 && value < kCount;
}

} // namespace

int getDirectionByCoords(int dx, int dy) {
    // x takes precedence when both differ: (3, -5) gives SE.
    if (dx != 0) {
        return dx > 0 ? SE : NW;
    }
    if (dy != 0) {
        return dy > 0 ? SW : NE;
    }
    return UNDEFINED;
}

int getDirection(Cell position, Cell size, Cell point) {
    const Cell last = CellRect{position, size}.last();
    return getDirection(position.x, position.y, last.x, last.y, point.x, point.y);
}

int getDirection(Cell3 position, Cell3 size, Cell3 point) {
    return getDirection(Cell{position.x, position.y}, Cell{size.x, size.y}, Cell{point.x, point.y});
}

int getDirection(int minX, int minY, int maxX, int maxY, int x, int y) {
    const bool inColumns = x >= minX && x <= maxX;
    const bool inRows = y >= minY && y <= maxY;
    // Both true means inside, both false means diagonally off a corner; neither has one direction.
    // For columns 2 to 4 and row 2, point (6, 2) is in the row only and gives SE.
    if (inColumns == inRows) {
        return UNDEFINED;
    }
    if (inRows) {
        return x > maxX ? SE : NW;
    }
    return y > maxY ? SW : NE;
}

Cell getCoordsByDirection(int direction) {
    // Indexed by direction, so the entries must stay in the order of the constants: NW, NE, SE,
    // SW.
    constexpr std::array<Cell, kCount> kSteps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
    return IsDirection(direction) ? kSteps[direction] : Cell{};
}

int getOppositeDirection(int direction) {
    return IsDirection(direction) ? (direction + kCount / 2) % kCount : UNDEFINED;
}

int CompareDepth(int a, int b) {
    if (a == b) {
        return 0;
    }
    // The order is NW, SW, SE, NE, which differs from the numeric one: SW against SE gives -1, and
    // the reverse gives 1.
    switch (a) {
    case NW:
        return -1;
    case SW:
        return b == NE || b == SE ? -1 : 1;
    case SE:
        return b == NE ? -1 : 1;
    case NE:
        return 1;
    default:
        return 0;
    }
}

} // namespace brumvale::Direction
