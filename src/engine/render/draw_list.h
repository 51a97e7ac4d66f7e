#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/render/pixels.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brumvale::engine {

/// What a Batcher recorded, in the order it was drawn. It keeps alive what it refers to.
struct DrawList {
    /// The work that a shape needs for each pixel; the less, the cheaper its shader.
    enum Need : unsigned { kBlending = 1, kTinting = 2, kDesaturating = 4 };

    struct Point {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied; a glow has colour but no alpha.
        Rgba color;
        float desaturation;
    };

    struct Mask {
        SpritePtr sprite;
        /// From target pixels to the sprite's own space.
        Affine fromTarget;
    };

    /// All that two shapes must have in common to be drawn by one call.
    struct State {
        /// Null for plain colour; for the atlas, any of its pages.
        TexturePtr texture;
        /// A copy of the material, when it has a shader of its own.
        std::shared_ptr<const Material> effect;
        std::optional<Rect> clip;
        std::optional<Mask> mask;
    };

    struct Shape {
        int state = 0;
        unsigned needs = 0;
        /// The atlas page that it reads, if any.
        Texture* page = nullptr;
        /// Shown so small that the half-size copy of its page looks better.
        bool shrunk = false;
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// In target pixels, clipped.
        Rect bounds;
    };

    Vec2 targetSize{0.0f};
    /// Where the world's origin lies, in whole target pixels: a picture kept from frame to frame is laid
    /// out around the world, so that a camera moving by whole pixels moves none of the field's shapes in it.
    Vec2 worldOrigin{0.0f};
    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
    std::vector<State> states;
    std::vector<Shape> shapes;
};

} // namespace brumvale::engine
