#include "engine/scene/draw_order_walk.h"

#include <cstddef>

namespace brumvale::engine {
namespace {

/// The nodes and components lie scattered in memory, and a walk does little with each: asking for the ones
/// this far ahead lets their loads overlap rather than follow one another.
constexpr std::size_t kFetchAhead = 8;
constexpr std::size_t kCacheLine = 64;

} // namespace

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
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kFetchAhead < count) {
            // A component's own fields begin past its base's, on its second line.
            const auto* ahead = reinterpret_cast<const char*>(_order[i + kFetchAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + kCacheLine);
        }
        _order[i]->UpdateSortingOrder(counter);
    }
}

void DrawOrderWalk::Gather(Node& node, int kept, bool reuse) {
    const auto start = static_cast<int>(_next.size());
    if (reuse && !node._walkChanged) {
        const auto first = _order.begin() + kept;
        _next.insert(_next.end(), first, first + node._walkCount);
        return;
    }
    const ChildList& children = node._children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + kFetchAhead < children.size()) {
            __builtin_prefetch(&children[i + kFetchAhead]->_walkOffset);
        }
        Node* child = children[i];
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
