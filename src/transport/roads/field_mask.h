#pragma once

#include "field/geometry/cell.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace brumvale::transport {

/// A sparse grid without bounds, kept in square chunks: only chunks that hold a value other than the empty
/// one take memory, and emptied chunks are kept for reuse.
template <class T>
class FieldMask {
public:
    struct Segment {
        /// Row by row.
        std::vector<T> Elements;
        int Count = 0;
    };

    FieldMask(Cell segmentSize, T emptyValue)
        : _segmentSize(segmentSize), _segmentArea(segmentSize.x * segmentSize.y),
          _emptyValue(std::move(emptyValue)) {}

    /// The key of the chunk holding the position: the coordinates divided by the chunk size, rounded down.
    Cell GetSegmentKey(Cell position) const {
        return {FloorDivide(position.x, _segmentSize.x), FloorDivide(position.y, _segmentSize.y)};
    }

    const T& Get(Cell position) const {
        const auto found = _segments.find(GetSegmentKey(position));
        return found == _segments.end() ? _emptyValue : found->second.Elements[LocalIndex(position)];
    }

    void Set(Cell position, T value) {
        const Cell key = GetSegmentKey(position);
        auto found = _segments.find(key);
        if (found == _segments.end()) {
            if (value == _emptyValue) {
                return;
            }
            found = _segments.emplace(key, TakeEmptySegment()).first;
        }
        Segment& segment = found->second;
        T& element = segment.Elements[LocalIndex(position)];
        if (element == value) {
            return;
        }
        const bool wasEmpty = element == _emptyValue;
        const bool becomesEmpty = value == _emptyValue;
        element = std::move(value);
        if (becomesEmpty) {
            --segment.Count;
            --_count;
            if (segment.Count == 0) {
                _segmentsCache.push_back(std::move(segment));
                _segments.erase(found);
            }
        } else if (wasEmpty) {
            ++segment.Count;
            ++_count;
        }
    }

    /// The cells that hold a value.
    int Count() const { return _count; }
    int SegmentCount() const { return static_cast<int>(_segments.size()); }
    int CachedSegmentCount() const { return static_cast<int>(_segmentsCache.size()); }

private:
    static int FloorDivide(int c, int size) { return c >= 0 ? c / size : (c + 1) / size - 1; }

    int LocalIndex(Cell position) const {
        const Cell key = GetSegmentKey(position);
        return (position.x - key.x * _segmentSize.x) + (position.y - key.y * _segmentSize.y) * _segmentSize.x;
    }

    Segment TakeEmptySegment() {
        if (_segmentsCache.empty()) {
            return {std::vector<T>(_segmentArea, _emptyValue), 0};
        }
        // A chunk goes to the cache only once all of it is empty again.
        Segment segment = std::move(_segmentsCache.back());
        _segmentsCache.pop_back();
        return segment;
    }

    Cell _segmentSize;
    int _segmentArea;
    T _emptyValue;
    std::unordered_map<Cell, Segment> _segments;
    std::vector<Segment> _segmentsCache;
    int _count = 0;
};

} // namespace brumvale::transport
