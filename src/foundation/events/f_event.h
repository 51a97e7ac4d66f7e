#pragma once

#include "engine/core/handle.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace brumvale {

class EventDispatcher;

/// Base of every string-typed event. Listeners get it by reference; one that wants to keep it clones it.
class FEvent {
public:
    /// The two flags are kept for the listeners to read; dispatch ignores them.
    explicit FEvent(std::string_view type, bool bubbles = false, bool cancelable = false);
    FEvent(const FEvent&) = default;
    FEvent& operator=(const FEvent&) = default;
    virtual ~FEvent() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    /// The dispatcher that first dispatched the event.
    EventDispatcher* target() const { return _target.get(); }
    void setTarget(EventDispatcher* target);
    /// Never set by dispatch.
    EventDispatcher* currentTarget() const { return _currentTarget.get(); }
    void setCurrentTarget(EventDispatcher* target);

    /// The event as its real class; throws when it is of another.
    template <class Event>
    const Event& As() const {
        return dynamic_cast<const Event&>(*this);
    }

    /// A copy without targets. An event class overrides it with `return CloneOf(*this);`.
    virtual std::unique_ptr<FEvent> clone() const;
    virtual std::string toString() const;
    static std::string formatToString(std::initializer_list<std::string_view> arguments);

protected:
    template <class Event>
    static std::unique_ptr<FEvent> CloneOf(const Event& event) {
        std::unique_ptr<FEvent> copy = std::make_unique<Event>(event);
        copy->_target = nullptr;
        copy->_currentTarget = nullptr;
        return copy;
    }

private:
    std::string _type;
    bool _bubbles;
    bool _cancelable;
    engine::Handle<EventDispatcher> _target;
    engine::Handle<EventDispatcher> _currentTarget;
};

} // namespace brumvale
