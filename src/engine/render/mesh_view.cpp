/*
 * Builds quad meshes and hands them to the batcher, either placed by a node or stretched over the
 * whole target. A mesh's bounds are worked out once in node space when it is set, and moved to
 * world space at each query.
 */
#include "engine/render/mesh_view.h"

#include "engine/scene/node.h"

#include <glm/common.hpp>

#include <limits>
#include <stdexcept>

namespace brumvale::engine {

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const size_t first = vertices.size();
    // Indices are 16 bits wide, so the quad's last vertex may be at most number 65535. The test
    // comes before the first push, so a throw leaves the mesh as it was.
    if (first + 3 > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("The mesh has no room for another quad");
    }
    vertices.push_back({area.min, uv.min, color});
    vertices.push_back({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
    vertices.push_back({area.max, uv.max, color});
    vertices.push_back({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color});
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
}

void MeshView::SetMesh(Mesh mesh) {
    _mesh = std::move(mesh);
    // Growing from the first vertex, not from zero, keeps the origin out of the bounds of a mesh
    // that lies away from it.
    const Vec2 start = _mesh.vertices.empty() ? Vec2(0.0f) : _mesh.vertices.front().position;
    _localBounds = {start, start};
    for (const Vertex& vertex : _mesh.vertices) {
        _localBounds = {glm::min(_localBounds.min, vertex.position),
                        glm::max(_localBounds.max, vertex.position)};
    }
    BoundsChanged();
}

void MeshView::SetTexture(TexturePtr texture, bool opaque) {
    _texture = std::move(texture);
    _opaque = opaque;
}

Rect MeshView::WorldBounds() const {
    return node().ToWorld().Apply(_localBounds);
}

void MeshView::Draw(Batcher& batcher, const Affine& worldToTarget) const {
    batcher.DrawTriangles(worldToTarget * node().ToWorld(), _mesh.vertices, _mesh.indices,
                          {_texture.get(), color(), material().get(), _opaque});
}

Rect ScreenFill::WorldBounds() const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    return {Vec2(-kFar), Vec2(kFar)};
}

// The camera's transform is ignored: the quad runs from zero to the target's size in target units,
// shifted only by the batcher's lift.
void ScreenFill::Draw(Batcher& batcher, const Affine&) const {
    Affine toTarget;
    toTarget.origin = Vec3(batcher.lift(), 0.0f);
    batcher.DrawQuad(toTarget, {Vec2(0.0f), batcher.targetSize()}, Batcher::kWholeTexture,
                     {.color = color(), .material = material().get()});
}

} // namespace brumvale::engine
