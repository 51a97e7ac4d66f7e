#pragma once

#include "artgen/pictures/solid/raster.h"

namespace brumvale::artgen {

/// The sun stands at the upper left of the screen.
constexpr glm::vec3 kTowardsSun{0.30f, 0.56f, 0.772f};

/// Where the shadow of `point` meets the ground.
inline glm::vec2 ShadowOnGround(glm::vec3 point) {
    return glm::vec2(point - kTowardsSun * (point.z / kTowardsSun.z));
}

/// Knows which points lie in the shadow of some triangles.
class ShadowMap {
public:
    explicit ShadowMap(const std::vector<const Triangle*>& casters);

    bool IsShaded(glm::vec3 point) const;
    /// How much of the sun a point of a surface sees, from 0 to 1, with soft edges.
    float SunAt(glm::vec3 point, glm::vec3 normal) const;

private:
    /// For each place on the ground, the height at which the sun's ray to it is first stopped.
    Mask _heights;
    glm::vec2 _corner{0};
};

/// The colour of a surface in daylight: warm where `sun` reaches it, cool and deeper elsewhere.
Color Light(Color color, glm::vec3 normal, float sun, float gloss);

} // namespace brumvale::artgen
