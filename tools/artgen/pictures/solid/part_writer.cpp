/*
 * Breaks solid shapes into triangles and appends them to a mesh that the caller owns. Shapes are
 * built in the part's own coordinates, and each corner passes through one private step that
 * applies the part's transform and normalises the normal, so shape code may pass normals of any
 * length. Lathes and foliage draw from one random sequence per writer, so changing the order of
 * these calls changes their details.
 */
#include "artgen/pictures/solid/part_writer.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "artgen/pictures/solid/patterns.h"

namespace brumvale::artgen {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kFullTurn = glm::two_pi<float>();
constexpr vec3 kUp{0, 0, 1};

template <class Vector>
Vector Unit(Vector vector) {
    return vector / std::max(glm::length(vector), 1e-9f);
}

vec3 OnSphere(float longitude, float latitude) {
    return {std::cos(longitude) * std::cos(latitude), std::sin(longitude) * std::cos(latitude),
            std::sin(latitude)};
}

/// The normal of a profile at one end of a segment: shared with the next segment unless they meet in a
/// crease.
vec2 ProfileNormal(const std::vector<vec2>& profile, int segment, int neighbour) {
    // 0.75 is the cosine of about 41 degrees. Segments that bend less share an averaged normal and
    // look round; a square corner has cosine 0 and stays sharp.
    constexpr float kSmoothCosine = 0.75f;
    const auto normalOf = [&](int index) {
        const vec2 along = Unit(profile[index + 1] - profile[index]);
        return vec2(along.y, -along.x);
    };
    const vec2 own = normalOf(segment);
    // The bounds come first: the first segment asks for neighbour -1 and the last for one past the
    // end, and normalOf would read outside the profile for both.
    const bool smooth = neighbour >= 0 && neighbour + 1 < std::ssize(profile) &&
                        glm::dot(own, normalOf(neighbour)) > kSmoothCosine;
    return smooth ? Unit(own + normalOf(neighbour)) : own;
}

} // namespace

// Gives `steps` + 1 points, bottom first as Lathe needs; `steps` must be at least 1. From -90
// degrees in 2 steps they are (0, -1), (1, 0) and (0, 1).
std::vector<vec2> SphereProfile(float fromDegrees, int steps) {
    std::vector<vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float latitude = glm::radians(glm::mix(fromDegrees, 90.0f, static_cast<float>(i) / steps));
        profile.emplace_back(std::cos(latitude), std::sin(latitude));
    }
    return profile;
}

// The inverse transpose keeps normals square to their surfaces under uneven scaling, and needs a
// transform that can be inverted. With x doubled, the normal (1, 1, 0) becomes (0.5, 1, 0). The
// material index is read before the push, so it names the entry about to be added.
PartWriter::PartWriter(Mesh& mesh, const glm::mat4& transform, Material material)
    : _mesh(mesh), _transform(transform),
      _normalTransform(glm::transpose(glm::inverse(glm::mat3(transform)))),
      _material(static_cast<int>(mesh.materials.size())) {
    mesh.materials.push_back(std::move(material));
    // Seeded by the part's position alone, so a part keeps its random details until it is moved.
    Hasher place;
    place.Add(transform[3]);
    _random = Random(place.value());
}

void PartWriter::Add(std::array<Vertex, 3> corners, float tone) {
    for (Vertex& corner : corners) {
        corner.position = _transform * glm::vec4(corner.position, 1);
        corner.normal = Unit(_normalTransform * corner.normal);
    }
    _mesh.triangles.push_back({corners, _material, tone});
}

void PartWriter::Quad(const std::array<Vertex, 4>& corners, float tone) {
    Add({corners[0], corners[1], corners[2]}, tone);
    Add({corners[0], corners[2], corners[3]}, tone);
}

void PartWriter::Patch(const Grid<Vertex>& points, float tone) {
    for (int y = 0; y + 1 < points.height; ++y) {
        for (int x = 0; x + 1 < points.width; ++x) {
            Quad({points.at(x, y), points.at(x + 1, y), points.at(x + 1, y + 1), points.at(x, y + 1)}, tone);
        }
    }
}

