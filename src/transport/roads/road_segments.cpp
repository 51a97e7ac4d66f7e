/*
 * Keeps straight runs of road cells in step with the pieces laid and taken away. OnAddRoad and
 * OnRemoveRoad update the connection flags of the cell and its four neighbours, and a change of
 * shape moves a cell into or out of a segment: lone cells, ends and straights lie in one, turns
 * and crossings in none. When a piece is added its neighbours can only leave segments, and when
 * one is removed they can only enter them. Cells and segments come from pools, and events tell
 * listeners which segments appear and go.
 */
#include "transport/roads/road_segments.h"

#include "content/globals/game_constants.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace brumvale::transport {

namespace {

// Matches the whole value, not single flags, so a crossing that contains an allowed side is
// refused.
bool IsAnyOf(Direction value, std::initializer_list<Direction> allowed) {
    return std::ranges::find(allowed, value) != allowed.end();
}

} // namespace

RoadSegments::RoadSegments() : _mask({kChunkSize, kChunkSize}, nullptr) {}

void RoadSegments::OnAddRoad(Cell position) {
    if (GetCellAt(position)) {
        throw std::logic_error("Road already exists " + PositionText(position));
    }
    RoadCell& cell = *_roadCellsCache.Get();
    cell.Reset(position);
    _mask.Set(position, &cell);
    // The connections come first, as AddRoadToSegment chooses by them, and neighbours that became
    // a turn or a crossing must have left their segments by then.
    UpdateConnections(cell, true);
    AddRoadToSegment(cell);
}

void RoadSegments::OnRemoveRoad(Cell position) {
    RoadCell* cell = GetCellAt(position);
    if (!cell) {
        throw std::logic_error("Road not found " + PositionText(position));
    }
    RemoveRoadFromSegment(*cell);
    UpdateConnections(*cell, false);
    _mask.Set(position, nullptr);
    _roadCellsCache.Return(cell);
}

RoadCell* RoadSegments::Neighbour(const RoadCell& cell, Direction side) const {
    return GetCellAt(cell.Position + ToVector2Int(side) * kPieceSize);
}

// The gap between the two lanes is described from both sides, so the answer is the same whichever
// of the two cells is asked.
bool RoadSegments::IsClosedSide(const RoadCell& cell, Direction side) {
    if (cell.Position.y == kMainRoadJunctionY) {
        return false;
    }
    return (side == Direction::NW && cell.Position.x == GameConstants::MAIN_ROAD_2_CELL_X) ||
           (side == Direction::SE && cell.Position.x == GameConstants::MAIN_ROAD_1_CELL_X);
}

void RoadSegments::UpdateConnections(RoadCell& cell, bool connect) {
    for (const Direction side : {Direction::NE, Direction::NW, Direction::SE, Direction::SW}) {
        RoadCell* neighbour = Neighbour(cell, side);
        if (!neighbour) {
            continue;
        }
        if (!IsClosedSide(cell, side)) {
            const Direction back = Opposite(side);
            if (connect) {
                cell.Connections = cell.Connections | side;
                neighbour->Connections = neighbour->Connections | back;
            } else {
                cell.Connections = cell.Connections & ~side;
                neighbour->Connections = neighbour->Connections & ~back;
            }
        }
        UpdateTurnState(*neighbour);
        UpdateCrossState(*neighbour);
    }
    // A cell being removed must not be judged again: a turn that has lost its sides would be put
    // into a new segment just before it goes back to the pool.
    if (connect) {
        UpdateTurnState(cell);
        UpdateCrossState(cell);
    }
}

void RoadSegments::UpdateTurnState(RoadCell& cell) {
    const bool turn = IsTurn(cell.Connections);
    if (turn == cell.IsTurn) {
        return;
    }
    if (turn) {
        OnTurnAdded(cell);
    } else {
        OnTurnRemoved(cell);
    }
}

void RoadSegments::UpdateCrossState(RoadCell& cell) {
    const bool cross = IsCross(cell.Connections);
    if (cross == cell.IsCross) {
        return;
    }
    if (cross) {
        OnCrossAdded(cell);
    } else {
        OnCrossRemoved(cell);
    }
}

void RoadSegments::OnTurnAdded(RoadCell& cell) {
    cell.IsTurn = true;
    // Only an end cell has a segment to leave here: a crossing that loses a side has none.
    if (const RoadSegment* segment = cell.Segment;
        segment && (segment->First() == &cell || segment->Last() == &cell)) {
        RemoveRoadFromSegment(cell);
    }
}

void RoadSegments::OnTurnRemoved(RoadCell& cell) {
    cell.IsTurn = false;
    AddRoadToSegment(cell);
}

void RoadSegments::OnCrossAdded(RoadCell& cell) {
    cell.IsCross = true;
    SplitSegmentByCross(cell);
}

// A crossing of NW, NE and SE that loses NE is straight again and joins the runs on both sides,
// while one that loses NW becomes a turn and stays out.
void RoadSegments::OnCrossRemoved(RoadCell& cell) {
    cell.IsCross = false;
    AddRoadToSegment(cell);
}

void RoadSegments::SplitSegmentByCross(RoadCell& cell) {
    RemoveRoadFromSegment(cell);
}

void RoadSegments::AddRoadToSegment(RoadCell& cell) {
    switch (cell.Connections) {
    case Direction::None:
        NewSegmentWith(cell);
        break;
    case Direction::NW:
    case Direction::SE:
        AddEndToSegment(cell, cell.Connections, Direction::Vertical);
        break;
    case Direction::NE:
    case Direction::SW:
        AddEndToSegment(cell, cell.Connections, Direction::Horizontal);
        break;
    case Direction::Vertical:
        AddStraightToSegment(cell, Direction::NW, Direction::SE, Direction::Vertical);
        break;
    case Direction::Horizontal:
        AddStraightToSegment(cell, Direction::NE, Direction::SW, Direction::Horizontal);
        break;
    default:
        // Turns and crossings belong to no segment.
        break;
    }
}

