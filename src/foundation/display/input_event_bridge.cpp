#include "foundation/display/input_event_bridge.h"

#include "foundation/display/display_object.h"

namespace brumvale {

void InputEventBridge::UpdateSortingOrder(int& counter) {
    if (DisplayObject* object = dispObj.get()) {
        object->setSortingOrder(counter--);
    }
}

} // namespace brumvale
