#include "engine/scene/draw_order_walk.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace brumvale::engine {
namespace {

/// The nodes lie scattered in memory, and a walk does little with each: asking for the ones this far ahead
/// lets their loads overlap rather than follow one another.
constexpr std::size_t kFetchAhead = 8;
/// Past one forgotten place in this many, as when a whole farm has had its pictures loaded, listing
/// everything anew costs less than finding what to list.
constexpr std::size_t kForgottenForAll = 16;

} // namespace

void SortingTarget::Forget() {
    if (!std::exchange(_listed, false)) {
        return;
    }
    if (DrawOrderWalk* walk = Scene::Find<DrawOrderWalk>()) {
        walk->_forgotten.push_back(&_value);
    }
}

void DrawOrderWalk::Number(Node& root, int& counter) {
    const bool reuse = _root == &root && !root._walkArrived && !ForgottenMost();
    if (reuse) {
        FindStale();
    } else {
        // The table is made whole again from what the components list now.
        _forgotten.clear();
        _stale.clear();
    }
    if (!reuse || root._walkChanged || !_stale.empty()) {
        _next.clear();
        try {
            Gather(root, 0, reuse);
        } catch (...) {
            // The nodes gathered so far remember places in a table that was never kept.
            _root = nullptr;
            throw;
        }
        std::swap(_places, _next);
        _root = &root;
    }
    ++_passes;
    // A local counter, since a write through a place might otherwise be the caller's counter.
    int next = counter;
    for (const SortingPlace& place : _places) {
        *place.number = next;
        *place.mirror = next;
        --next;
    }
    counter = next;
}

bool DrawOrderWalk::ForgottenMost() const {
    return _forgotten.size() * kForgottenForAll > _places.size();
}

void DrawOrderWalk::FindStale() {
    _stale.clear();
    if (_forgotten.empty()) {
        return;
    }
    std::ranges::sort(_forgotten);
    const auto forgotten = [this](const std::int32_t* place) {
        return std::ranges::binary_search(_forgotten, place);
    };
    for (std::size_t i = 0; i < _places.size(); ++i) {
        if (forgotten(_places[i].number) || forgotten(_places[i].mirror)) {
            _stale.push_back(static_cast<int>(i));
        }
    }
    _forgotten.clear();
}

bool DrawOrderWalk::StaleAmong(int first, int count) const {
    const auto stale = std::ranges::lower_bound(_stale, first);
    return stale != _stale.end() && *stale < first + count;
}

void DrawOrderWalk::Gather(Node& node, int kept, bool reuse) {
    const auto start = static_cast<int>(_next.size());
    if (reuse && !node._walkChanged && !StaleAmong(kept, node._walkCount)) {
        const auto first = _places.begin() + kept;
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
            const std::size_t before = _next.size();
            SortingTargets targets(_next, _spare);
            if (!Guarded([&] { component->ListSortingTargets(targets); })) {
                // A component that cannot say where its numbers go gives none.
                _next.resize(before);
            }
        }
    }
    node._walkCount = static_cast<int>(_next.size()) - start;
    node._walkChanged = false;
    node._walkArrived = false;
}

} // namespace brumvale::engine
