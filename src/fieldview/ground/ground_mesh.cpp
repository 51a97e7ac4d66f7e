/*
 * Gathers textured quads of one sprite into a mesh. AddRect and AddAlong only work out corners and
 * a part of the picture, and AddQuad turns both into texture and world coordinates.
 */
#include "fieldview/ground/ground_mesh.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "field/geometry/iso_math.h"

namespace brumvale {
namespace {

using engine::Rect;
using engine::Vec2;

/// Texture pixels left out all round, so that filtering never reads the picture's neighbour in the atlas.
constexpr float kInset = 1.0f;

} // namespace

GroundMesh::GroundMesh(std::string_view sprite, Cell sector)
    : _sprite(engine::Sprite::Find(sprite)), _origin(IsoMath::ToVector2(sector * IsoMath::SectorSize)) {}

void GroundMesh::AddQuad(const std::array<Vec2, 4>& corners, const Rect& part) {
    if (!_sprite) {
        return;
    }
    const Rect& source = _sprite->layout().source;
    const auto toTexture = [&](Vec2 share) {
        // A source 256 pixels wide that starts at 100 is read from 101 to 355.
        return (source.min + kInset + share * (source.size() - 2.0f * kInset)) / _sprite->texture()->size();
    };
    // The quad is added with an empty area for its texture coordinates and indices; its four
    // vertices, now the last in the mesh, then get their real places, which need not form a
    // rectangle.
    _mesh.AddQuad({}, {toTexture(part.min), toTexture(part.max)});
    auto vertex = _mesh.vertices.end() - std::ssize(corners);
    for (const Vec2 corner : corners) {
        (vertex++)->position = Vec2(IsoMath::ToWorld(corner.x - _origin.x, corner.y - _origin.y));
    }
}

void GroundMesh::AddRect(const Rect& area, const Rect& part) {
    AddQuad({area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}, part);
}

void GroundMesh::AddAlong(const Shoreline::Segment& segment, float from, float to) {
    // Along the shore the picture is cut into kSegmentsPerRepeat equal slices, and the segment's
    // step picks one, so successive steps join up.
    constexpr float kShare = 1.0f / Shoreline::kSegmentsPerRepeat;
    AddQuad({segment.from.Offshore(from), segment.from.Offshore(to), segment.to.Offshore(to),
             segment.to.Offshore(from)},
            Rect::FromCorner({0.0f, kShare * static_cast<float>(segment.step)}, {1.0f, kShare}));
}

} // namespace brumvale
