#pragma once

#include <array>
#include <glm/glm.hpp>

#include "artgen/pictures/flat/bitmap.h"

namespace brumvale::artgen {

/// The field's projection: where one unit along each axis leads on the screen (y down). It is a true view
/// from 30 degrees above the ground, so a unit of height as long as a cell's side is 31 pixels.
constexpr glm::vec2 kStepX{16, 16};
constexpr glm::vec2 kStepY{-32, 8};
constexpr glm::vec2 kStepZ{0, -31};
constexpr glm::vec3 kTowardsViewer{0.7746f, 0.3873f, 0.5f};

inline glm::vec2 Project(glm::vec3 point) {
    return point.x * kStepX + point.y * kStepY + point.z * kStepZ;
}

struct Material;
/// Gives the colour of a surface at a point of it, measured in cells: across, and up the slope.
using SurfacePattern = Color (*)(const Material& material, glm::vec2 point);

/// The frame of a part that belongs to no moving group.
constexpr int kStill = -1;

/// How one part of a model looks. Outlines are drawn between different parts.
struct Material {
    Color color{1};
    Color color2{1};
    SurfacePattern pattern = nullptr;
    float grain = 1;
    float gloss = 0;
    float outline = 1;
    bool castsShadow = true;
    /// Lit at night.
    bool glows = false;
    int frame = kStill;
    /// A moving part that is left out of the still picture, such as smoke.
    bool overlay = false;
    /// The picture of a decal, whose surface points run from 0 to 1.
    std::shared_ptr<const Bitmap> texture;
};

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 surface;
};

struct Triangle {
    std::array<Vertex, 3> corners;
    int material = 0;
    /// Lightens (above 0) or darkens the material.
    float tone = 0;
};

/// A model as triangles in field coordinates.
struct Mesh {
    std::vector<Material> materials;
    std::vector<Triangle> triangles;
};

} // namespace brumvale::artgen
