/*
 * Ties a node's bridge to a display object and lists that object's draw order for numbering,
 * paired with its sprite view's.
 */
#include "foundation/display/input_event_bridge.h"

#include "engine/render/sprite_view.h"
#include "engine/scene/sorting_target.h"
#include "foundation/display/display_object.h"

namespace brumvale {

void InputEventBridge::setDispObj(DisplayObject* object) {
    _dispObj = object;
    SortingTargetsChanged();
}

void InputEventBridge::ListSortingTargets(engine::SortingTargets& targets) const {
    if (DisplayObject* object = _dispObj.get()) {
        // Null until the object has had a sprite.
        engine::SpriteView* view = object->render().get();
        targets.Add(object->sortingTarget(), view ? &view->sortingTarget() : nullptr);
    }
}

} // namespace brumvale
