#include "fieldview/objects/field_object_night_lights.h"

#include "engine/core/log.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/node.h"

#include <ranges>

namespace brumvale {

void FieldObjectNightLights::TakeSortingOrders(int& sortingIndex) {
    for (const auto& renderer : _renderers | std::views::reverse) {
        if (renderer) {
            renderer->SetSortOrder(sortingIndex--);
        } else {
            const engine::Node* parent = node().parent();
            engine::LogWarning("Empty renderer in lights array: {}", parent ? parent->name() : "unknown");
        }
    }
}

} // namespace brumvale
