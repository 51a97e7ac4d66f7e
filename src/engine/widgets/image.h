#pragma once

#include "engine/render/fwd.h"
#include "engine/widgets/graphic.h"

namespace brumvale::engine {

/// The way in which a partly filled image grows.
enum class FillDirection { Right, Left, Up, Down, Clockwise };

/// A sprite stretched over the widget's rectangle, nine-sliced if it has a border. It asks for the sprite's
/// size (or just the border's) and can shrink. Without a sprite it shows nothing.
class Image : public Graphic {
public:
    explicit Image(SpritePtr sprite = nullptr) : Graphic(true), _sprite(std::move(sprite)) {}
    /// A plain rectangle, for as long as it has no sprite.
    explicit Image(Color color) : Graphic(true), _plain(true) { SetColor(color); }

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { Change(_sprite, std::move(sprite)); }
    /// Fixes the widget's size to the sprite's.
    void SetNaturalSize();

    /// Fits the picture, centred, into the rectangle without distorting it.
    void SetKeepAspect(bool keep) { Change(_keepAspect, keep); }
    /// Scales the border of a nine-slice. A border that does not fit shrinks in any case, keeping its shape.
    void SetBorderScale(float scale) { Change(_borderScale, scale); }

    /// Shows only this share, 0..1, of the picture. Clockwise starts at the top and does not slice.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    float fillAmount() const { return _fillAmount; }
    void SetFillDirection(FillDirection direction) { _fillDirection = direction; }

    const MaterialPtr& material() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }

    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    void Draw(const DrawContext& context) override;

private:
    bool IsSliced() const;
    Vec2 NaturalSize() const;
    Rect PictureArea(const Rect& rect) const;
    Rect FilledPart(const Rect& area) const;

    SpritePtr _sprite;
    MaterialPtr _material;
    FillDirection _fillDirection = FillDirection::Right;
    float _fillAmount = 1.0f;
    float _borderScale = 1.0f;
    bool _keepAspect = false;
    bool _plain = false;
};

} // namespace brumvale::engine
