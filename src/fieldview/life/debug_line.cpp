/*
 * Draws a temporary coloured line between two cells, as a flat quad on a scene node of its own.
 */
#include "fieldview/life/debug_line.h"

#include "engine/render/mesh_view.h"
#include "engine/scene/node.h"
#include "field/geometry/iso_math.h"

#include <cmath>

namespace brumvale {

void DrawDebugLine(Cell from, Cell to, engine::Color color) {
    constexpr float kShownSeconds = 15.0f;
    const engine::Vec2 along(IsoMath::ToWorld(to - from));
    engine::Mesh mesh;
    // Lies along the x axis from the origin, one unit thick, so placing the node at `from` and
    // rotating it is enough.
    mesh.AddQuad({{0.0f, -0.5f}, {engine::Length(along), 0.5f}});

    engine::Node& node = engine::Node::Create("DebugLine");
    node.SetLocalPosition(IsoMath::ToWorld(from));
    node.SetLocalRotation(std::atan2(along.y, along.x) / engine::kRadiansPerDegree);
    auto& view = node.Add<engine::MeshView>();
    view.SetMesh(std::move(mesh));
    view.SetColor(color);
    view.SetSortLayer(engine::SortLayer::Effects);
    // No reference is handed out; this timer removes the node.
    view.CallAfter(kShownSeconds, {&node, &engine::Node::Destroy});
}

} // namespace brumvale