void PartWriter::Face(const std::vector<vec3>& corners) {
    const std::size_t count = corners.size();
    vec3 middle(0);
    vec3 normal(0);
    // Cross products from corner 0 add up to the normal times twice the area, so corners on one
    // line contribute nothing. A unit square gives length 2.
    for (std::size_t i = 0; i < count; ++i) {
        middle += corners[i] / static_cast<float>(count);
        normal += glm::cross(corners[i] - corners[0], corners[(i + 1) % count] - corners[0]);
    }
    // Only the side that faces the viewer is ever seen, so the order of the corners does not matter.
    normal = Unit(glm::dot(_normalTransform * normal, kTowardsViewer) < 0 ? -normal : normal);
    // The pattern axes: one level, one up the slope. A wall with normal (0, -1, 0) gets x and z.
    // On a nearly level face the cross product would vanish, so x is used instead.
    const vec3 across = std::abs(normal.z) > 0.999f ? vec3(1, 0, 0) : Unit(glm::cross(kUp, normal));
    const vec3 upSlope = glm::cross(normal, across);
    const auto vertex = [&](vec3 point) {
        return Vertex{point, normal, {glm::dot(point, across), glm::dot(point, upSlope)}};
    };
    for (std::size_t i = 0; i < count; ++i) {
        Add({vertex(middle), vertex(corners[i]), vertex(corners[(i + 1) % count])}, 0);
    }
}

void PartWriter::Loft(const std::vector<vec3>& from, const std::vector<vec3>& to) {
    Face(from);
    Face(to);
    // Corner i of one outline joins corner i of the other, so both must start at matching corners.
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        Face({from[i], from[next], to[next], to[i]});
    }
}

void PartWriter::Lathe(const std::vector<vec2>& profile, const Turning& turning) {
    const float widest = std::ranges::max(profile, {}, [](vec2 point) { return point.x; }).x;
    const vec2 roughness(_random.Between(0, 99), _random.Between(0, 99));
    const auto vertex = [&](int side, vec2 point, vec2 normal, float along) {
        // Half a side of offset turns flat sides, not edges, towards the axes: with 4 sides the
        // corners lie at 45, 135, 225 and 315 degrees.
        const float angle = kFullTurn * (static_cast<float>(side) + 0.5f) / static_cast<float>(turning.sides);
        const vec3 outward = OnSphere(angle, 0);
        // The fold count must be whole, or the surface does not meet itself after a full turn.
        const float fold = angle * turning.ruffle.x;
        vec3 position = outward * point.x * (1 + turning.ruffle.y * std::cos(fold)) + kUp * point.y;
        // Noise is looked up by position, so neighbouring quads move a shared corner alike and no
        // cracks open.
        position *= 1 + turning.rough * Noise(roughness + (vec2(position) + position.z * vec2(0.7f, -1.3f)) *
                                                              2.0f / widest);
        const vec3 sideways = glm::cross(kUp, outward) * turning.ruffle.x * turning.ruffle.y * std::sin(fold);
        return Vertex{
            position, (outward + sideways * 0.6f) * normal.x + kUp * normal.y, {angle * widest, along}};
    };
    float along = 0;
    for (int i = 0; i + 1 < std::ssize(profile); ++i) {
        const vec2 lowNormal = ProfileNormal(profile, i, i - 1);
        const vec2 highNormal = ProfileNormal(profile, i, i + 1);
        const float further = along + glm::distance(profile[i], profile[i + 1]);
        for (int side = 0; side < turning.sides; ++side) {
            const std::array corners{vertex(side, profile[i], lowNormal, along),
                                     vertex(side + 1, profile[i], lowNormal, along),
                                     vertex(side + 1, profile[i + 1], highNormal, further),
                                     vertex(side, profile[i + 1], highNormal, further)};
            if (turning.facets) {
                Face({corners[0].position, corners[1].position, corners[2].position, corners[3].position});
            } else {
                Quad(corners);
            }
        }
        along = further;
    }
}

