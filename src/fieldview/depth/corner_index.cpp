/*
 * Finds the lowest number in a box by walking a binary tree kept in one array. Build splits the
 * points in halves, by x and y in turn, and Gather sums up each pair of children in their parent.
 * Remove empties a leaf and gathers again up to the root, so Search can rely on every node's
 * bounds and lowest number to skip or accept whole branches.
 */
#include "fieldview/depth/corner_index.h"

#include <algorithm>
#include <bit>

namespace brumvale {
namespace {

using Box = CornerIndex::Box;

bool Overlaps(const Box& a, const Box& b) {
    return a.minX <= b.maxX && a.minY <= b.maxY && a.maxX >= b.minX && a.maxY >= b.minY;
}

bool Encloses(const Box& outer, const Box& inner) {
    return inner.maxX <= outer.maxX && inner.maxY <= outer.maxY && inner.minX >= outer.minX &&
           inner.minY >= outer.minY;
}

} // namespace

// Halving keeps the node numbers below twice the next power of two: 5 points get 16 slots. Without
// points the root stays at kNone, and a search returns its limit.
CornerIndex::CornerIndex(std::vector<Corner> corners, int numberLimit)
    : _nodes(2 * std::bit_ceil(corners.size())), _leafOfNumber(numberLimit) {
    if (!corners.empty()) {
        Build(kRoot, corners.data(), corners.data() + corners.size(), true);
    }
}

int CornerIndex::LowestIn(const Box& box, int limit) const {
    return Search(kRoot, box, limit);
}

void CornerIndex::Remove(int number) {
    // A number without a point has leaf 0, a slot outside the tree, so the loop below does not
    // run.
    const int leaf = _leafOfNumber[number];
    _nodes[leaf].lowest = kNone;
    for (int node = leaf / 2; node >= kRoot; node /= 2) {
        Gather(node);
    }
}

void CornerIndex::Build(int node, Corner* first, Corner* last, bool splitOnX) {
    if (last - first == 1) {
        _nodes[node] = {{first->x, first->y, first->x, first->y}, first->number};
        _leafOfNumber[first->number] = node;
        return;
    }
    Corner* middle = first + (last - first) / 2;
    const int Corner::*axis = splitOnX ? &Corner::x : &Corner::y;
    // Points with equal coordinates may fall on either side, which is harmless: searches go by the
    // gathered bounds, not by a dividing line.
    std::nth_element(first, middle, last,
                     [axis](const Corner& a, const Corner& b) { return a.*axis < b.*axis; });
    Build(2 * node, first, middle, !splitOnX);
    Build(2 * node + 1, middle, last, !splitOnX);
    Gather(node);
}

void CornerIndex::Gather(int node) {
    const Node& a = _nodes[2 * node];
    const Node& b = _nodes[2 * node + 1];
    // An emptied child still has its old bounds, so it is left out lest it widen the parent's box.
    if (a.lowest == kNone || b.lowest == kNone) {
        _nodes[node] = a.lowest == kNone ? b : a;
        return;
    }
    _nodes[node] = {{std::min(a.bounds.minX, b.bounds.minX), std::min(a.bounds.minY, b.bounds.minY),
                     std::max(a.bounds.maxX, b.bounds.maxX), std::max(a.bounds.maxY, b.bounds.maxY)},
                    std::min(a.lowest, b.lowest)};
}

int CornerIndex::Search(int node, const Box& box, int best) const {
    const Node& here = _nodes[node];
    // This drops emptied branches too, since their kNone is never below best.
    if (here.lowest >= best || !Overlaps(here.bounds, box)) {
        return best;
    }
    // A leaf always ends here: a point that overlaps the box is inside it.
    if (Encloses(box, here.bounds)) {
        return here.lowest;
    }
    // The half with the lower number goes first, as its answer often rules out the other.
    const int promising = 2 * node + (_nodes[2 * node + 1].lowest == here.lowest ? 1 : 0);
    // The inner search runs first and its result becomes the bar for the sibling, whose number
    // differs only in the last bit, as with 6 and 7.
    return Search(promising ^ 1, box, Search(promising, box, best));
}

} // namespace brumvale
