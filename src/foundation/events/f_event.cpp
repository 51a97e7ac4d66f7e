/*
 * Holds what a string-typed event carries and gives it a copy and a text form.
 */
#include "foundation/events/f_event.h"

#include "foundation/events/event_dispatcher.h"

namespace brumvale {

FEvent::FEvent(std::string_view type, bool bubbles, bool cancelable)
    : _type(type), _bubbles(bubbles), _cancelable(cancelable) {}

void FEvent::setTarget(EventDispatcher* target) {
    _target = target;
}

void FEvent::setCurrentTarget(EventDispatcher* target) {
    _currentTarget = target;
}

std::unique_ptr<FEvent> FEvent::clone() const {
    // CloneOf builds the class it is handed, so a subclass that does not override this is cut down
    // to a plain FEvent.
    return CloneOf(*this);
}

std::string FEvent::toString() const {
    return formatToString({"FEvent", "type", "bubbles", "cancelable", "eventPhase"});
}

std::string FEvent::formatToString(std::initializer_list<std::string_view> arguments) {
    std::string text = "[FEvent ";
    // Only the given names are joined, not the values behind them.
    for (const std::string_view argument : arguments) {
        text += ' ';
        text += argument;
    }
    return text + "]";
}

} // namespace brumvale
