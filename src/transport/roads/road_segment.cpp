/*
 * Writes road cells and segments as text: a run from (4, 6) to (4, 10) reads "Segment
 * (RoadCell((4, 6)):RoadCell((4, 10)))", and an empty one has its own wording.
 */
#include "transport/roads/road_segment.h"

#include "transport/roads/road_cell.h"

#include <fmt/format.h>

namespace brumvale::transport {

std::string PositionText(Cell position) {
    return fmt::format("({}, {})", position.x, position.y);
}

std::string RoadCell::ToString() const {
    return fmt::format("RoadCell({})", PositionText(Position));
}

std::string RoadSegment::ToString() const {
    if (Empty()) {
        return "Segment (empty)";
    }
    return fmt::format("Segment ({}:{})", First()->ToString(), Last()->ToString());
}

} // namespace brumvale::transport
