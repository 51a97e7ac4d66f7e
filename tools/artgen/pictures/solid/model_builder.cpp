/*
 * Turns a tree of nodes into one mesh. ModelBuilder walks the tree depth first: Enter works out a
 * child's place from its parent's, Add picks the method for its kind, and that method sends its
 * surfaces through a PartWriter into the shared `_mesh`. A Place is handed down by value, so what
 * a node changes reaches its own subtree but not its siblings.
 */
#include "artgen/pictures/solid/model_builder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "artgen/pictures/flat/painter.h"
#include "artgen/pictures/language/functions.h"
#include "artgen/pictures/solid/part_writer.h"
#include "artgen/pictures/solid/patterns.h"

namespace brumvale::artgen {
namespace {

using glm::mat4;
using glm::vec2;
using glm::vec3;

constexpr vec3 kAxisX{1, 0, 0};
constexpr vec3 kAxisY{0, 1, 0};
constexpr vec3 kAxisZ{0, 0, 1};
constexpr float kDecalUnitsPerCell = 100;
constexpr float kDecalPixelsPerUnit = 1.5f;
/// Keeps a decal clear of the face that it lies on.
constexpr float kDecalLift = 0.006f;
constexpr float kRoofThickness = 0.07f;

/// The turn that makes local +y point out of each side of a box.
const std::map<std::string, float> kSideTurns{{"left", 0}, {"front", -90}, {"right", 180}, {"back", 90}};

/// What a node hands down to its children.
struct Place {
    mat4 transform{1};
    // Only the outline, shadow, glow, frame and overlay are changed on the way down. Colour,
    // pattern, grain and gloss are read afresh for each part.
    Material inherited;
    /// The size of the enclosing box, whose sides the children may name.
    vec3 box{0};
};

mat4 Rotated(const mat4& transform, float degrees, vec3 axis) {
    return glm::rotate(transform, glm::radians(degrees), axis);
}

Place Enter(const Node& node, Place place) {
    // Each step multiplies on the right, so points go through them in reverse: scale, roll, pitch,
    // turn, then the move. `at` is therefore measured in the parent's coordinates, and the scale
    // also stretches the positions of this node's children.
    mat4 transform = glm::translate(place.transform, node.Triple("at", vec3(0)));
    transform = Rotated(transform, node.Number("turn", 0), kAxisZ);
    transform = Rotated(transform, node.Number("pitch", 0), kAxisX);
    transform = Rotated(transform, node.Number("roll", 0), kAxisY);
    place.transform = glm::scale(transform, node.Triple("scale", vec3(1)));
    Material& material = place.inherited;
    material.outline = node.Number("outline", material.outline);
    material.castsShadow = node.Flag("shadow", material.castsShadow);
    material.glows = node.Flag("glow", material.glows);
    return place;
}

Material MaterialOf(const Node& node, const Place& place, const std::string& defaultPattern = "plain") {
    Material material = place.inherited;
    material.color = node.Get("color").AsColor();
    material.color2 = node.ColorOr("color2", material.color2);
    material.pattern = FindPattern(node.Text("pattern", defaultPattern));
    material.grain = node.Number("grain", 1);
    material.gloss = node.Number("gloss", 0);
    return material;
}

Turning TurningOf(const Node& node, int defaultSides) {
    const vec2 ruffle = node.Pair("ruffle", {});
    // Allows at least four sides to a ruffle: 12 ruffles raise a default of 28 to 48. A stated
    // `sides` overrides both, but never goes below 3.
    const float sides = node.Number("sides", std::max(static_cast<float>(defaultSides), ruffle.x * 4));
    return {std::max(3, static_cast<int>(sides)), node.Flag("facets", false), ruffle,
            node.Number("rough", 0)};
}

// Lists corners in the same order at any size and height, so that corner i of one outline belongs
// to corner i of the other when two are lofted.
std::vector<vec3> Rectangle(vec2 size, float z) {
    const vec2 half = size / 2.0f;
    return {{-half.x, -half.y, z}, {half.x, -half.y, z}, {half.x, half.y, z}, {-half.x, half.y, z}};
}

template <class Mapping>
std::vector<vec3> Lifted(const std::vector<vec2>& points, Mapping mapping) {
    std::vector<vec3> lifted;
    for (const vec2 point : points) {
        lifted.push_back(mapping(point));
    }
    return lifted;
}

/// A roof's cross-section from eave to eave: y from -1 to 1, height from 0 to 1.
std::vector<vec2> RoofProfile(const std::string& style) {
    if (style == "gable") {
        return {{-1, 0}, {0, 1}, {1, 0}};
    }
    if (style == "gambrel") {
        return {{-1, 0}, {-0.6f, 0.68f}, {0, 1}, {0.6f, 0.68f}, {1, 0}};
    }
    if (style == "shed") {
        return {{-1, 1}, {1, 0}};
    }
    if (style == "barrel") {
        std::vector<vec2> profile;
        // Gives 13 points of an arc, stretched to the common range: at 60 degrees y is 1 and the
        // height 2 * 0.5 - 1 = 0, at 0 degrees they are 0 and 1.
        for (float degrees = -60; degrees <= 60; degrees += 10) {
            const float angle = glm::radians(degrees);
            profile.emplace_back(std::sin(angle) / std::sin(glm::radians(60.0f)), 2 * std::cos(angle) - 1);
        }
        return profile;
    }
    throw ValueError("unknown roof style " + style);
}

class ModelBuilder {
public:
    Mesh Build(const Node& parent) {
        AddChildren(parent, {});
        // Moves the mesh out, so a builder serves for one model.
        return std::move(_mesh);
    }

private:
    void AddChildren(const Node& node, const Place& place) {
        for (const Node& child : node.children) {
            At(child.where, [&] { Add(child, Enter(child, place)); });
        }
    }

