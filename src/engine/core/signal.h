#pragma once

#include "engine/core/delegate.h"
#include "engine/core/log.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace brumvale::engine {

/// A typed event. Listeners are called in the order they were added, from a snapshot: one added or removed
/// during a dispatch counts from the next. A listener whose owner is gone is skipped, one that throws is
/// logged, and the signal itself may be destroyed by a listener.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<Args...>;

    /// Adding the same listener twice makes it hear twice.
    void Add(Listener listener) {
        // Swept only before the list would grow, so that adding thousands takes no longer for each.
        if (_listeners.size() == _listeners.capacity()) {
            RemoveIf([](const Listener& each) { return !each; });
        }
        _listeners.push_back(std::move(listener));
    }

    /// Removes the latest addition of this listener, if any.
    void Remove(const Listener& listener) {
        const auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (found != _listeners.rend()) {
            const Listener removed = std::move(*found);
            _listeners.erase(std::next(found).base());
        }
    }

    void RemoveAllOf(const Tracked* owner) {
        RemoveIf([owner](const Listener& each) { return each.IsOwnedBy(owner); });
    }

    void Clear() { std::exchange(_listeners, {}); }

    bool Contains(const Listener& listener) const {
        return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
    }

    bool HasListeners() const {
        return std::any_of(_listeners.begin(), _listeners.end(),
                           [](const Listener& each) { return bool(each); });
    }

    void Emit(Args... args) const {
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot) {
            Guarded([&] { listener(args...); });
        }
    }

private:
    /// As in every removal, the listeners die only once the list is whole again: the destructor of something
    /// that one of them captured may use this signal.
    template <class Predicate>
    void RemoveIf(Predicate unwanted) {
        std::vector<Listener> removed;
        std::copy_if(_listeners.begin(), _listeners.end(), std::back_inserter(removed), unwanted);
        std::erase_if(_listeners, unwanted);
    }

    std::vector<Listener> _listeners;
};

} // namespace brumvale::engine
