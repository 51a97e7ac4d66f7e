/*
 * Keeps a segment's list and the segment link of each piece in step, since pieces count as
 * connected when those links match.
 */
#include "field/roads/road_segment_vo.h"

#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "foundation/util/collections_utils.h"

#include <utility>

namespace brumvale {
namespace {

void SetSegment(const GameFieldObject& road, RoadSegmentVO* segment) {
    if (road.isRoad()) {
        road.roadData()->segment = segment;
    }
}

} // namespace

void RoadSegmentVO::addRoad(const GameFieldObjectPtr& road) {
    SetSegment(*road, this);
    _roads.push_back(road);
}

// Takes the pointer by value, as a reference into roads() would not survive the removal from that
// list.
void RoadSegmentVO::removeRoad(GameFieldObjectPtr road) {
    SetSegment(*road, nullptr);
    CollectionsUtils::RemoveFirst(_roads, road);
}

void RoadSegmentVO::join(RoadSegmentVO& other) {
    // The other is emptied first; addRoad then sets the links that TakeRoads cleared.
    for (const GameFieldObjectPtr& road : other.TakeRoads()) {
        addRoad(road);
    }
}

GameFieldObjects RoadSegmentVO::TakeRoads() {
    for (const GameFieldObjectPtr& road : _roads) {
        SetSegment(*road, nullptr);
    }
    return std::exchange(_roads, {});
}

} // namespace brumvale