    void Add(const Node& node, Place place) {
        // These two kinds return before the children are added below. Paint gets the whole decal
        // node, and AddFrames walks a moving node's children itself.
        if (node.kind == "decal") {
            AddDecal(node, place);
            return;
        }
        if (node.kind == "moving") {
            AddFrames(node, place);
            return;
        }
        if (const auto side = kSideTurns.find(node.kind); side != kSideTurns.end()) {
            // Left and right face along y, front and back along x. For a box of {2, 1, 3}, "front"
            // turns local +y to +x and moves 2 / 2 = 1 outwards, to (1, 0, 0), the middle of that
            // face's foot. Enter has already applied the node's own `at`, so that is measured
            // along the box's axes and not the side's.
            const float depth = node.kind == "left" || node.kind == "right" ? place.box.y : place.box.x;
            place.transform =
                glm::translate(Rotated(place.transform, side->second, kAxisZ), kAxisY * depth / 2.0f);
        } else if (node.kind == "top") {
            place.transform = glm::translate(place.transform, kAxisZ * place.box.z);
        } else if (node.kind == "box") {
            place.box = ToTriple(node.Get("size"));
            AddBox(node, place);
        } else if (node.kind == "roof") {
            place.box = ToTriple(node.Get("size"));
            AddRoof(node, place);
        } else if (node.kind != "group") {
            AddShape(node, place);
        }
        AddChildren(node, place);
    }

    // Numbers the children 0, 1, 2 and so on, and everything below a child carries its number in
    // place of kStill. The children are not passed through Enter, so only what lies inside them is
    // placed. Each moving node starts again at 0, so several in a model share their frame numbers.
    void AddFrames(const Node& moving, Place place) {
        place.inherited.overlay = moving.Flag("overlay", false);
        place.inherited.frame = 0;
        for (const Node& frame : moving.children) {
            AddChildren(frame, place);
            ++place.inherited.frame;
        }
    }

    void AddBox(const Node& box, const Place& place) {
        PartWriter part(_mesh, place.transform, MaterialOf(box, place));
        // A box stands on its origin, centred across and rising from 0. A smaller `top` makes it
        // taper evenly towards its middle.
        const vec2 topSize = box.Pair("top", place.box);
        if (box.Number("round", 0) > 0) {
            part.RoundedBox(place.box, topSize, box.Number("round"));
        } else {
            part.Loft(Rectangle(place.box, 0), Rectangle(topSize, place.box.z));
        }
    }

