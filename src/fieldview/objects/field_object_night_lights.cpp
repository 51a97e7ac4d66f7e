/*
 * Reports the light sprites for sorting by walking the stored back-to-front list in reverse.
 */
#include "fieldview/objects/field_object_night_lights.h"

#include "engine/core/log.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/node.h"

namespace brumvale {

void FieldObjectNightLights::ListLightTargets(engine::SortingTargets& targets) const {
    for (auto last = _renderers.rbegin(); last != _renderers.rend(); ++last) {
        if (engine::SpriteView* renderer = last->get()) {
            targets.Add(renderer->sortingTarget());
        } else {
            const engine::Node* parent = node().parent();
            // A light that has gone takes no number. The warning names the parent, which tells
            // more than the node of the lights itself.
            engine::LogWarning("Empty renderer in lights array: {}", parent ? parent->name() : "unknown");
        }
    }
}

} // namespace brumvale
