/*
 * Works out how much sun reaches a surface and how that tints its colour. The ShadowMap
 * constructor slides each caster along the sun's ray onto the ground and keeps the greatest height
 * per texel. IsShaded projects a point the same way and compares its height with the stored one.
 * SunAt averages several such tests into a share from 0 to 1, the form in which Light takes `sun`.
 */
#include "artgen/pictures/solid/sunlight.h"

namespace brumvale::artgen {
namespace {

constexpr float kTexelsPerCell = 80;
// Far below the ground, so that a texel without a caster shades no point at ordinary heights.
constexpr float kNothing = -100;

} // namespace

ShadowMap::ShadowMap(const std::vector<const Triangle*>& casters) {
    Extent extent;
    extent.Include({0, 0});
    for (const Triangle* triangle : casters) {
        for (const Vertex& corner : triangle->corners) {
            extent.Include(ShadowOnGround(corner.position));
        }
    }
    _corner = extent.low;
    _heights = Mask(glm::ivec2((extent.high - extent.low) * kTexelsPerCell) + 1, kNothing);
    for (const Triangle* triangle : casters) {
        const auto texel = [&](int i) {
            return (ShadowOnGround(triangle->corners[i].position) - _corner) * kTexelsPerCell;
        };
        Rasterize({texel(0), texel(1), texel(2)}, _heights.size(), [&](int x, int y, glm::vec3 weights) {
            _heights.at(x, y) = std::max(_heights.at(x, y), Blend(*triangle, &Vertex::position, weights).z);
        });
    }
}

bool ShadowMap::IsShaded(glm::vec3 point) const {
    constexpr float kBias = 0.02f;
    // Rounded down before the conversion, which would otherwise turn -0.5 into 0 and give a point
    // just outside the map the shadow of its edge.
    const glm::ivec2 texel(glm::floor((ShadowOnGround(point) - _corner) * kTexelsPerCell));
    return _heights.Contains(texel.x, texel.y) && _heights.at(texel.x, texel.y) > point.z + kBias;
}

float ShadowMap::SunAt(glm::vec3 point, glm::vec3 normal) const {
    constexpr float kLift = 0.025f;
    constexpr float kSoftness = 0.035f;
    constexpr glm::vec2 kTaps[] = {{0, 0},       {1, 0.3f},     {-0.3f, 1},     {-1, -0.3f},  {0.3f, -1},
                                   {0.4f, 0.5f}, {-0.5f, 0.4f}, {-0.4f, -0.5f}, {0.5f, -0.4f}};
    // The cross product of parallel vectors is zero and cannot be normalised, so a nearly level
    // surface is crossed with x instead of z.
    const glm::vec3 across = glm::normalize(
        glm::cross(normal, std::abs(normal.z) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1)));
    const glm::vec3 along = glm::cross(normal, across);
    float open = 0;
    for (const glm::vec2 tap : kTaps) {
        open += IsShaded(point + normal * kLift + (across * tap.x + along * tap.y) * kSoftness) ? 0 : 1;
    }
    return open / std::size(kTaps);
}

Color Light(Color color, glm::vec3 normal, float sun, float gloss) {
    constexpr glm::vec3 kSkyLight{0.76f, 0.73f, 0.77f};
    constexpr glm::vec3 kFullLight{1, 1, 1};
    constexpr float kSunInShadow = 0.15f;
    static const glm::vec3 kHalfway = glm::normalize(kTowardsSun + kTowardsViewer);

    // Level ground in the sun gets a strength of 1 and so keeps its colour exactly.
    const float facing = glm::dot(normal, kTowardsSun) / kTowardsSun.z;
    // The power is taken of positive values only, as a negative base would give NaN. Level ground
    // in full shadow gets 0.15; a surface turned away from the sun goes below 0, which makes it
    // darker than kSkyLight alone.
    const float strength =
        facing > 0 ? std::pow(facing, 0.55f) * glm::mix(kSunInShadow, 1.0f, sun) : facing * 0.25f;
    glm::vec3 rgb(color);
    rgb = glm::mix(rgb, rgb * rgb, 0.22f * (1 - strength)) * glm::mix(kSkyLight, kFullLight, strength);
    if (gloss > 0) {
        rgb += gloss * sun * std::pow(std::max(glm::dot(normal, kHalfway), 0.0f), 24.0f);
    }
    return {rgb, color.a};
}

} // namespace brumvale::artgen
