/*
 * Computes the colours of surface patterns from nothing but a material and a point on the surface.
 * A pattern finds where the point falls within its repeat and usually turns that into a tone for
 * the material's colour. Random variation comes from generators seeded by cell, so no state is
 * kept and points may be asked for in any order. The same noise also roughens turned shapes.
 */
#include "artgen/pictures/solid/patterns.h"

#include <map>

#include "artgen/pictures/language/functions.h"

namespace brumvale::artgen {
namespace {

using glm::vec2;

/// A fixed random value from -1 to 1 for each whole-numbered cell.
float Jitter(vec2 cell) {
    // The conversion cuts towards zero, so callers pass floored values; otherwise -0.5 and 0.5
    // would share cell 0. The long long factors keep the products from overflowing.
    const glm::ivec2 whole(cell);
    return Random(static_cast<std::uint64_t>(whole.x * 7919LL + whole.y * 104729LL)).Between(-1, 1);
}

/// A point within a bond of blocks whose every second row is shifted by half a block.
struct Block {
    Block(vec2 point, vec2 size) {
        point /= size;
        // Row 1 moves by half a block, row 2 by a whole one, which puts its joints back in line
        // with row 0. For bricks of 0.22 by 0.11 the point (0.165, 0.165) becomes (0.75, 1.5),
        // then (1.25, 1.5): cell (1, 1), a quarter across and half up.
        point.x += std::floor(point.y) / 2;
        jitter = Jitter(glm::floor(point));
        inside = glm::fract(point);
    }

