#pragma once

#include "artgen/pictures/flat/bitmap.h"
#include "artgen/pictures/language/node.h"

#include <array>
#include <optional>

namespace brumvale::artgen {

/// How a sprite's pixels are placed, as the sprite index states it: logical pixels from the bottom left.
struct SpriteLayout {
    float scale = 2;
    glm::vec2 size{0};
    glm::vec2 offset{0};
    glm::vec2 pivot{0.5f};
    /// Left, bottom, right, top; all 0 unless the sprite is nine-sliced.
    glm::vec4 border{0};
    bool opaque = false;
    /// No pixel inside the border lets anything through.
    bool opaqueCentre = false;
    /// When the opaque centre is one colour, or shades evenly from side to side, its colours at its corners:
    /// bottom left, bottom right, top left, top right. The game then draws it without reading the picture.
    std::optional<std::array<glm::vec3, 4>> centreColours;
};

/// A finished, trimmed picture.
struct Sprite {
    std::string path;
    /// The family of pages that it is packed into.
    std::string atlas;
    SpriteLayout layout;
    Bitmap bitmap;
    /// Differs whenever the pixels may.
    std::uint64_t version = 0;
};

/// Draws a `picture` or an `object`. An object also gives sprites for its moving parts and night lights.
std::vector<Sprite> DrawSprites(const Node& picture);

} // namespace brumvale::artgen
