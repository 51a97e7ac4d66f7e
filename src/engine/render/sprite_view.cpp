#include "engine/render/sprite_view.h"

#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace brumvale::engine {
namespace {

/// How far a wash greys the picture, and how much of its colour it then multiplies in.
constexpr float kWashGreying = 0.8f;
constexpr float kWashStrength = 0.48f;
/// The light that it adds on top, and how far that is from white toward the colour.
constexpr float kWashLight = 0.36f;
constexpr float kWashLightStrength = 0.5f;

Material Greying(Shader shader, float amount) {
    Material material(shader);
    material.SetFloat("_DesaturationValue", amount);
    return material;
}

} // namespace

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
    if (!_sprite) {
        return;
    }
    if (_washed) {
        DrawWashed(batcher, worldToTarget * SpriteToWorld());
    } else {
        batcher.DrawSprite(worldToTarget * SpriteToWorld(), *_sprite, color(), material().get());
    }
}

void SpriteView::DrawWashed(Batcher& batcher, const Affine& toTarget) const {
    static const Material kBase = Greying(Shader::Sprite, kWashGreying);
    static const Material kLight = Greying(Shader::Glow, 1.0f);
    const float alpha = color().a * (material() ? material()->tint().a : 1.0f);
    // What shows through a faded picture dilutes the hue, so that gets a purer colour and keeps its light.
    const auto ink = [&](float strength, float opacity) {
        Color mixed = Lerp(Color{}, color(), Lerp(1.0f, strength, alpha));
        mixed.a = opacity;
        return mixed;
    };
    batcher.DrawSprite(toTarget, *_sprite, ink(kWashStrength, alpha), &kBase);
    batcher.DrawSprite(toTarget, *_sprite, ink(kWashLightStrength, std::min(kWashLight, alpha)), &kLight);
}

} // namespace brumvale::engine
