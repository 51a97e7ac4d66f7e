#pragma once

#include "engine/core/delegate.h"
#include "foundation/events/f_event.h"

#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// Base of everything that raises string-typed events. The listeners of a type are called at once, in the
/// order they subscribed, from a snapshot; one whose owner is gone is skipped. What a listener throws
/// reaches the code that raised the event. A listener may destroy the dispatcher.
class EventDispatcher : public engine::Tracked {
public:
    /// `{this, &X::OnEvent}`, where the method takes `const FEvent&` or nothing.
    using Listen = engine::Delegate<FEvent&>;

    /// Adding the same listener twice makes it hear twice.
    void addEventListener(std::string_view type, Listen listener, bool useCapture = false);
    /// Removes the first entry that matches all three arguments, if any.
    void removeEventListener(std::string_view type, const Listen& listener, bool useCapture = false);
    void removeAllListeners();
    bool hasEventListener(std::string_view type) const;

    /// Returns whether anybody listened. An event without a target gets this dispatcher as its target.
    bool dispatchEvent(FEvent& event);
    bool dispatchEvent(FEvent&& event) { return dispatchEvent(event); }
    bool dispatchEvent(const std::unique_ptr<FEvent>& event) { return event && dispatchEvent(*event); }

private:
    struct Listener {
        std::string Type;
        Listen ListenerDelegate;
        bool UseCapture = false;
    };

    std::vector<Listener> _listeners;
};

} // namespace brumvale
