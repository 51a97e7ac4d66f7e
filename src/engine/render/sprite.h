#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale::engine {

/// The rim of a nine-slice picture that is not stretched, in logical pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool operator==(const SpriteBorder&) const = default;
};

/// A part of a texture with a logical size and a pivot. It never changes once made. Its own space is in
/// logical pixels, with the origin at the pivot and y up.
class Sprite {
public:
    struct Layout {
        /// The trimmed picture in texture pixels; `min` is its top-left corner.
        Rect source;
        /// Texture pixels to one logical pixel.
        float scale = 1.0f;
        /// Untrimmed.
        Vec2 size{0.0f};
        /// From the untrimmed bottom-left corner to the trimmed one.
        Vec2 offset{0.0f};
        /// In 0..1 of `size`, from the bottom left.
        Vec2 pivot{0.5f};
        SpriteBorder border;
        /// No pixel lets anything through.
        bool opaque = false;
        /// No pixel inside the border lets anything through.
        bool opaqueCentre = false;
        /// An opaque centre that is one colour or shades evenly has these colours at the corners of its
        /// texture coordinates, in the order (min, min), (max, min), (min, max), (max, max), and can be drawn
        /// as plain colour.
        std::optional<std::array<Color, 4>> centreColors;
    };

    /// The packaged sprite of that path (no extension, any case, '/' or '\'); null when there is none.
    static SpritePtr Find(std::string_view path);
    /// The paths of the packaged sprites that begin so, in lower case and sorted.
    static std::vector<std::string> List(std::string_view prefix);
    /// The whole texture; null for a null texture.
    static SpritePtr FromTexture(TexturePtr texture, Vec2 pivot = Vec2(0.5f), float scale = 1.0f);

    Sprite(std::string name, TexturePtr texture, const Layout& layout);

    SpritePtr WithPivot(Vec2 pivot) const;

    const std::string& name() const { return _name; }
    const TexturePtr& texture() const { return _texture; }
    const Layout& layout() const { return _layout; }
    Vec2 size() const { return _layout.size; }
    float width() const { return _layout.size.x; }
    float height() const { return _layout.size.y; }
    Vec2 pivot() const { return _layout.pivot; }
    const SpriteBorder& border() const { return _layout.border; }
    bool opaque() const { return _layout.opaque; }
    bool opaqueCentre() const { return _layout.opaque || _layout.opaqueCentre; }
    const std::optional<std::array<Color, 4>>& centreColors() const { return _layout.centreColors; }

    /// The untrimmed picture in the sprite's own space.
    Rect bounds() const { return Rect::FromCorner(-_layout.pivot * _layout.size, _layout.size); }
    /// The part of `bounds` that is drawn.
    const Rect& trimmedBounds() const { return _trimmedBounds; }
    /// Texture coordinates of the trimmed picture: `min` at its bottom left, `max` at its top right.
    const Rect& uv() const { return _uv; }

    /// Whether a point of the sprite's own space lies inside the picture's outline.
    bool Covers(Vec2 point) const;

private:
    std::string _name;
    TexturePtr _texture;
    Layout _layout;
    Rect _trimmedBounds;
    Rect _uv;
};

} // namespace brumvale::engine
