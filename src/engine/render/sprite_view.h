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

    /// A colour normally multiplies the picture, so that a pure green turns all that is red black. As a wash
    /// it shifts the picture toward its hue and keeps the light and shade, whatever the material's own tint.
    bool washed() const { return _washed; }
    void SetWashed(bool washed) { _washed = washed; }

    /// From the sprite's own space to the world's.
    Affine SpriteToWorld() const;

    void OnCreate() override { NodeBoundsChanged(); }
    Rect WorldBounds() const override;
    void Draw(Batcher& batcher, const Affine& worldToTarget) const override;

private:
    void DrawWashed(Batcher& batcher, const Affine& toTarget) const;

    SpritePtr _sprite;
    bool _flipX = false;
    bool _washed = false;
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
