#pragma once

#include <deque>
#include <string>

namespace brumvale::transport {

struct RoadCell;

/// A straight run of road cells along one axis, from First to Last, changed only at its two ends.
class RoadSegment {
public:
    /// Null when it is empty.
    RoadCell* First() const { return _cells.empty() ? nullptr : _cells.front(); }
    RoadCell* Last() const { return _cells.empty() ? nullptr : _cells.back(); }
    bool Empty() const { return _cells.empty(); }
    int Count() const { return static_cast<int>(_cells.size()); }
    /// In order from First.
    const std::deque<RoadCell*>& Cells() const { return _cells; }

    void AddRoadFirst(RoadCell* cell) { _cells.push_front(cell); }
    void AddRoadLast(RoadCell* cell) { _cells.push_back(cell); }
    void RemoveRoadFirst() { _cells.pop_front(); }
    void RemoveRoadLast() { _cells.pop_back(); }
    /// Back to empty, for reuse.
    void Clear() { _cells.clear(); }

    std::string ToString() const;

private:
    std::deque<RoadCell*> _cells;
};

} // namespace brumvale::transport
