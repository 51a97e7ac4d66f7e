#pragma once

#include "artgen/pictures/solid/mesh.h"

namespace brumvale::artgen {

/// How a shape of revolution is cut into faces.
struct Turning {
    int sides = 20;
    /// Flat faces instead of a smooth surface.
    bool facets = false;
    /// The number and relative depth of the folds around it.
    glm::vec2 ruffle{0};
    /// How far its points stray at random, relative to the radius.
    float rough = 0;
};

/// Adds the triangles of one part to a mesh, taking shapes in the part's own coordinates.
class PartWriter {
public:
    PartWriter(Mesh& mesh, const glm::mat4& transform, Material material);

    /// A flat face whose corners can all be seen from their middle.
    void Face(const std::vector<glm::vec3>& corners);
    void Quad(const std::array<Vertex, 4>& corners, float tone = 0);
    /// The solid between two outlines with equally many corners.
    void Loft(const std::vector<glm::vec3>& from, const std::vector<glm::vec3>& to);
    /// Turns a profile of (radius, height) points, from the bottom up, around the z axis.
    void Lathe(const std::vector<glm::vec2>& profile, const Turning& turning);
    /// A box with round edges, standing on the origin.
    void RoundedBox(glm::vec3 size, glm::vec2 topSize, float radius);
    /// A mass of leaves, each about `leafSize` long, around the origin.
    void Foliage(glm::vec3 radii, float leafSize);

private:
    void Add(std::array<Vertex, 3> corners, float tone);
    void Patch(const Grid<Vertex>& points, float tone = 0);

    Mesh& _mesh;
    glm::mat4 _transform;
    glm::mat3 _normalTransform;
    int _material;
    Random _random;
};

/// The profile of a unit sphere from latitude `fromDegrees` up to the pole.
std::vector<glm::vec2> SphereProfile(float fromDegrees, int steps);

} // namespace brumvale::artgen
