#pragma once

#include "field/geometry/cell.h"
#include "transport/roads/road_direction.h"

#include <string>

namespace brumvale::transport {

class RoadSegment;

/// One road piece of the segment model, by its origin cell, with the sides on which it is connected. A cell
/// that is neither a turn nor a crossing lies in exactly one straight segment.
struct RoadCell {
    Cell Position;
    Direction Connections = Direction::None;
    bool IsTurn = false;
    bool IsCross = false;
    int CrossesNear = 0;
    bool IsCrossWalk = false;
    RoadSegment* Segment = nullptr;

    /// Makes a pooled cell new again at the position.
    void Reset(Cell position) { *this = RoadCell{.Position = position}; }

    std::string ToString() const;
};

/// The position as the model writes it in its texts, "(x, y)".
std::string PositionText(Cell position);

} // namespace brumvale::transport
