#pragma once

#include "foundation/events/event_dispatcher.h"
#include "foundation/events/vantrel_event.h"

namespace brumvale {

/// The global event bus, for parts of the game that do not hold each other. It lasts for one game session.
class VantrelDispatcher {
public:
    static EventDispatcher& Dispatcher();

    static void addEventListener(std::string_view type, EventDispatcher::Listen listener,
                                 bool useCapture = false);
    static void removeEventListener(std::string_view type, const EventDispatcher::Listen& listener,
                                    bool useCapture = false);
    static void dispatchEvent(FEvent& event);
    static void dispatchEvent(FEvent&& event) { dispatchEvent(event); }

    /// Drops the bus with all its subscriptions; whoever outlives the session must subscribe again.
    static void Kill();
};

} // namespace brumvale