void PartWriter::RoundedBox(vec3 size, vec2 topSize, float radius) {
    // A sphere whose eight octants are pulled apart; the seams between them become the flat sides.
    constexpr int kSteps = 3;
    constexpr int kPoints = kSteps + 1;
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // Every fourth angle is repeated: indices 0 to 3 give 0, 30, 60 and 90 degrees, index 4 gives
    // 90 again, and 5 gives 120. Columns 3 and 4 thus share a normal but belong to different
    // corners, and the quad between them is a flat side.
    const auto angleAt = [](int index) {
        return kFullTurn / 4 * static_cast<float>(index - index / kPoints) / kSteps;
    };
    Grid<Vertex> points({4 * kPoints + 1, 2 * kPoints});
    for (int row = 0; row < points.height; ++row) {
        const bool upper = row >= kPoints;
        const vec2 half = (upper ? topSize : vec2(size)) / 2.0f - radius;
        for (int column = 0; column < points.width; ++column) {
            const int quarter = column / kPoints % 4;
            const vec2 sign(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
            const vec3 normal = OnSphere(angleAt(column), angleAt(row) - kFullTurn / 4);
            const vec3 position = vec3(sign * half, upper ? size.z - radius : radius) + normal * radius;
            points.at(column, row) = {position, normal, {position.x + position.y, position.z}};
        }
    }
    Patch(points);
    std::vector<vec3> lid;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // In the last row all columns of a quarter meet in one point, so one per quarter outlines
        // the top. The underside gets no face.
        lid.push_back(points.at(quarter * kPoints, points.height - 1).position);
    }
    Face(lid);
}

void PartWriter::Foliage(vec3 radii, float leafSize) {
    constexpr float kGoldenAngle = 2.39996f;
    constexpr float kCoreSize = 0.86f;
    Grid<Vertex> core({13, 9});
    for (int y = 0; y < core.height; ++y) {
        for (int x = 0; x < core.width; ++x) {
            const vec3 direction =
                OnSphere(kFullTurn * x / (core.width - 1), kFullTurn * (y / (core.height - 1.0f) - 0.5f) / 2);
            core.at(x, y) = {direction * radii * kCoreSize, direction, {}};
        }
    }
    Patch(core, -0.15f);
    const float area = radii.x * radii.y + radii.y * radii.z + radii.z * radii.x;
    // The leaf count follows the surface: radii of 1 and a leaf size of 0.5 give 9 * 3 / 0.25 =
    // 108. `leafSize` must be above zero.
    const int leaves = static_cast<int>(9 * area / (leafSize * leafSize));
    for (int i = 0; i < leaves; ++i) {
        const vec3 direction = OnSphere(kGoldenAngle * i, std::asin(1 - 2 * (i + 0.5f) / leaves));
        const vec3 stray{_random.Between(-1, 1), _random.Between(-1, 1), _random.Between(-1, 1)};
        const vec3 facing = Unit(direction + stray * 0.4f + kUp * 0.35f);
        const vec3 across = Unit(glm::cross(facing, kUp + stray * 0.6f)) * leafSize * 0.46f;
        // Tip to tip, a leaf measures 2 * 0.68 = 1.36 times `leafSize`.
        const vec3 along = Unit(glm::cross(facing, across)) * leafSize * 0.68f;
        const vec3 middle = direction * radii * _random.Between(0.88f, 1.0f);
        // Leaves take most of their light from the whole mass, which keeps it round and calm.
        const auto vertex = [&](float u, float v) {
            return Vertex{middle + across * u + along * v, direction + facing * 0.5f, {}};
        };
        const float tone = direction.z * 0.2f + _random.Between(-0.14f, 0.06f);
        Quad({vertex(0, -1), vertex(0.9f, -0.45f), vertex(0.85f, 0.35f), vertex(0, 1)}, tone);
        Quad({vertex(0, -1), vertex(-0.9f, -0.45f), vertex(-0.85f, 0.35f), vertex(0, 1)}, tone);
    }
}

} // namespace brumvale::artgen
