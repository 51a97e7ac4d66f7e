#pragma once

#include "fieldview/depth/draw_order.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace brumvale {

/// The depth order worked out the obvious way, by comparing all pairs: what BackToFront must agree with,
/// and what the benchmark measures it against.
class PlainDepthSort {
public:
    explicit PlainDepthSort(const std::vector<IsoObjectComparable>& records)
        : _behind(records.size()), _visited(records.size()) {
        const int count = static_cast<int>(records.size());
        for (int a = 0; a < count; ++a) {
            _behind[a].reserve(count - 1);
            for (int b = 0; b < count; ++b) {
                if (a != b && LiesBehind(records[b], records[a])) {
                    _behind[a].push_back(b);
                }
            }
        }
        for (int index = 0; index < count; ++index) {
            Place(index);
        }
    }

    std::vector<int> order;

private:
    static bool LiesBehind(const IsoObjectComparable& b, const IsoObjectComparable& a) {
        return (b.coordX < a.right && b.coordY < a.front) ||
               (b.isRoad && a.front < b.coordY && b.coordY <= a.front + 2 && b.coordX < a.coordX);
    }

    void Place(int index) {
        if (_visited[index]) {
            return;
        }
        _visited[index] = true;
        for (const int behind : _behind[index]) {
            if (!_visited[behind]) {
                Place(behind);
            }
        }
        order.push_back(index);
    }

    std::vector<std::vector<int>> _behind;
    std::vector<char> _visited;
};

/// Footprints of 1 to 5 cells a side, a quarter of them roads, strewn around the origin with one to every
/// `cellsEach` cells. They may overlap.
inline std::vector<IsoObjectComparable> RandomFootprints(int count, int cellsEach, unsigned seed) {
    std::mt19937 random(seed);
    const int reach = static_cast<int>(std::sqrt(count * cellsEach)) / 2;
    std::uniform_int_distribution<int> coordinate(-reach, reach);
    std::uniform_int_distribution<int> side(1, 5);
    std::vector<IsoObjectComparable> records(count);
    for (IsoObjectComparable& record : records) {
        record.isRoad = random() % 4 == 0;
        record.coordX = coordinate(random);
        record.coordY = coordinate(random);
        record.right = record.coordX + (record.isRoad ? 2 : side(random));
        record.front = record.coordY + (record.isRoad ? 2 : side(random));
    }
    return records;
}

} // namespace brumvale
