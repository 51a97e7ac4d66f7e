#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/sorting_target.h"

#include <cstdint>
#include <vector>

namespace brumvale::engine {

/// Numbers the draw order of a subtree as a walk would that comes to each node after all its children, in
/// sibling order, and there hands the counter to the node's components in turn. It keeps a table, in that
/// walk's order, of the places where the numbers go (Component::ListSortingTargets), so that numbering a
/// large tree again is one write into each place. The table is made anew only below the nodes whose children
/// or numbering components have changed since, or whose components listed a target that has since been
/// forgotten (SortingTarget::Forget), so the numbers are always those of the whole walk, and none is written
/// into a target that has gone. One subtree is kept at a time: numbering another starts afresh.
class DrawOrderWalk : public System {
public:
    void Number(Node& root, int& counter);

    /// How many times Number has run: a change to the tree is numbered in the frame it is made.
    std::uint64_t passes() const { return _passes; }

private:
    friend class SortingTarget;

    /// So many places have been forgotten that the table is better made whole again.
    bool ForgottenMost() const;
    /// Finds the places in `_places` that were forgotten since the table was made.
    void FindStale();
    /// Whether one of the `count` places from `first` is stale.
    bool StaleAmong(int first, int count) const;
    /// Appends the places of the subtree to `_next`. The subtree's own were in `_places` from `kept` on, if
    /// `reuse` says that what the nodes below remember still holds.
    void Gather(Node& node, int kept, bool reuse);

    std::vector<SortingPlace> _places;
    std::vector<SortingPlace> _next;
    /// What has been forgotten since the table was made, and where the table holds it.
    std::vector<const std::int32_t*> _forgotten;
    std::vector<int> _stale;
    /// Where the numbers go that nothing mirrors.
    std::int32_t _spare = 0;
    Handle<Node> _root;
    std::uint64_t _passes = 0;
};

} // namespace brumvale::engine
