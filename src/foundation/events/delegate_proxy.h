#pragma once

#include "engine/core/signal.h"

namespace brumvale {

/// An event whose owner can drop every subscription without knowing the event's type.
class IDelegateProxy {
public:
    virtual ~IDelegateProxy() = default;
    virtual void RemoveAll() = 0;
};

/// One typed event that its owner lends to others to subscribe to. Main thread only.
template <class T>
class DelegateProxy : public IDelegateProxy {
public:
    void Invoke(T argument) const { Event.Emit(argument); }
    void RemoveAll() override { Event.Clear(); }

    engine::Signal<T> Event;
};

} // namespace brumvale
