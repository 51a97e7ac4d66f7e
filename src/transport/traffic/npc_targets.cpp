/*
 * Keeps a visit list of road segments and draws random start cells for passing cars from it. Road
 * changes go into `_roadSegments`, whose signals keep `_allSegments` and `_segmentsForVisit` up to
 * date. A draw takes segments off the list until one qualifies, and a list that has run low is
 * filled again from the whole network.
 */
#include "transport/traffic/npc_targets.h"

#include "content/globals/game_constants.h"
#include "engine/core/random.h"

#include <algorithm>
#include <cstdlib>

namespace brumvale {

namespace {

/// A segment spanning no more than this many cells either way is one or two pieces long.
constexpr int kShortSpan = 3;
constexpr int kMainRoadJunctionY = transport::RoadSegments::kMainRoadJunctionY;

} // namespace

NPCTargets::NPCTargets() {
    // The handlers are attached before a road can be added, so no segment is missed.
    _roadSegments.EventSegmentAdded.Add({this, &NPCTargets::HandlerEventSegmentAdded});
    _roadSegments.EventSegmentRemoved.Add({this, &NPCTargets::HandlerEventSegmentRemoved});
}

void NPCTargets::OnAddRoad(int isoX, int isoY) {
    _roadSegments.OnAddRoad({isoX, isoY});
}

void NPCTargets::OnRemoveRoad(int isoX, int isoY) {
    _roadSegments.OnRemoveRoad({isoX, isoY});
}

void NPCTargets::HandlerEventSegmentAdded(transport::RoadSegment* segment) {
    // The set guards the list: a segment announced while already known is not listed twice.
    if (_allSegments.insert(segment).second) {
        _segmentsForVisit.push_back(segment);
    }
}

void NPCTargets::HandlerEventSegmentRemoved(transport::RoadSegment* segment) {
    _allSegments.erase(segment);
    // The segment may already have been drawn and be absent here. One still listed must go, since
    // its object can be reused for another segment.
    std::erase(_segmentsForVisit, segment);
}

bool NPCTargets::IsWorthVisiting(const transport::RoadSegment& segment) {
    if (segment.Empty()) {
        return false;
    }
    const Cell first = segment.First()->Position;
    const Cell last = segment.Last()->Position;
    // With pieces 2 cells wide, two pieces lie 2 apart and are refused, while three span 4 and
    // pass.
    if (std::abs(last.y - first.y) <= kShortSpan && std::abs(last.x - first.x) <= kShortSpan) {
        return false;
    }
    // The halves of the lanes beyond the junction lead off the field.
    const bool leavingLane1 = first.x == GameConstants::MAIN_ROAD_1_CELL_X && first.y > kMainRoadJunctionY;
    const bool leavingLane2 = first.x == GameConstants::MAIN_ROAD_2_CELL_X && first.y < kMainRoadJunctionY;
    return !(first.x == last.x && (leavingLane1 || leavingLane2));
}

transport::RoadSegment* NPCTargets::GetNextSegmentForVisit() {
    transport::RoadSegment* answer = nullptr;
    // The list shrinks as the count grows: one call draws at most half of it, and what it skips leaves
    // the pass too.
    for (int drawn = 0; drawn < std::ssize(_segmentsForVisit);) {
        const auto at =
            _segmentsForVisit.begin() + engine::AmbientRandomRange(0, std::ssize(_segmentsForVisit));
        transport::RoadSegment* segment = *at;
        _segmentsForVisit.erase(at);
        ++drawn;
        if (IsWorthVisiting(*segment)) {
            answer = segment;
            break;
        }
    }
    // The refill comes after the draw, so the next call starts a new pass that again includes the
    // segments skipped here.
    if (std::ssize(_segmentsForVisit) <= MIN_SEGMENTS_FOR_VISIT) {
        _segmentsForVisit = _roadSegments.Segments();
    }
    return answer;
}

std::optional<Cell> NPCTargets::TryToGetNextTargetPosition() {
    const transport::RoadSegment* segment = GetNextSegmentForVisit();
    if (!segment) {
        return std::nullopt;
    }
    Cell position = segment->First()->Position;
    const Cell last = segment->Last()->Position;
    // Only the coordinate along the segment is varied; the other stays that of the first piece.
    if (position.x == last.x && position.y != last.y) {
        position.y += engine::AmbientRandomRange(0, last.y - position.y);
    } else {
        position.x += engine::AmbientRandomRange(0, last.x - position.x);
    }
    return position;
}

} // namespace brumvale
