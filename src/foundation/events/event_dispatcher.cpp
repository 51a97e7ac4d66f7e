/*
 * Keeps one ordered list of listeners for string-typed events and calls those that match. Dispatch
 * copies the delegates out before the first call, so listeners may subscribe or unsubscribe
 * meanwhile. Entries whose delegate has become empty are passed over by lookups and swept out at
 * the next subscription.
 */
#include "foundation/events/event_dispatcher.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace brumvale {

void EventDispatcher::addEventListener(std::string_view type, Listen listener, bool useCapture) {
    // What is removed, here and below, dies only once the list is whole again: the destructor of something
    // that a listener captured may unsubscribe.
    const auto isOrphan = [](const Listener& each) { return !each.ListenerDelegate; };
    std::vector<Listener> orphans;
    std::ranges::copy_if(_listeners, std::back_inserter(orphans), isOrphan);
    std::erase_if(_listeners, isOrphan);
    _listeners.push_back({std::string(type), std::move(listener), useCapture});
}

void EventDispatcher::removeEventListener(std::string_view type, const Listen& listener, bool useCapture) {
    const auto found = std::ranges::find_if(_listeners, [&](const Listener& each) {
        return each.Type == type && each.ListenerDelegate == listener && each.UseCapture == useCapture;
    });
    if (found != _listeners.end()) {
        const Listener removed = std::move(*found);
        _listeners.erase(found);
    }
}

void EventDispatcher::removeAllListeners() {
    std::exchange(_listeners, {});
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(
        _listeners, [&](const Listener& each) { return each.Type == type && each.ListenerDelegate; });
}

bool EventDispatcher::dispatchEvent(FEvent& event) {
    if (!event.target()) {
        event.setTarget(this);
    }
    // A listener removed by an earlier one in this round is still in the copy, and one added now
    // waits for the next dispatch. Once the copy is made no member is touched, which lets a
    // listener destroy the dispatcher.
    std::vector<Listen> snapshot;
    for (const Listener& each : _listeners) {
        if (each.Type == event.type() && each.ListenerDelegate) {
            snapshot.push_back(each.ListenerDelegate);
        }
    }
    for (const Listen& listener : snapshot) {
        listener(event);
    }
    return !snapshot.empty();
}

} // namespace brumvale
