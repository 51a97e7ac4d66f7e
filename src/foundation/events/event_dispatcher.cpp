#include "foundation/events/event_dispatcher.h"

#include <algorithm>

namespace brumvale {

void EventDispatcher::addEventListener(std::string_view type, Listen listener, bool useCapture) {
    std::erase_if(_listeners, [](const Listener& each) { return !each.ListenerDelegate; });
    _listeners.push_back({std::string(type), std::move(listener), useCapture});
}

void EventDispatcher::removeEventListener(std::string_view type, const Listen& listener, bool useCapture) {
    const auto found = std::ranges::find_if(_listeners, [&](const Listener& each) {
        return each.Type == type && each.ListenerDelegate == listener && each.UseCapture == useCapture;
    });
    if (found != _listeners.end()) {
        _listeners.erase(found);
    }
}

void EventDispatcher::removeAllListeners() {
    _listeners.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(
        _listeners, [&](const Listener& each) { return each.Type == type && each.ListenerDelegate; });
}

bool EventDispatcher::dispatchEvent(FEvent& event) {
    if (!event.target()) {
        event.setTarget(this);
    }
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