    void AddRoof(const Node& roof, const Place& place) {
        const vec3 size = place.box;
        const float eaves = roof.Number("eaves", 0.14f);
        const Material covering = MaterialOf(roof, place, "tiles");
        Material trim = place.inherited;
        trim.color = roof.ColorOr("trim", Shade(covering.color, -0.25f));
        const std::string style = roof.Text("style", "gable");
        if (style == "hip") {
            const vec2 base = vec2(size) + 2 * eaves;
            // Takes the shorter side off both, so all four slopes are equally steep. A base of
            // 4.28 by 2.28 gets a ridge 2 long and 0 wide; a square base ends in a point.
            const vec2 ridge = base - std::min(base.x, base.y);
            PartWriter(_mesh, place.transform, trim)
                .Loft(Rectangle(base, -kRoofThickness), Rectangle(base, 0));
            PartWriter(_mesh, place.transform, covering).Loft(Rectangle(base, 0), Rectangle(ridge, size.z));
            return;
        }
        std::vector<vec2> profile = RoofProfile(style);
        // The ridge runs along x: the profile spans the box's y, and its height becomes the box's
        // z.
        for (vec2& point : profile) {
            point *= vec2(size.y / 2, size.z);
        }
        // Must come before the eaves are added, so that the walls end at the box and the roof
        // reaches past them.
        if (roof.Has("wall")) {
            AddGables(roof, place, profile);
        }
        // Lengthens the first and last slopes along their own direction. With a first point (-1,
        // 0), a next one (0, 1) and eaves of 0.14, the edge moves to about (-1.1, -0.1). A shed
        // has just one slope, but moving its front along that line leaves the direction for its
        // back unchanged.
        profile.front() += glm::normalize(profile[0] - profile[1]) * eaves;
        profile.back() += glm::normalize(profile.back() - profile[profile.size() - 2]) * eaves;
        PartWriter cover(_mesh, place.transform, covering);
        PartWriter boards(_mesh, place.transform, trim);
        const float half = size.x / 2 + eaves;
        for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
            const auto sheet = [&](float lift) {
                const vec2 a = profile[i] + vec2(0, lift);
                const vec2 b = profile[i + 1] + vec2(0, lift);
                return std::vector<vec3>{{-half, a}, {half, a}, {half, b}, {-half, b}};
            };
            // The boards reach from about 0.023 below the profile to 0.07 above it. The covering
            // lies a further kDecalLift up, so the two surfaces do not coincide.
            boards.Loft(sheet(-kRoofThickness / 3), sheet(kRoofThickness));
            cover.Face(sheet(kRoofThickness + kDecalLift));
        }
    }

    void AddGables(const Node& roof, const Place& place, std::vector<vec2> outline) {
        Material wall = place.inherited;
        wall.color = roof.Get("wall").AsColor();
        wall.pattern = FindPattern(roof.Text("wall_pattern", "plain"));
        // A shed's outline starts at full height, so a point at its foot is needed to close the
        // wall's shape into a triangle. `outline` is a copy, which leaves the roof's own profile
        // as it was.
        if (outline.front().y > 0) {
            outline.emplace_back(outline.front().x, 0);
        }
        const auto end = [&](float x) { return Lifted(outline, [x](vec2 point) { return vec3(x, point); }); };
        PartWriter(_mesh, place.transform, wall).Loft(end(-place.box.x / 2), end(place.box.x / 2));
    }

    void AddShape(const Node& node, const Place& place) {
        // Makes the writer only when called, so a kind that is unknown gets the error below and
        // not one about its colour.
        const auto part = [&] { return PartWriter(_mesh, place.transform, MaterialOf(node, place)); };
        if (node.kind == "cylinder" || node.kind == "cone") {
            const float radius = node.Number("r");
            const float height = node.Number("h");
            const float top = node.kind == "cone" ? 0 : node.Number("top", radius);
            // The profile pairs a radius with a height. It starts and ends on the axis, which
            // closes the bottom and the top; a cone's last two points coincide.
            part().Lathe({{0, 0}, {radius, 0}, {top, height}, {0, height}}, TurningOf(node, 28));
        } else if (node.kind == "dome") {
            AddEllipsoid(node, place, vec3(vec2(node.Number("r")), node.Number("h")), 0);
        } else if (node.kind == "ball") {
            AddEllipsoid(node, place, ToTriple(node.Get("r")), -90);
        } else if (node.kind == "lathe") {
            part().Lathe(node.Points("points"), TurningOf(node, 28));
        } else if (node.kind == "rod") {
            AddRod(node, place);
        } else if (node.kind == "prism") {
            // The points give x and z here, and the shape extends half the depth to either side
            // along y.
            const auto end = [&](float y) {
                return Lifted(node.Points("points"), [y](vec2 point) { return vec3(point.x, y, point.y); });
            };
            part().Loft(end(-node.Number("depth") / 2), end(node.Number("depth") / 2));
        } else if (node.kind == "slab") {
            // The points describe the upper outline. The lower one is divided by `flare`, so a
            // flare of 2 makes the foot half as wide.
            const auto level = [&](vec2 scale, float z) {
                return Lifted(node.Points("points"), [=](vec2 point) { return vec3(point * scale, z); });
            };
            part().Loft(level(1.0f / node.Pair("flare", {1, 1}), 0), level({1, 1}, node.Number("h")));
        } else if (node.kind == "sheet") {
            std::vector<vec3> corners;
            for (const Value& corner : node.Get("points").AsList()) {
                corners.push_back(ToTriple(corner));
            }
            part().Face(corners);
        } else if (node.kind == "foliage") {
            part().Foliage(ToTriple(node.Get("r")), std::max(node.Number("leaf", 0.12f), 0.01f));
        } else {
            throw ValueError(node.kind + " is no solid part; flat shapes go in a picture or a decal");
        }
    }

