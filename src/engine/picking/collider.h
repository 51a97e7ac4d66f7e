#pragma once

#include "engine/render/fwd.h"
#include "engine/render/spatial_index.h"

#include <vector>

namespace brumvale::engine {

/// A shape on a node that Picking finds while it is running.
class Collider : public Spatial {
public:
    virtual bool Contains(Vec2 worldPoint) const = 0;

    /// A mark for the game's own use; triggers are found like any other collider.
    bool trigger() const { return _trigger; }
    void SetTrigger(bool trigger) { _trigger = trigger; }

private:
    SpatialIndex& Index() const override;

    bool _trigger = false;
};

/// The outline of a picture, taken from its alpha; faint parts such as shadows do not count.
class SpriteCollider : public Collider {
public:
    /// Without a sprite of its own it follows whatever the node's SpriteView shows, even a disabled one.
    explicit SpriteCollider(SpritePtr sprite = nullptr) : _sprite(std::move(sprite)) {}

    Rect WorldBounds() const override;
    bool Contains(Vec2 worldPoint) const override;

private:
    /// The sprite, which may be null, and the map from its space to the world's.
    std::pair<const Sprite*, Affine> Placed() const;

    SpritePtr _sprite;
};

/// A closed polygon in its node's space, convex or not.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : _points(std::move(points)) {}
    explicit PolygonCollider(const Rect& box);

    const std::vector<Vec2>& points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

    Rect WorldBounds() const override;
    bool Contains(Vec2 worldPoint) const override;

private:
    std::vector<Vec2> _points;
};

} // namespace brumvale::engine
