#pragma once

#include "engine/scene/scene.h"

#include <vector>

namespace brumvale::engine {

/// Numbers the draw order of a subtree as a walk would that comes to each node after all its children, in
/// sibling order, and there hands the counter to the node's components in turn. It keeps the order in which
/// that walk meets the components that number, and makes it anew only below the nodes whose children or
/// numbering components have changed since, so that numbering a large tree again costs one call a
/// numbering component rather than a visit to every node. The numbers are always those of the whole walk.
/// Each component is asked, some entries before it is numbered, to foresee what its numbering will follow
/// (Component::ForeseeSortingOrder), so that the loads of many overlap.
/// One subtree is kept at a time: numbering another starts afresh.
class DrawOrderWalk : public System {
public:
    void Number(Node& root, int& counter);

private:
    /// Appends the numbering components of the subtree to `_next`. The subtree's own were in `_order`
    /// from `kept` on, if `reuse` says that what the nodes below remember still holds.
    void Gather(Node& node, int kept, bool reuse);

    std::vector<Component*> _order;
    std::vector<Component*> _next;
    Handle<Node> _root;
};

} // namespace brumvale::engine
