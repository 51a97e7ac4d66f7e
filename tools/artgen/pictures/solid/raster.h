#pragma once

#include <algorithm>
#include <limits>

#include "artgen/pictures/solid/mesh.h"

namespace brumvale::artgen {

/// The box around some points.
struct Extent {
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};

    bool empty() const { return low.x > high.x; }
    void Include(glm::vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

/// Calls `visit(x, y, weights)` for each cell of a grid of `size` whose middle lies in the triangle, with the
/// weights of the three corners there.
template <class Visitor>
void Rasterize(const std::array<glm::vec2, 3>& corners, glm::ivec2 size, Visitor visit) {
    // Neighbouring triangles overlap by a hair, so that rounding leaves no cracks between them.
    constexpr float kOverlap = -1e-4f;
    const glm::vec2 first = corners[1] - corners[0];
    const glm::vec2 second = corners[2] - corners[0];
    const float area = first.x * second.y - first.y * second.x;
    if (!(std::abs(area) > 1e-5f)) {
        return;
    }
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(corners[0], glm::min(corners[1], corners[2]))), 0);
    const glm::ivec2 high =
        glm::min(glm::ivec2(glm::max(corners[0], glm::max(corners[1], corners[2]))), size - 1);
    const glm::vec2 towardsFirst = glm::vec2(second.y, -second.x) / area;
    const glm::vec2 towardsSecond = glm::vec2(-first.y, first.x) / area;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const glm::vec2 offset = glm::vec2(x, y) + 0.5f - corners[0];
            const float u = glm::dot(offset, towardsFirst);
            const float v = glm::dot(offset, towardsSecond);
            if (u >= kOverlap && v >= kOverlap && 1 - u - v >= kOverlap) {
                visit(x, y, glm::vec3(1 - u - v, u, v));
            }
        }
    }
}

/// A member of the triangle's corners, blended by `weights`.
template <class Member>
Member Blend(const Triangle& triangle, Member Vertex::*member, glm::vec3 weights) {
    return triangle.corners[0].*member * weights.x + triangle.corners[1].*member * weights.y +
           triangle.corners[2].*member * weights.z;
}

} // namespace brumvale::artgen
