/*
 * Records one event subscription and compares it with another at two levels of strictness, field
 * by field and without changing anything.
 */
#pragma once

#include "foundation/events/event_dispatcher.h"

namespace brumvale {

/// A note of one subscription to a dispatcher.
struct EventListenerVO {
    engine::Handle<EventDispatcher> target;
    std::string eventType;
    EventDispatcher::Listen listener;
    bool useCapture = false;
    int priority = 0;
    bool useWeakReference = false;

    // Ignores priority and weak reference, so notes that differ only in priority, say 0 and 5,
    // match here.
    bool compare(const EventDispatcher* otherTarget, std::string_view otherType,
                 const EventDispatcher::Listen& otherListener, bool otherUseCapture) const {
        return target == otherTarget && eventType == otherType && listener == otherListener &&
               useCapture == otherUseCapture;
    }

    // Adds the two settings that compare leaves out, so the same notes with priorities 0 and 5
    // differ here.
    bool compareTotal(const EventDispatcher* otherTarget, std::string_view otherType,
                      const EventDispatcher::Listen& otherListener, bool otherUseCapture, int otherPriority,
                      bool otherUseWeakReference) const {
        return compare(otherTarget, otherType, otherListener, otherUseCapture) && priority == otherPriority &&
               useWeakReference == otherUseWeakReference;
    }
};

} // namespace brumvale
