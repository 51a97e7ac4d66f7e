/*
 * Gives each kind of collider its bounding rectangle and its exact point test. Index puts
 * colliders in the one SpatialIndex that Picking searches before it asks Contains. Contains
 * carries the world point back into the shape's own space, while WorldBounds carries the shape's
 * box out to the world.
 */
#include "engine/picking/collider.h"

#include "engine/picking/picking.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"

#include <glm/common.hpp>

namespace brumvale::engine {

SpatialIndex& Collider::Index() const {
    return Scene::Get<Picking>()._colliders;
}

std::pair<const Sprite*, Affine> SpriteCollider::Placed() const {
    // The node's view is asked only when the collider has no sprite of its own.
    const SpriteView* view = _sprite ? nullptr : node().Get<SpriteView>();
    if (view) {
        return {view->sprite().get(), view->SpriteToWorld()};
    }
    return {_sprite.get(), node().ToWorld()};
}

Rect SpriteCollider::WorldBounds() const {
    const auto [sprite, toWorld] = Placed();
    return sprite ? toWorld.Apply(sprite->trimmedBounds()) : Rect{};
}

bool SpriteCollider::Contains(Vec2 worldPoint) const {
    const auto [sprite, toWorld] = Placed();
    return sprite && sprite->Covers(toWorld.Inverse().Apply(worldPoint));
}

PolygonCollider::PolygonCollider(const Rect& box)
    : _points{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}} {}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    // BoundsChanged comes last, since WorldBounds reads the points.
    _points = std::move(points);
    BoundsChanged();
}

Rect PolygonCollider::WorldBounds() const {
    if (_points.empty()) {
        return {};
    }
    Rect box{_points.front(), _points.front()};
    for (const Vec2 point : _points) {
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return node().ToWorld().Apply(box);
}

bool PolygonCollider::Contains(Vec2 worldPoint) const {
    // A point is inside when a line from it to the right crosses an odd number of edges.
    const Vec2 point = node().ToWorld().Inverse().Apply(worldPoint);
    bool inside = false;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 a = _points[i];
        const Vec2 b = _points[(i + 1) % _points.size()];
        // Counting an end at the point's own height as below makes a shared corner count once and
        // skips level edges, which would divide by zero. In a square from (0, 0) to (4, 4), the
        // point (1, 2) crosses only the edge at x = 4, so it is inside.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace brumvale::engine