void RoadSegments::AddEndToSegment(RoadCell& cell, Direction side, Direction straight) {
    RoadCell* neighbour = Neighbour(cell, side);
    // A neighbour that is a turn or a crossing has no segment to share, so the cell starts its
    // own.
    if (neighbour && IsAnyOf(neighbour->Connections, {side, Opposite(side), straight})) {
        AddRoadToExistingSegment(*neighbour, cell);
    } else {
        NewSegmentWith(cell);
    }
}

// The cell first extends the run before it, and then the run after it is merged in. With pieces of
// 2 cells, x = 2 laid between lone cells at 0 and 4 gives 0, 2 and then 0, 2, 4.
void RoadSegments::AddStraightToSegment(RoadCell& cell, Direction before, Direction after,
                                        Direction straight) {
    RoadCell* first = Neighbour(cell, before);
    RoadCell* second = Neighbour(cell, after);
    bool joined = false;
    if (first && IsAnyOf(first->Connections, {Direction::None, after, straight})) {
        AddRoadToExistingSegment(*first, cell);
        joined = true;
    }
    if (second && IsAnyOf(second->Connections, {Direction::None, before, straight})) {
        if (joined) {
            JoinSegments(cell, *second);
        } else {
            AddRoadToExistingSegment(*second, cell);
            joined = true;
        }
    }
    if (!joined) {
        NewSegmentWith(cell);
    }
}

void RoadSegments::AddRoadToExistingSegment(RoadCell& nearestCell, RoadCell& cell) {
    RoadSegment* segment = nearestCell.Segment;
    if (!segment) {
        throw std::logic_error("NearestCellInSegment not in a segment");
    }
    // A lone cell is both ends and grows at Last, so First need not be the NW or NE end: laying x
    // = 2 beside a lone x = 4 gives 4, 2.
    if (segment->Last() == &nearestCell) {
        segment->AddRoadLast(&cell);
    } else if (segment->First() == &nearestCell) {
        segment->AddRoadFirst(&cell);
    } else {
        throw std::logic_error("NearestCellInSegment must be leftmost or rightmost");
    }
    cell.Segment = segment;
}

void RoadSegments::JoinSegments(RoadCell& cell, RoadCell& secondCell) {
    RoadSegment& target = *cell.Segment;
    RoadSegment* second = secondCell.Segment;
    const bool fromFirst = second && second->First() == &secondCell;
    if (!second || (!fromFirst && second->Last() != &secondCell)) {
        throw std::logic_error("SecondCell must be leftmost or rightmost in a segment");
    }
    // The second run is emptied from the end that touches the cell, which keeps the order across
    // the joint: 0, 2 and a second run 6, 4 give 0, 2, 4, 6. This side is worked out before the
    // loop, because the first move already changes the target's end.
    const bool atEnd = target.Last() == &cell;
    while (!second->Empty()) {
        RoadCell* moved = fromFirst ? second->First() : second->Last();
        if (fromFirst) {
            second->RemoveRoadFirst();
        } else {
            second->RemoveRoadLast();
        }
        if (atEnd) {
            target.AddRoadLast(moved);
        } else {
            target.AddRoadFirst(moved);
        }
        moved->Segment = &target;
    }
    RemoveSegment(*second);
}

void RoadSegments::RemoveRoadFromSegment(RoadCell& cell) {
    RoadSegment* segment = std::exchange(cell.Segment, nullptr);
    if (!segment) {
        return;
    }
    if (segment->Last() == &cell) {
        segment->RemoveRoadLast();
    } else if (segment->First() == &cell) {
        segment->RemoveRoadFirst();
    } else {
        // Taking x = 4 out of 0, 2, 4, 6, 8 moves 6 and 8 to a new segment and makes 4 the last of
        // the old one, where it can be dropped to leave 0, 2.
        MoveTailToNewSegment(*segment, cell);
        segment->RemoveRoadLast();
    }
    if (segment->Empty()) {
        RemoveSegment(*segment);
    }
}

void RoadSegments::MoveTailToNewSegment(RoadSegment& from, RoadCell& cell) {
    RoadSegment& tail = TakeSegment();
    while (from.Last() != &cell) {
        RoadCell* moved = from.Last();
        from.RemoveRoadLast();
        // Taken from the back and put in front, the cells keep their order.
        tail.AddRoadFirst(moved);
        moved->Segment = &tail;
    }
    // Announced only once it is filled, so listeners find the whole tail in it.
    AddSegment(tail);
}

RoadSegment& RoadSegments::TakeSegment() {
    RoadSegment& segment = *_roadSegmentsCache.Get();
    segment.Clear();
    return segment;
}

void RoadSegments::NewSegmentWith(RoadCell& cell) {
    RoadSegment& segment = TakeSegment();
    segment.AddRoadLast(&cell);
    cell.Segment = &segment;
    AddSegment(segment);
}

void RoadSegments::AddSegment(RoadSegment& segment) {
    _roadSegments.push_back(&segment);
    EventSegmentAdded.Emit(&segment);
}

// Both callers empty the segment first, so no cell still points to it.
void RoadSegments::RemoveSegment(RoadSegment& segment) {
    std::erase(_roadSegments, &segment);
    _roadSegmentsCache.Return(&segment);
    EventSegmentRemoved.Emit(&segment);
}

} // namespace brumvale::transport
