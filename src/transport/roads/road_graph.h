#pragma once

#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "foundation/util/ordered_map.h"

#include <unordered_map>

namespace brumvale {

/// The road pieces of one field as a network: which piece lies where, the links between neighbours, the
/// one-way lanes of the main road, and the segments that say what is connected to what.
class RoadGraph {
public:
    bool HasRoadAt(Cell corner) const { return _roads.contains(corner); }

    /// Links the piece to its neighbours on the mask. Logs an error and gives false when its place is taken.
    bool Add(const GameFieldObjectPtr& road, const GameFieldMask& mask);
    /// Unlinks it and leaves its segment as it is. Logs an error and gives false when no piece lies there.
    bool Remove(const GameFieldObjectPtr& road, const GameFieldMask& mask);

    /// Puts it into the segment of its side neighbours, merging theirs if they have several.
    void AddToSegment(const GameFieldObjectPtr& road);
    /// Splits the segment into what is still connected.
    void RemoveFromSegment(const GameFieldObjectPtr& road);
    /// The pieces that adding `road` to a segment would newly connect to `target`, itself among them.
    static GameFieldObjects PiecesJoinedBy(const GameFieldObjectPtr& road, const RoadSegmentVO* target);

    std::vector<RoadSegmentVOPtr> Segments() const;

private:
    RoadSegmentVO& NewSegment();

    std::unordered_map<Cell, GameFieldObjectPtr> _roads;
    OrderedMap<const RoadSegmentVO*, RoadSegmentVOPtr> _roadSegments;
};

} // namespace brumvale
