#include "engine/render/sprite_view.h"

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace brumvale::engine {

void SpriteView::SetSprite(SpritePtr sprite) {
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        NodeBoundsChanged();
    }
}

void SpriteView::SetFlipX(bool flip) {
    if (std::exchange(_flipX, flip) != flip) {
        NodeBoundsChanged();
    }
}

Affine SpriteView::SpriteToWorld() const {
    Affine toWorld = node().ToWorld();
    if (_flipX) {
        toWorld.xAxis = -toWorld.xAxis;
    }
    return toWorld;
}

Rect SpriteView::WorldBounds() const {
    return _sprite ? SpriteToWorld().Apply(_sprite->trimmedBounds()) : Rect{};
}

void SpriteView::Draw(Batcher& batcher, const Affine& worldToTarget) const {
    if (_sprite) {
        batcher.DrawSprite(worldToTarget * SpriteToWorld(), *_sprite, color(), material().get());
    }
}

} // namespace brumvale::engine
