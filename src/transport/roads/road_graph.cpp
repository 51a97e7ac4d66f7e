/*
 * Keeps the road pieces of a field linked to their neighbours and grouped into segments of
 * connected pieces. Add and Remove change the links and apply the lane rules of the main road,
 * while AddToSegment and RemoveFromSegment change the grouping. The two halves are called
 * separately, so a piece has to be linked before it joins a segment, and unlinked before its
 * segment is split, or the grouping would not match the roads.
 */
#include "transport/roads/road_graph.h"

#include "content/globals/game_constants.h"
#include "engine/core/log.h"
#include "field/field_items.h"
#include "field/game_field_mask.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "field/roads/road_segment_vo.h"
#include "foundation/util/collections_utils.h"

namespace brumvale {

namespace {

using Road = GameFieldObjectRoadData;

/// A link, the link that answers it on the neighbour, and the way in which that neighbour lies.
struct LinkPair {
    // Member pointers let one loop handle all eight links; on the neighbour, `back` is the link
    // that leads to the piece itself.
    Road::Link Road::*link;
    Road::Link Road::*back;
    Cell way;
};

constexpr LinkPair kNorthWest{&Road::nw, &Road::se, {-1, 0}};
constexpr LinkPair kSouthEast{&Road::se, &Road::nw, {1, 0}};
constexpr LinkPair kLinks[] = {
    {&Road::nn, &Road::ss, {-1, -1}}, {&Road::ne, &Road::sw, {0, -1}}, kNorthWest,
    {&Road::ss, &Road::nn, {1, 1}},   {&Road::sw, &Road::ne, {0, 1}},  kSouthEast,
    {&Road::ww, &Road::ee, {-1, 1}},  {&Road::ee, &Road::ww, {1, -1}},
};

/// One lane of the main road.
struct Lane {
    int x;
    int forbiddenDirection;
    /// Towards the other lane, and towards the side roads.
    LinkPair inward;
    LinkPair outward;

    constexpr int SideRoadX() const { return x + outward.way.x * FieldItems::kPieceSize; }
};

constexpr Lane kLanes[] = {
    {GameConstants::MAIN_ROAD_2_CELL_X, Direction::SW, kNorthWest, kSouthEast},
    {GameConstants::MAIN_ROAD_1_CELL_X, Direction::NE, kSouthEast, kNorthWest},
};
/// The row on which the lanes are joined even without a side road.
constexpr int kJunctionY = 8;

/// The road pieces on the layer of one of them.
class RoadLayer {
public:
    RoadLayer(const GameFieldMask& mask, const GameFieldObject& road)
        : _mask(mask), _layer(GameFieldMask::GetObjectLayer(road)) {}

