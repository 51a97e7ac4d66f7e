/*
 * Gives drawables their place in the draw order, with ties between components settled by age.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_view.h"

#include <array>
#include <cmath>

namespace brumvale::engine {
namespace {

// Stands in the order of SortLayer's values, since names and layers are converted by position.
constexpr std::array<std::string_view, 5> kLayerNames{"Background", "Terrain", "Default", "Effects", "Hud"};

} // namespace

SortLayer SortLayerNamed(std::string_view name) {
    const auto found = std::ranges::find(kLayerNames, name);
    return found == kLayerNames.end() ? SortLayer::Default
                                      : static_cast<SortLayer>(found - kLayerNames.begin());
}

std::string_view NameOf(SortLayer layer) {
    return kLayerNames.at(static_cast<size_t>(layer));
}

// False for a component against itself, as sorting requires.
bool IsOlder(const Component& a, const Component& b) {
    if (&a.node() != &b.node()) {
        return a.node().id() < b.node().id();
    }
    const auto placeOf = [](const Component& component) {
        return std::ranges::find(component.node().components(), &component, &std::unique_ptr<Component>::get);
    };
    return placeOf(a) < placeOf(b);
}

DrawOrder Drawable::drawOrder() const {
    const float z = node().worldPosition().z;
    // A greater z is drawn earlier: 5 gives -5, which sorts before the -1 of z 1. NaN compares as
    // unordered with everything and would break the sort, so it counts as 0.
    return {_sortLayer, _sortOrder.value(), std::isnan(z) ? 0.0f : -z, node().id()};
}

void Drawable::SetMask(const SpriteMask* mask) {
    _mask = mask;
}

SpatialIndex& Drawable::Index() const {
    return Renderer::Get()._drawables;
}

} // namespace brumvale::engine
