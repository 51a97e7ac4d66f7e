/*
 * Answers whether a relay takes a gesture by asking the signals of that gesture for listeners at
 * the moment of the call.
 */
#include "engine/input/pointer_relay.h"

namespace brumvale::engine {

bool PointerRelay::Takes(Gesture gesture) const {
    switch (gesture) {
    case Gesture::Press:
        return Pressed.HasListeners() || Released.HasListeners();
    case Gesture::Click:
        return Clicked.HasListeners();
    case Gesture::Drag:
        return DragBegan.HasListeners() || Dragged.HasListeners() || DragEnded.HasListeners();
    case Gesture::Drop:
        return Dropped.HasListeners();
    case Gesture::Hover:
        return Entered.HasListeners() || Exited.HasListeners();
    // There is no wheel signal, so the wheel passes on to handlers further up.
    case Gesture::Wheel:
        break;
    }
    return false;
}

} // namespace brumvale::engine
