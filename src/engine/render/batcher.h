#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/fwd.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace brumvale::engine {

/// A corner of a triangle. `uv` is (0, 0) at the texture's top left.
struct Vertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Color color;
};

/// What a shape is filled with. Without a texture it is plain colour; without a material, unchanged.
struct Brush {
    Texture* texture = nullptr;
    Color color;
    const Material* material = nullptr;
    /// The texture lets nothing through where the shape reads it.
    bool opaque = false;
};

/// Takes shapes back to front and gathers them into few draw calls. It only records, and needs no display.
/// Each shape comes with the map from its own space to the target's pixels, whose origin is the bottom left.
class Batcher {
public:
    /// The texture coordinates that show a whole texture upright.
    static constexpr Rect kWholeTexture{{0.0f, 1.0f}, {1.0f, 0.0f}};

    explicit Batcher(Vec2 targetSize) { Reset(targetSize); }

    /// Forgets what was drawn, keeping the memory.
    void Reset(Vec2 targetSize);
    Vec2 targetSize() const { return _list.targetSize; }
    /// In whole pixels of the target; (0, 0) until set.
    void SetWorldOrigin(Vec2 origin) { _list.worldOrigin = origin; }
    /// Until set again, the maps that shapes come with place them this much further from the target's
    /// origin than they are to be drawn: each point is brought back by it.
    void SetLift(Vec2 lift) { _lift = lift; }
    Vec2 lift() const { return _lift; }

    /// `uv.min` is read at `area.min` and `uv.max` at `area.max`.
    void DrawQuad(const Affine& toTarget, const Rect& area, const Rect& uv, const Brush& brush);
    /// Plain colour that runs in straight lines between these colours at the corners (min, min), (max, min),
    /// (min, max) and (max, max) of `area`, each times the brush's colour. The brush has no texture.
    void DrawShadedQuad(const Affine& toTarget, const Rect& area, const std::array<Color, 4>& corners,
                        const Brush& brush);
    /// With its pivot at the origin.
    void DrawSprite(const Affine& toTarget, const Sprite& sprite, Color color = {},
                    const Material* material = nullptr);
    /// Three indices a triangle; throws when one is out of range.
    void DrawTriangles(const Affine& toTarget, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Brush& brush);

    /// Until the matching PopClip, only what lies in this rectangle of target pixels (and in those pushed
    /// before it) is drawn.
    void PushClip(const Rect& clip);
    void PopClip();
    /// The whole target when nothing is pushed.
    const Rect& clip() const { return _clips.back(); }

    /// Until ClearMask, shapes show only as far as this sprite, placed so, covers them.
    void SetMask(const Affine& toTarget, const Sprite& mask);
    void ClearMask() { _mask.reset(); }

    const DrawList& list() const { return _list; }

private:
    /// A brush worked out for one shape.
    struct Ink {
        Color color;
        float desaturation = 0.0f;
        bool glows = false;
    };

    static Ink InkOf(const Brush& brush);
    Vec2 Place(const Affine& toTarget, Vec2 point) const { return toTarget.Apply(point) - _lift; }
    /// `corners` as DrawShadedQuad takes them, or null for the brush's colour alone.
    void AddQuad(const Affine& toTarget, const Rect& area, const Rect& uv, const Brush& brush,
                 const std::array<Color, 4>* corners);
    /// Premultiplied, as a point keeps it.
    static Rgba PointColor(Color color, const Ink& ink);
    DrawList::Shape BeginShape() const;
    /// Takes in the points and indices added since `shape` was begun, or drops them when none can be seen.
    void EndShape(DrawList::Shape shape, const Brush& brush, const Ink& ink);
    /// Keeps the shape, whose points have these bounds and need these of colour, unless none of it can be
    /// seen. Its points and indices are the caller's to store.
    bool TakeShape(DrawList::Shape shape, const Brush& brush, const Ink& ink, const Rect& bounds,
                   unsigned colorNeeds);
    int StateFor(const Brush& brush, bool clipped);

    DrawList _list;
    std::vector<Rect> _clips;
    std::optional<DrawList::Mask> _mask;
    Vec2 _lift{0.0f};
};

} // namespace brumvale::engine
