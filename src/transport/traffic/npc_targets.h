#pragma once

#include "engine/core/handle.h"
#include "field/geometry/cell.h"
#include "transport/roads/road_segments.h"

#include <optional>
#include <set>
#include <vector>

namespace brumvale {

/// Picks where a passing car next comes onto the roads: a random cell of a random straight segment, going
/// through the segments in passes so that each is drawn about as often as the others. Short segments and the
/// halves of the main road that lead off the field are never picked.
class NPCTargets : public engine::Tracked {
public:
    /// The visit list is refilled once it holds no more than this many segments.
    static constexpr int MIN_SEGMENTS_FOR_VISIT = 2;

    NPCTargets();
    NPCTargets(const NPCTargets&) = delete;
    NPCTargets& operator=(const NPCTargets&) = delete;

    void OnAddRoad(int isoX, int isoY);
    void OnRemoveRoad(int isoX, int isoY);

    /// The origin cell of a road piece, or none.
    std::optional<Cell> TryToGetNextTargetPosition();
    /// Null when no segment qualifies in this draw.
    transport::RoadSegment* GetNextSegmentForVisit();

    const transport::RoadSegments& roadSegments() const { return _roadSegments; }

private:
    void HandlerEventSegmentAdded(transport::RoadSegment* segment);
    void HandlerEventSegmentRemoved(transport::RoadSegment* segment);
    static bool IsWorthVisiting(const transport::RoadSegment& segment);

    transport::RoadSegments _roadSegments;
    std::set<transport::RoadSegment*> _allSegments;
    std::vector<transport::RoadSegment*> _segmentsForVisit;
};

} // namespace brumvale
