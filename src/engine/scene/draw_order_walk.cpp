#include "engine/scene/draw_order_walk.h"

#include "engine/core/prefetch.h"

#include <cstddef>

namespace brumvale::engine {
namespace {

/// The nodes and components lie scattered in memory, and a walk does little with each: asking for the ones
/// this far ahead lets their loads overlap rather than follow one another.
constexpr std::size_t kFetchAhead = 8;
/// What a component reads of itself when it numbers: its class's first fields begin past its base's.
constexpr std::size_t kComponentBytes = 128;
/// How many components lie between the stages in which one is asked to foresee its numbering, and between
/// the last of them and its numbering.
constexpr std::ptrdiff_t kStagesApart = 8;
/// How far ahead of its numbering a component is fetched: before its first stage.
constexpr std::ptrdiff_t kLead = kStagesApart * (Component::kSortingOrderStages + 1);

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
    // Each component is fetched, then asked in turn to foresee each stage of what it will follow, and at
    // last numbered, so that what one stage asks for has arrived by the next.
    const auto count = static_cast<std::ptrdiff_t>(_order.size());
    for (std::ptrdiff_t i = -kLead; i < count; ++i) {
        if (const std::ptrdiff_t ahead = i + kLead; ahead < count) {
            PrefetchBytes<kComponentBytes>(_order[static_cast<std::size_t>(ahead)]);
        }
        for (int stage = 0; stage < Component::kSortingOrderStages; ++stage) {
            const std::ptrdiff_t at = i + kStagesApart * (Component::kSortingOrderStages - stage);
            if (at >= 0 && at < count) {
                _order[static_cast<std::size_t>(at)]->ForeseeSortingOrder(stage);
            }
        }
        if (i >= 0) {
            _order[static_cast<std::size_t>(i)]->UpdateSortingOrder(counter);
        }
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
