#pragma once

#include "engine/core/signal.h"
#include "transport/roads/field_mask.h"
#include "transport/roads/road_cell.h"
#include "transport/roads/road_segment.h"

#include <memory>
#include <vector>

namespace brumvale::transport {

/// Cuts the road network into straight segments, broken at every turn, T-junction and crossing, as pieces are
/// added and removed by their origin cells. Segments are announced as they come and go; a segment object that
/// was withdrawn may later be announced again as a new one. Adding a position twice, or removing one that
/// holds no road, throws.
class RoadSegments {
public:
    /// A pool of objects to reuse, which owns every object it ever made.
    template <class T>
    class Cache {
    public:
        T* Get() {
            if (_stack.empty()) {
                ++_created;
                return _all.emplace_back(std::make_unique<T>()).get();
            }
            ++_cacheHit;
            T* object = _stack.back();
            _stack.pop_back();
            return object;
        }
        void Return(T* object) { _stack.push_back(object); }
        int Count() const { return static_cast<int>(_stack.size()); }
        int Created() const { return _created; }
        int CacheHits() const { return _cacheHit; }

    private:
        std::vector<std::unique_ptr<T>> _all;
        std::vector<T*> _stack;
        int _cacheHit = 0;
        int _created = 0;
    };

    /// Road pieces are this many cells wide, so a neighbour lies this far off.
    static constexpr int kPieceSize = 2;
    /// The row on which the two lanes of the main road meet.
    static constexpr int kMainRoadJunctionY = 8;

    RoadSegments();

    void OnAddRoad(Cell position);
    void OnRemoveRoad(Cell position);

    /// Null where no road is.
    RoadCell* GetCellAt(Cell position) const { return _mask.Get(position); }
    /// In the order in which they were made.
    const std::vector<RoadSegment*>& Segments() const { return _roadSegments; }

    engine::Signal<RoadSegment*> EventSegmentAdded;
    engine::Signal<RoadSegment*> EventSegmentRemoved;

private:
    /// Chunks of the grid, in cells.
    static constexpr int kChunkSize = 8;

    void UpdateConnections(RoadCell& cell, bool connect);
    /// Between the two lanes of the main road, off their junction row.
    static bool IsClosedSide(const RoadCell& cell, Direction side);
    void UpdateTurnState(RoadCell& cell);
    void UpdateCrossState(RoadCell& cell);
    void OnTurnAdded(RoadCell& cell);
    void OnTurnRemoved(RoadCell& cell);
    void OnCrossAdded(RoadCell& cell);
    void OnCrossRemoved(RoadCell& cell);
    void SplitSegmentByCross(RoadCell& cell);

    void AddRoadToSegment(RoadCell& cell);
    /// Joins the cell to the segment of the neighbour on that side when the neighbour is an end or straight
    /// along the same axis; otherwise the cell gets a segment of its own.
    void AddEndToSegment(RoadCell& cell, Direction side, Direction straight);
    /// A straight cell joins the neighbours before and after it, which qualify as for an end.
    void AddStraightToSegment(RoadCell& cell, Direction before, Direction after, Direction straight);
    void AddRoadToExistingSegment(RoadCell& nearestCell, RoadCell& cell);
    void JoinSegments(RoadCell& cell, RoadCell& secondCell);
    void RemoveRoadFromSegment(RoadCell& cell);
    /// Moves the cells after `cell` in `from`, in order, into a new segment.
    void MoveTailToNewSegment(RoadSegment& from, RoadCell& cell);

    RoadCell* Neighbour(const RoadCell& cell, Direction side) const;
    /// An empty segment from the pool, not yet announced.
    RoadSegment& TakeSegment();
    void NewSegmentWith(RoadCell& cell);
    void AddSegment(RoadSegment& segment);
    void RemoveSegment(RoadSegment& segment);

    FieldMask<RoadCell*> _mask;
    std::vector<RoadSegment*> _roadSegments;
    Cache<RoadCell> _roadCellsCache;
    Cache<RoadSegment> _roadSegmentsCache;
};

} // namespace brumvale::transport
