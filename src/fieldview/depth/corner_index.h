#pragma once

#include <limits>
#include <vector>

namespace brumvale {

/// Numbered points that can be struck out one by one, and asked for the lowest number left in a box.
/// It is a k-d tree whose nodes know the bounds and the lowest number of the points left below them.
class CornerIndex {
public:
    /// Higher than any number.
    static constexpr int kNone = std::numeric_limits<int>::max();
    static constexpr int kUnbounded = std::numeric_limits<int>::min();

    struct Corner {
        int x = 0;
        int y = 0;
        int number = kNone;
    };

    /// Inclusive on all sides.
    struct Box {
        int minX = 0;
        int minY = 0;
        int maxX = 0;
        int maxY = 0;
    };

    /// The numbers must differ and lie below `numberLimit`.
    CornerIndex(std::vector<Corner> corners, int numberLimit);

    /// The lowest number in the box, or `limit` when none is lower than that.
    int LowestIn(const Box& box, int limit = kNone) const;
    /// A number that is not in the index is ignored.
    void Remove(int number);

private:
    struct Node {
        Box bounds;
        int lowest = kNone;
    };

    static constexpr int kRoot = 1;

    void Build(int node, Corner* first, Corner* last, bool splitOnX);
    void Gather(int node);
    int Search(int node, const Box& box, int best) const;

    /// Node n has the children 2n and 2n + 1; the points are the leaves.
    std::vector<Node> _nodes;
    std::vector<int> _leafOfNumber;
};

} // namespace brumvale
