#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace brumvale::engine {

/// An orthographic view of the world, centred on its node and always upright. Screen points are in pixels
/// from the bottom left.
class Camera : public Component {
public:
    /// The camera that the screen shows. A scene without one gets a new node "Main Camera" at (0, 0, -1000).
    static Camera& Main();
    void MakeMain();

    /// Half the height of the view in world units: the greater, the more is seen.
    float size() const { return _size; }
    /// Throws unless it is above 0.
    void SetSize(float halfHeight);

    Color background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// The part of the world that is on the screen.
    Rect View() const;
    float PixelsPerUnit() const;
    /// A distance of `units` along an axis that is `worldPerUnit` world units long, rounded to whole pixels
    /// of the screen: what moves by it changes the picture only in the frames in which it moves by a pixel.
    float RoundToPixels(float units, float worldPerUnit) const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    /// From the world to the pixels of a target of that size, with the world's origin on a whole pixel.
    Affine WorldToTarget(Vec2 targetSize) const;

    /// Paints the running drawables at and below `subject`, as they are now, over the background into
    /// `target`.
    void RenderOnce(Texture& target, const Node& subject) const;

private:
    float _size = 360.0f;
    Color _background = Color::Hex(0x000000);
};

} // namespace brumvale::engine
