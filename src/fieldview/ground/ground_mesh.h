#pragma once

#include "engine/render/mesh_view.h"
#include "field/geometry/cell.h"
#include "fieldview/ground/shoreline.h"

#include <array>
#include <string_view>

namespace brumvale {

/// Parts of one picture, laid flat on the ground. Places are in cells of the map, and the mesh is in the
/// space of a sector's node. Parts are in 0..1 of the picture, from its top left; the picture must be
/// untrimmed.
class GroundMesh {
public:
    static constexpr engine::Rect kWhole{{0.0f, 0.0f}, {1.0f, 1.0f}};

    GroundMesh(std::string_view sprite, Cell sector);

    /// The corners that the part's top left, top right, bottom right and bottom left go to.
    void AddQuad(const std::array<engine::Vec2, 4>& corners, const engine::Rect& part = kWhole);
    /// The picture's x runs along the map's x.
    void AddRect(const engine::Rect& area, const engine::Rect& part = kWhole);
    /// A band of the picture between two distances from the shore; its left edge is the one nearer the land.
    void AddAlong(const Shoreline::Segment& segment, float from, float to);

    /// Null when there is no such picture; nothing is added then.
    const engine::SpritePtr& sprite() const { return _sprite; }
    engine::Mesh& mesh() { return _mesh; }

private:
    engine::SpritePtr _sprite;
    engine::Vec2 _origin;
    engine::Mesh _mesh;
};

} // namespace brumvale
