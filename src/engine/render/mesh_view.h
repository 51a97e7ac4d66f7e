#pragma once

#include "engine/render/batcher.h"
#include "engine/render/drawable.h"

#include <vector>

namespace brumvale::engine {

/// Triangles, three indices each, drawn in their order from either side.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    /// Appends a rectangle; `uv.min` is read at `area.min`.
    void AddQuad(const Rect& area, const Rect& uv = Batcher::kWholeTexture, Color color = {});
};

/// Shows a small mesh in the world, in its node's space. Without a texture it is plain colour.
class MeshView : public Drawable {
public:
    const Mesh& mesh() const { return _mesh; }
    void SetMesh(Mesh mesh);

    const TexturePtr& texture() const { return _texture; }
    /// `opaque` promises that the mesh reads only solid pixels, which makes it cheaper to draw.
    void SetTexture(TexturePtr texture, bool opaque = false);

    Rect WorldBounds() const override;
    void Draw(Batcher& batcher, const Affine& worldToTarget) const override;

private:
    Mesh _mesh;
    Rect _localBounds;
    TexturePtr _texture;
    bool _opaque = false;
};

/// Covers the camera's whole view, wherever its node is, with its colour or its material's effect.
class ScreenFill : public Drawable {
public:
    Rect WorldBounds() const override;
    void Draw(Batcher& batcher, const Affine& worldToTarget) const override;
};

} // namespace brumvale::engine
