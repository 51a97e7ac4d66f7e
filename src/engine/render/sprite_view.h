#pragma once

#include "engine/render/drawable.h"

namespace brumvale::engine {

/// Shows a sprite in the world, with its pivot on the node.
class SpriteView : public Drawable {
public:
    explicit SpriteView(SpritePtr sprite = nullptr) : _sprite(std::move(sprite)) {}

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);

    /// Mirrors the picture about its pivot.
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip);

    /// From the sprite's own space to the world's.
    Affine SpriteToWorld() const;

    void OnCreate() override { NodeBoundsChanged(); }
    Rect WorldBounds() const override;
    void Draw(Batcher& batcher, const Affine& worldToTarget) const override;

private:
    SpritePtr _sprite;
    bool _flipX = false;
};

/// A shape, placed by its node and not drawn itself, that drawables can be confined to (Drawable::SetMask).
class SpriteMask : public Component {
public:
    explicit SpriteMask(SpritePtr sprite = nullptr) : _sprite(std::move(sprite)) {}

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

private:
    SpritePtr _sprite;
};

} // namespace brumvale::engine
