#pragma once

#include "artgen/pictures/flat/bitmap.h"
#include "artgen/pictures/language/node.h"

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
