#include "fieldview/depth/draw_order.h"

#include "fieldview/depth/corner_index.h"

namespace brumvale {
namespace {

constexpr int kRoadRowsInFront = 2;

/// The records that have not been reached yet, searchable by where they stand.
class Unvisited {
public:
    explicit Unvisited(std::span<const IsoObjectComparable> records)
        : _all(IndexOf(records, false)), _roads(IndexOf(records, true)) {}

    /// The first in list order that lies behind the record, or CornerIndex::kNone.
    int FirstBehind(const IsoObjectComparable& record) const {
        constexpr int kAny = CornerIndex::kUnbounded;
        const int behind = _all.LowestIn({kAny, kAny, record.right - 1, record.front - 1});
        return _roads.LowestIn({kAny, record.front + 1, record.coordX - 1, record.front + kRoadRowsInFront},
                               behind);
    }

    void Remove(int index) {
        _all.Remove(index);
        _roads.Remove(index);
    }

private:
    static CornerIndex IndexOf(std::span<const IsoObjectComparable> records, bool roadsOnly) {
        const int count = static_cast<int>(records.size());
        std::vector<CornerIndex::Corner> corners;
        for (int i = 0; i < count; ++i) {
            if (!roadsOnly || records[i].isRoad) {
                corners.push_back({records[i].coordX, records[i].coordY, i});
            }
        }
        return CornerIndex(std::move(corners), count);
    }

    CornerIndex _all;
    CornerIndex _roads;
};

} // namespace

std::vector<int> BackToFront(std::span<const IsoObjectComparable> records) {
    Unvisited unvisited(records);
    std::vector<bool> visited(records.size());
    std::vector<int> waiting;
    const auto visit = [&](int index) {
        visited[index] = true;
        unvisited.Remove(index);
        waiting.push_back(index);
    };

    std::vector<int> order;
    order.reserve(records.size());
    for (int start = 0; start < std::ssize(records); ++start) {
        if (!visited[start]) {
            visit(start);
        }
        while (!waiting.empty()) {
            const int behind = unvisited.FirstBehind(records[waiting.back()]);
            if (behind != CornerIndex::kNone) {
                visit(behind);
            } else {
                order.push_back(waiting.back());
                waiting.pop_back();
            }
        }
    }
    return order;
}

} // namespace brumvale
