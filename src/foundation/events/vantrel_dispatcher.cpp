/*
 * Forwards static calls to one shared event dispatcher, which is made on first use.
 */
#include "foundation/events/vantrel_dispatcher.h"

namespace brumvale {
namespace {

std::unique_ptr<EventDispatcher> bus;

} // namespace

EventDispatcher& VantrelDispatcher::Dispatcher() {
    // Any call makes the bus when there is none, even a removal. After Kill the next call starts
    // an empty one, and references taken earlier dangle.
    if (!bus) {
        bus = std::make_unique<EventDispatcher>();
    }
    return *bus;
}

void VantrelDispatcher::addEventListener(std::string_view type, EventDispatcher::Listen listener,
                                         bool useCapture) {
    Dispatcher().addEventListener(type, std::move(listener), useCapture);
}

void VantrelDispatcher::removeEventListener(std::string_view type, const EventDispatcher::Listen& listener,
                                            bool useCapture) {
    Dispatcher().removeEventListener(type, listener, useCapture);
}

void VantrelDispatcher::dispatchEvent(FEvent& event) {
    Dispatcher().dispatchEvent(event);
}

void VantrelDispatcher::Kill() {
    bus.reset();
}

} // namespace brumvale