    /// From 0 to 1 across the block and up it.
    vec2 inside;
    float jitter;
};

Color Planks(const Material& material, vec2 point) {
    const float across = point.x / 0.15f;
    const float grain = 0.04f * Noise({across * 4, point.y * 3}) + 0.05f * Jitter({std::floor(across), 0});
    return Shade(material.color, glm::fract(across) < 0.13f ? -0.25f : grain);
}

Color Siding(const Material& material, vec2 point) {
    const float up = glm::fract(point.y / 0.13f);
    return Shade(material.color, up > 0.82f ? -0.15f : 0.06f - up * 0.07f);
}

Color Logs(const Material& material, vec2 point) {
    const float up = glm::fract(point.y / 0.16f) - 0.6f;
    return Shade(material.color, 0.12f - up * up * 1.5f + 0.05f * Noise(point * vec2(3, 25)));
}

Color Bricks(const Material& material, vec2 point) {
    const Block brick(point, {0.22f, 0.11f});
    // Mortar lies along two edges only, since the next block supplies the others. The shares
    // differ so that the widths nearly match: 0.08 * 0.22 is about 0.018 and 0.17 * 0.11 about
    // 0.019.
    const bool mortar = brick.inside.x < 0.08f || brick.inside.y < 0.17f;
    return Shade(material.color, mortar ? 0.3f : brick.jitter * 0.09f - 0.02f);
}

Color Stones(const Material& material, vec2 point) {
    const Block stone(point + 0.015f * Noise(point * 7.0f), {0.28f, 0.17f});
    const vec2 fromMiddle = glm::abs(stone.inside - 0.5f) * 2.0f;
    // The two powers draw a box with rounded corners: (0.9, 0) lies in the stone, as 0.43 is below
    // 0.65, while (0.9, 0.9) gives 1.02 and falls in the joint.
    const bool joint = std::pow(fromMiddle.x, 8.0f) + std::pow(fromMiddle.y, 5.0f) > 0.65f;
    return Shade(material.color, joint ? -0.2f : stone.jitter * 0.09f + (stone.inside.y - 0.4f) * 0.12f);
}

Color Paving(const Material& material, vec2 point) {
    const Block slab(point, {0.3f, 0.25f});
    return Shade(material.color,
                 slab.inside.x < 0.08f || slab.inside.y < 0.1f ? -0.12f : slab.jitter * 0.05f);
}

/// Round-ended tiles, each row shading the one below it.
Color Tiles(const Material& material, vec2 point) {
    const Block tile(point, {0.19f, 0.17f});
    const float across = std::abs(tile.inside.x - 0.5f) * 2;
    // The rim rises from 0 in the middle to 0.5 at the sides, so the dark part ends at 0.1 and 0.6
    // of the height and leaves a round lower end.
    const float aboveRim = tile.inside.y - 0.5f * across * across * across;
    if (aboveRim < 0.1f) {
        return Shade(material.color, -0.26f);
    }
    return Shade(material.color, 0.15f - aboveRim * 0.27f + tile.jitter * 0.06f);
}

Color Shingles(const Material& material, vec2 point) {
    const Block shingle(point, {0.24f, 0.16f});
    const bool gap = shingle.inside.x < 0.07f || shingle.inside.y > 0.85f;
    return Shade(material.color, gap ? -0.22f : 0.1f - shingle.inside.y * 0.14f + shingle.jitter * 0.07f);
}

Color Ribs(const Material& material, vec2 point) {
    const float across = glm::fract(point.x / 0.2f);
    return Shade(material.color, across < 0.14f  ? 0.22f
                                 : across < 0.3f ? -0.18f
                                                 : 0.02f * Noise(point * 3.0f));
}

Color Thatch(const Material& material, vec2 point) {
    // The noise depends on x alone and shifts each row's edge by up to 0.036, which makes it
    // ragged.
    const float row = glm::fract(point.y / 0.3f + 0.12f * Noise({point.x * 22, 0}));
    return Shade(material.color, 0.12f * Noise(point * vec2(40, 4)) + 0.1f - row * row * 0.3f);
}

Color Speckles(const Material& material, vec2 point) {
    return Shade(material.color, 0.05f * Noise(point * 3.0f) + 0.06f * Noise(point * 19.0f));
}

Color Stripes(const Material& material, vec2 point) {
    return glm::fract(point.x / 0.3f) < 0.5f ? material.color : material.color2;
}

Color Bands(const Material& material, vec2 point) {
    return Stripes(material, {point.y, point.x});
}

Color Glass(const Material& material, vec2 point) {
    const float streak = glm::fract((point.x - point.y * 0.8f) / 0.42f);
    return Shade(material.color, streak < 0.2f || (streak > 0.3f && streak < 0.36f) ? 0.42f : 0);
}

Color Ripples(const Material& material, vec2 point) {
    const float wave = Noise(point * vec2(7, 7));
    return Shade(material.color, std::abs(wave) < 0.07f ? 0.4f : wave * 0.08f);
}

} // namespace

float Noise(vec2 point) {
    const vec2 cell = glm::floor(point);
    // Smoothstep levels off at both ends, so the slope shows no break between cells. At whole
    // coordinates the result is exactly that cell's jitter, and blending values from -1 to 1 stays
    // in that range.
    const vec2 blend = glm::smoothstep(0.0f, 1.0f, point - cell);
    return glm::mix(glm::mix(Jitter(cell), Jitter(cell + vec2(1, 0)), blend.x),
                    glm::mix(Jitter(cell + vec2(0, 1)), Jitter(cell + vec2(1, 1)), blend.x), blend.y);
}

SurfacePattern FindPattern(const std::string& name) {
    static const std::map<std::string, SurfacePattern> kPatterns{
        {"plain", nullptr},     {"planks", Planks}, {"siding", Siding}, {"logs", Logs},
        {"bricks", Bricks},     {"stones", Stones}, {"paving", Paving}, {"tiles", Tiles},
        {"shingles", Shingles}, {"ribs", Ribs},     {"thatch", Thatch}, {"speckles", Speckles},
        {"stripes", Stripes},   {"bands", Bands},   {"glass", Glass},   {"ripples", Ripples}};
    const auto found = kPatterns.find(name);
    if (found == kPatterns.end()) {
        throw ValueError("unknown pattern " + name);
    }
    return found->second;
}

} // namespace brumvale::artgen
