#pragma once

#include "engine/core/math.h"
#include "field/geometry/cell.h"

#include <vector>

/// The line where the land meets the sea: the coast with its harbour bay, and the island if there is one. The
/// beach, the split between grass and water, the surf and the waves all follow it. Measures are in cells.
namespace brumvale::Shoreline {

struct Point {
    engine::Vec2 at;
    /// Of length 1.
    engine::Vec2 seaward;

    engine::Vec2 Offshore(float distance) const { return at + seaward * distance; }
};

/// A pattern along the shore repeats after this many segments, which make about the side of a sector.
inline constexpr int kSegmentsPerRepeat = 16;

struct Segment {
    Point from;
    Point to;
    /// Its place in the repeat.
    int step;
};

/// The segments whose middle lies in the sector, in their order along the shore.
std::vector<Segment> SegmentsIn(Cell sector);
/// The x at which the row at `y` passes from land to sea or back, rising; it starts on land. These lie
/// halfway up the beach, which hides the change.
std::vector<float> CrossingsAt(float y);
/// Whether the point is at sea, well clear of any beach.
bool IsOpenWater(engine::Vec2 point);

} // namespace brumvale::Shoreline