    Road* At(Cell cell) const {
        const GameFieldObjectPtr object = _mask.GetObjectAt(cell, _layer);
        return object ? object->roadData().get() : nullptr;
    }

private:
    const GameFieldMask& _mask;
    GameFieldLayer _layer;
};

// A positive step must clear the whole footprint, while a negative one only has to leave its
// corner: from corner (4, 6) and size 2 by 2, the way (1, -1) gives (6, 5).
Cell CellBeyond(const CellRect& footprint, Cell way) {
    const auto offset = [](int step, int size) { return step > 0 ? size : step; };
    return footprint.corner + Cell{offset(way.x, footprint.size.x), offset(way.y, footprint.size.y)};
}

/// Returns whether there was a link.
bool Unlink(Road& road, const LinkPair& pair) {
    Road* neighbour = (road.*pair.link).get();
    road.*pair.link = nullptr;
    // The neighbour may already point to another piece, and that link must stay.
    if (neighbour && (neighbour->*pair.back).get() == &road) {
        neighbour->*pair.back = nullptr;
    }
    return neighbour != nullptr;
}

/// A lane piece is one-way and cut off from the other lane, unless its row is a junction.
void ApplyLaneRules(const GameFieldObject& piece, const RoadLayer& layer) {
    const auto* lane = std::ranges::find(kLanes, piece.isoX(), &Lane::x);
    // A side road on either side of the main road opens the row for both lanes.
    const auto hasSideRoad = [&](const Lane& each) {
        return layer.At({each.SideRoadX(), piece.isoY()}) != nullptr;
    };
    if (lane == std::end(kLanes) || piece.isoY() == kJunctionY || std::ranges::any_of(kLanes, hasSideRoad)) {
        return;
    }
    // Add has just made this link, so the rules must run after its linking loop.
    Unlink(*piece.roadData(), lane->inward);
    piece.roadData()->forbiddenDirection = lane->forbiddenDirection;
}

/// The lanes part again when the last side road of their row goes.
void CloseJunction(Cell removed, const RoadLayer& layer) {
    for (const Lane& farLane : kLanes) {
        // Two pieces inward from the far lane lies the side road beyond the near lane: with pieces
        // of 2 cells and a far lane at x = 10 looking towards SE, that is x = 14. The removed
        // piece's own place is not looked up, so it does not matter whether the mask still holds
        // it.
        const int oppositeSideX = farLane.x + farLane.inward.way.x * 2 * FieldItems::kPieceSize;
        if (removed.x != oppositeSideX || layer.At({farLane.SideRoadX(), removed.y})) {
            continue;
        }
        if (Road* piece = layer.At({farLane.x, removed.y}); piece && Unlink(*piece, farLane.inward)) {
            piece->updateRoadsAround(false);
        }
    }
}

Road& RoadOf(const GameFieldObjectPtr& object) {
    if (!object || !object->isRoad()) {
        throw std::invalid_argument("The object is not a road");
    }
    return *object->roadData();
}

} // namespace

bool RoadGraph::Add(const GameFieldObjectPtr& road, const GameFieldMask& mask) {
    Road& piece = RoadOf(road);
    // The map is keyed by the corner, so only a piece with the same corner counts as a duplicate.
    // It is refused before any link is made.
    if (!_roads.try_emplace(road->cell(), road).second) {
        engine::LogError("Road already exists");
        return false;
    }
    const RoadLayer layer(mask, *road);
    for (const LinkPair& pair : kLinks) {
        if (Road* neighbour = layer.At(CellBeyond(road->footprint(), pair.way))) {
            piece.*pair.link = neighbour;
            neighbour->*pair.back = &piece;
        }
    }
    ApplyLaneRules(*road, layer);
    return true;
}

bool RoadGraph::Remove(const GameFieldObjectPtr& road, const GameFieldMask& mask) {
    Road& piece = RoadOf(road);
    if (_roads.erase(road->cell()) == 0) {
        engine::LogError("Road not exists");
        return false;
    }
    for (const LinkPair& pair : kLinks) {
        Unlink(piece, pair);
    }
    CloseJunction(road->cell(), RoadLayer(mask, *road));
    return true;
}

void RoadGraph::AddToSegment(const GameFieldObjectPtr& road) {
    if (RoadOf(road).segment) {
        return;
    }
    const std::vector<RoadSegmentVO*> touched = road->roadData()->getConnectedSegments();
    // The longest takes in the others: were a short one to swallow the whole town again and again, loading a
    // field would take quadratic time.
    RoadSegmentVO& kept =
        touched.empty() ? NewSegment() : *std::ranges::max(touched, {}, &RoadSegmentVO::length);
    for (RoadSegmentVO* other : touched) {
        if (other != &kept) {
            // The join must come before the erase, which may free the other segment. For the same
            // reason `touched` must name each segment once.
            kept.join(*other);
            _roadSegments.erase(other);
        }
    }
    kept.addRoad(road);
}

void RoadGraph::RemoveFromSegment(const GameFieldObjectPtr& road) {
    RoadSegmentVO* segment = RoadOf(road).segment.get();
    if (!segment) {
        engine::LogError("Trying to remove road without segment from segment");
        return;
    }
    segment->removeRoad(road);
    // The pieces left are added afresh. In a row A, B, C, D, E that loses C, A opens a segment, B
    // joins it, D opens another and E joins that one. AddToSegment passes over a piece that still
    // has a segment, so TakeRoads has to leave them without one.
    const GameFieldObjects remaining = segment->TakeRoads();
    _roadSegments.erase(segment);
    for (const GameFieldObjectPtr& piece : remaining) {
        AddToSegment(piece);
    }
}

GameFieldObjects RoadGraph::PiecesJoinedBy(const GameFieldObjectPtr& road, const RoadSegmentVO* target) {
    const std::vector<RoadSegmentVO*> touched = RoadOf(road).getConnectedSegments();
    if (!CollectionsUtils::Contains(touched, target)) {
        return {};
    }
    // The target's own pieces are left out: a road that touches it and another segment of 4 pieces
    // gives 5.
    GameFieldObjects pieces{road};
    for (const RoadSegmentVO* segment : touched) {
        if (segment != target) {
            pieces.insert(pieces.end(), segment->roads().begin(), segment->roads().end());
        }
    }
    return pieces;
}

std::vector<RoadSegmentVOPtr> RoadGraph::Segments() const {
    std::vector<RoadSegmentVOPtr> segments;
    for (const auto& entry : _roadSegments) {
        segments.push_back(entry.second);
    }
    return segments;
}

RoadSegmentVO& RoadGraph::NewSegment() {
    const auto segment = std::make_shared<RoadSegmentVO>();
    // Filed under its own address, so that a raw pointer is enough to erase it.
    _roadSegments[segment.get()] = segment;
    return *segment;
}

} // namespace brumvale