    void AddEllipsoid(const Node& node, const Place& place, vec3 radii, float fromLatitude) {
        constexpr float kSmallRadius = 0.09f;
        // The squash below divides by the x radius, so none may be 0.
        radii = glm::max(radii, 1e-4f);
        const Turning turning = TurningOf(node, radii.x < kSmallRadius ? 10 : 24);
        std::vector<vec2> profile = SphereProfile(fromLatitude, std::clamp(turning.sides / 2, 3, 12));
        for (vec2& point : profile) {
            point *= vec2(radii.x, radii.z);
        }
        // Turning a profile gives a circle of the x radius, so the y radius comes from squashing
        // it: radii of {2, 1, 3} need a factor of 0.5. The height is already in the profile.
        const mat4 squashed = glm::scale(place.transform, {1, radii.y / radii.x, 1});
        PartWriter(_mesh, squashed, MaterialOf(node, place)).Lathe(profile, turning);
    }

    void AddRod(const Node& rod, const Place& place) {
        const vec3 from = ToTriple(rod.Get("from"));
        const vec3 along = ToTriple(rod.Get("to")) - from;
        const float length = glm::length(along);
        const float radius = rod.Number("r");
        // Tilts the upright shape from +z towards +x, then swings it round to the rod's direction.
        // For `along` (0, 3, 4), the length is 5, the tilt about 36.9 degrees and the swing 90,
        // which takes the end from (3, 0, 4) to (0, 3, 4). The swing stands first because the last
        // rotation is applied first.
        mat4 transform = glm::translate(place.transform, from);
        transform = glm::rotate(transform, std::atan2(along.y, along.x), kAxisZ);
        transform = glm::rotate(transform, std::atan2(glm::length(vec2(along)), along.z), kAxisY);
        PartWriter(_mesh, transform, MaterialOf(rod, place))
            .Lathe({{0, 0}, {radius, 0}, {rod.Number("top", radius), length}, {0, length}},
                   TurningOf(rod, radius < 0.05f ? 6 : 20));
    }

    void AddDecal(const Node& decal, const Place& place) {
        const vec2 size = ToPair(decal.Get("size"));
        Material material = place.inherited;
        // The painting is laid out at 100 units a cell, so a decal of 1 by 0.5 cells is painted on
        // 100 by 50 units.
        material.texture =
            std::make_shared<Bitmap>(Paint(decal, size * kDecalUnitsPerCell, kDecalPixelsPerUnit));
        // Both are read from the decal alone, so a parent's outline or shadow does not reach it;
        // its glow does.
        material.outline = decal.Number("outline", 0);
        material.castsShadow = decal.Flag("shadow", false);
        const bool flat = decal.Flag("flat", false);
        // An upright decal faces local +y, which the sides of a box turn outwards, and a flat one
        // faces up. In either case `v` grows towards the picture's bottom edge, and the decal's
        // middle lies on the origin.
        const vec3 normal = flat ? kAxisZ : kAxisY;
        const vec3 down = flat ? kAxisY : -kAxisZ;
        const auto corner = [&](float u, float v) {
            return Vertex{kAxisX * size.x * (u - 0.5f) + down * size.y * (v - 0.5f) + normal * kDecalLift,
                          normal,
                          {u, v}};
        };
        PartWriter(_mesh, place.transform, material)
            .Quad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }

    Mesh _mesh;
};

} // namespace

Mesh BuildModel(const Node& parent) {
    return ModelBuilder().Build(parent);
}

} // namespace brumvale::artgen
