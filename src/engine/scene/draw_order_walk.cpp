#include "engine/scene/draw_order_walk.h"

namespace brumvale::engine {

void DrawOrderWalk::Number(Node& root, int& counter) {
    const bool reuse = _root == &root && !root._walkArrived;
    if (!reuse || root._walkChanged) {
        _next.clear();
        try {
            Gather(root, 0, reuse);
        } catch (...) {
            // The nodes gathered so far remember places in an order that was never kept.
            _root = nullptr;
            throw;
        }
        std::swap(_order, _next);
        _root = &root;
    }
    for (Component* component : _order) {
        component->UpdateSortingOrder(counter);
    }
}

void DrawOrderWalk::Gather(Node& node, int kept, bool reuse) {
    const auto start = static_cast<int>(_next.size());
    if (reuse && !node._walkChanged) {
        const auto first = _order.begin() + kept;
        _next.insert(_next.end(), first, first + node._walkCount);
        return;
    }
    for (Node* child : node._children) {
        const auto childStart = static_cast<int>(_next.size());
        Gather(*child, kept + child->_walkOffset, reuse && !child->_walkArrived);
        child->_walkOffset = childStart - start;
    }
    for (const auto& component : node._components) {
        if (component->_numbers) {
            _next.push_back(component.get());
        }
    }
    node._walkCount = static_cast<int>(_next.size()) - start;
    node._walkChanged = false;
    node._walkArrived = false;
}

} // namespace brumvale::engine
