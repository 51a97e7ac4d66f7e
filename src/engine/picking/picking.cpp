/*
 * Turns a point into the colliders under it, front first. The index narrows the search, Contains
 * decides, and OrderOf ranks what is left; AlongRay only maps the pixel to the world first.
 */
#include "engine/picking/picking.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace brumvale::engine {
namespace {

DrawOrder OrderOf(const Node& node) {
    const Drawable* drawable = node.GetBelow<Drawable>(Search::ActiveOnly);
    return drawable ? drawable->drawOrder() : DrawOrder{.node = node.id()};
}

} // namespace

std::vector<Hit> Picking::AtPoint(Vec2 worldPoint, size_t limit) {
    std::vector<Spatial*> near;
    Scene::Get<Picking>()._colliders.Find(Rect::FromCenter(worldPoint, Vec2(1.0f)), near);

    std::vector<Ordered<Collider>> under;
    for (Spatial* each : near) {
        // The cast is unchecked: only Collider::Index hands out this index, so whatever is in it
        // must be a Collider.
        auto* collider = static_cast<Collider*>(each);
        if (collider->Contains(worldPoint)) {
            under.push_back({OrderOf(collider->node()), collider});
        }
    }
    // Sorting through reverse iterators puts the highest draw order first.
    std::sort(under.rbegin(), under.rend());

    std::vector<Hit> hits;
    for (size_t i = 0; i < std::min(under.size(), limit); ++i) {
        hits.push_back({under[i].component, worldPoint});
    }
    return hits;
}

std::vector<Hit> Picking::AlongRay(Vec2 screenPoint, size_t limit) {
    return AtPoint(Camera::Main().ScreenToWorld(screenPoint), limit);
}

} // namespace brumvale::engine
