#include "fieldview/objects/field_object_night_lights.h"

#include "engine/core/log.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/node.h"

namespace brumvale {

void FieldObjectNightLights::TakeSortingOrders(int& sortingIndex) {
    for (auto last = _renderers.rbegin(); last != _renderers.rend(); ++last) {
        const auto& renderer = *last;
        if (renderer) {
            renderer->SetSortOrder(sortingIndex--);
        } else {
            const engine::Node* parent = node().parent();
            engine::LogWarning("Empty renderer in lights array: {}", parent ? parent->name() : "unknown");
        }
    }
}

} // namespace brumvale
