#include "fieldview/depth/draw_order.h"

#include "fieldview/depth/corner_index.h"

#include <algorithm>
#include <iterator>

namespace brumvale {
namespace {

constexpr int kRoadRowsInFront = 2;
/// Where a record was not reached from another.
constexpr int kStarted = -1;
/// Past this many records reached from a new one, looking for each in turn costs more than ordering all.
constexpr int kMostReachedFromNew = 32;

/// Whether b lies behind a; the same rule as the searches of Unvisited.
bool LiesBehind(const IsoObjectComparable& b, const IsoObjectComparable& a) {
    return (b.coordX < a.right && b.coordY < a.front) ||
           (b.isRoad && a.front < b.coordY && b.coordY <= a.front + kRoadRowsInFront && b.coordX < a.coordX);
}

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

struct Ordering {
    std::vector<int> order;
    /// For each record, the one from which it was reached, or kStarted.
    std::vector<int> reachedFrom;
};

Ordering Order(std::span<const IsoObjectComparable> records) {
    Unvisited unvisited(records);
    std::vector<bool> visited(records.size());
    std::vector<int> waiting;
    Ordering result{.reachedFrom = std::vector<int>(records.size(), kStarted)};
    const auto visit = [&](int index) {
        visited[index] = true;
        unvisited.Remove(index);
        if (!waiting.empty()) {
            result.reachedFrom[index] = waiting.back();
        }
        waiting.push_back(index);
    };

    result.order.reserve(records.size());
    for (int start = 0; start < std::ssize(records); ++start) {
        if (!visited[start]) {
            visit(start);
        }
        while (!waiting.empty()) {
            const int behind = unvisited.FirstBehind(records[waiting.back()]);
            if (behind != CornerIndex::kNone) {
                visit(behind);
            } else {
                result.order.push_back(waiting.back());
                waiting.pop_back();
            }
        }
    }
    return result;
}

} // namespace

std::vector<int> BackToFront(std::span<const IsoObjectComparable> records) {
    return Order(records).order;
}

const std::vector<int>& DrawOrder::Update(std::span<const IsoObjectComparable> records) {
    if (std::ranges::equal(records, _records)) {
        return _order;
    }
    const bool oneMore =
        records.size() == _records.size() + 1 && std::ranges::equal(records.first(_records.size()), _records);
    _records.assign(records.begin(), records.end());
    if (!oneMore || !PlaceLast()) {
        Renew();
    }
    return _order;
}

void DrawOrder::Renew() {
    Ordering ordering = Order(_records);
    _order = std::move(ordering.order);
    _reachedFrom = std::move(ordering.reachedFrom);
}

bool DrawOrder::PlaceLast() {
    // The walk of BackToFront over all the records goes exactly as it went without the new one, until it is
    // done with the first record that has the new one behind it. There the new one is reached, and from it
    // the records that are not reached yet and lie behind it, and so on; they are placed just before that
    // record. From then on the walk goes as it went before, only passing over those: they and what they
    // reached lay all among themselves. So only they move, and where each of the others was reached from
    // stays the same.
    const int count = static_cast<int>(_records.size());
    const int added = count - 1;
    const auto first = std::ranges::find_if(
        _order, [&](int placed) { return LiesBehind(_records[added], _records[placed]); });
    if (first == _order.end()) {
        _order.push_back(added);
        _reachedFrom.push_back(kStarted);
        return true;
    }

    // What the walk has reached when it is done with that record: all placed so far, and the records on
    // the way to it, which are placed after it.
    std::vector<bool> visited(count);
    for (auto placed = _order.begin(); placed <= first; ++placed) {
        visited[*placed] = true;
    }
    for (int on = _reachedFrom[*first]; on != kStarted; on = _reachedFrom[on]) {
        visited[on] = true;
    }

    _reachedFrom.push_back(*first);
    visited[added] = true;
    std::vector<int> waiting{added};
    std::vector<int> moved;
    while (!waiting.empty()) {
        const IsoObjectComparable& top = _records[waiting.back()];
        int behind = 0;
        while (behind < count && (visited[behind] || !LiesBehind(_records[behind], top))) {
            ++behind;
        }
        if (behind == count) {
            moved.push_back(waiting.back());
            waiting.pop_back();
        } else if (std::ssize(moved) + std::ssize(waiting) > kMostReachedFromNew) {
            return false;
        } else {
            visited[behind] = true;
            _reachedFrom[behind] = waiting.back();
            waiting.push_back(behind);
        }
    }

    std::vector<bool> isMoved(count);
    for (const int index : moved) {
        isMoved[index] = true;
    }
    std::vector<int> order;
    order.reserve(count);
    order.insert(order.end(), _order.begin(), first);
    order.insert(order.end(), moved.begin(), moved.end());
    std::ranges::copy_if(first, _order.end(), std::back_inserter(order),
                         [&](int index) { return !isMoved[index]; });
    _order = std::move(order);
    return true;
}

} // namespace brumvale
