#pragma once

#include "engine/render/mesh_view.h"
#include "field/geometry/cell.h"
#include "fieldview/ground/shoreline.h"

namespace brumvale {

/// The stretch of a sector's shore on which a group of surfs breaks.
struct SurfClip {
    /// The sector's shore, cut into that many stretches.
    static std::vector<SurfClip> Along(Cell sector, size_t count);

    Cell sector;
    std::vector<Shoreline::Segment> shore;
};

/// One line of foam, on a node at its sector's corner. It rises offshore, runs up the beach and sinks into
/// the sand, and then shows nothing until it is set back.
class SurfAnimation : public engine::Drawable {
public:
    /// `length` is in seconds.
    SurfAnimation(const SurfClip& clip, float length);

    /// Seconds since it rose.
    float time() const { return _time; }
    void SetTime(float time) { _time = time; }

    void OnFrame() override;
    engine::Rect WorldBounds() const override;
    void Draw(engine::Batcher& batcher, const engine::Affine& worldToTarget) const override;

private:
    float _length;
    float _time = 0.0f;
    engine::SpritePtr _sprite;
    /// The same mesh at the two ends of its way.
    engine::Mesh _offshore;
    engine::Mesh _ashore;
    engine::Rect _bounds;
};

} // namespace brumvale
