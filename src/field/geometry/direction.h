#pragma once

#include "field/geometry/cell.h"

/// The four ways along the grid, as plain numbers: they name neighbour sectors, road links and headings.
namespace brumvale::Direction {

inline constexpr int UNDEFINED = -1;
inline constexpr int NW = 0; ///< x - 1
inline constexpr int NE = 1; ///< y - 1
inline constexpr int SE = 2; ///< x + 1
inline constexpr int SW = 3; ///< y + 1
inline constexpr int kCount = 4;

/// The direction of a step; x decides on a diagonal.
int getDirectionByCoords(int dx, int dy);
/// The side of the rectangle on which the point lies; UNDEFINED inside it and beyond its corners.
int getDirection(Cell position, Cell size, Cell point);
int getDirection(Cell3 position, Cell3 size, Cell3 point);
/// The same for inclusive bounds.
int getDirection(int minX, int minY, int maxX, int maxY, int x, int y);
/// The unit step; (0, 0) for anything that is no direction.
Cell getCoordsByDirection(int direction);
int getOppositeDirection(int direction);
/// -1, 0 or 1 by the order in which vehicles on one road piece are drawn: NW, SW, SE, NE.
int CompareDepth(int a, int b);

} // namespace brumvale::Direction
