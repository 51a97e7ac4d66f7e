#include "foundation/display/input_event_bridge.h"

#include "foundation/display/display_object.h"

namespace brumvale {

void InputEventBridge::UpdateSortingOrder(int& counter) {
    if (DisplayObject* object = dispObj.get()) {
        object->setSortingOrder(counter--);
    }
}

void InputEventBridge::ForeseeSortingOrder(int stage) const {
    if (stage == 0) {
        dispObj.Prefetch(0, DisplayObject::kSortingBytes);
    } else if (const DisplayObject* object = dispObj.get()) {
        object->ForeseeSortingOrder();
    }
}

} // namespace brumvale
