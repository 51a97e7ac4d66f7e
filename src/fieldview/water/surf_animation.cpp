/*
 * Draws a line of foam that runs from open water up the shore and slips back as it fades. The
 * constructor builds the same strip twice, at its start and at its furthest reach, with vertices
 * in matching order; Draw blends the two by age. SurfClip::Along cuts a sector's shoreline into
 * the stretches that such strips follow.
 */
#include "fieldview/water/surf_animation.h"

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "fieldview/ground/ground_mesh.h"

namespace brumvale {
namespace {

// In cells from the waterline.
constexpr float kRisesAt = 2.0f;
constexpr float kEndsAt = -0.75f;
// The band covers 2 to 3 cells out at first, and -0.75 to 0.25 at its furthest.
constexpr float kWidth = 1.0f;
/// A line fades out over this many segments at each end.
constexpr float kTaper = 2.0f;

// Over a surf's life, from 0 to 1.
const engine::Curve kWayMade{
    {0.0f, 0.0f}, {0.7f, 0.84f}, {0.86f, 1.0f, engine::Ease::Out}, {1.0f, 0.9f, engine::Ease::In}};
const engine::Curve kAlpha{{0.0f, 0.0f}, {0.35f, 0.5f}, {0.75f, 1.0f}, {0.86f, 0.85f}, {1.0f, 0.0f}};

GroundMesh FoamAt(const SurfClip& clip, float offshore) {
    GroundMesh foam("ground/surf", clip.sector);
    for (const Shoreline::Segment& segment : clip.shore) {
        foam.AddAlong(segment, offshore, offshore + kWidth);
    }
    // Of each quad's four corners, the first two lie at the segment's start.
    std::vector<engine::Vertex>& vertices = foam.mesh().vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Corners 0 and 1 belong to point 0, 2 to 5 to point 1, and so on, so neighbouring quads
        // share their alpha. With 10 segments the alphas run 0, 0.5, 1 and fall back to 0 at point
        // 10; a single segment is transparent throughout.
        const size_t point = (i + 2) / 4;
        vertices[i].color.a =
            engine::Clamp01(static_cast<float>(std::min(point, clip.shore.size() - point)) / kTaper);
    }
    return foam;
}

} // namespace

std::vector<SurfClip> SurfClip::Along(Cell sector, size_t count) {
    const std::vector<Shoreline::Segment> shore = Shoreline::SegmentsIn(sector);
    std::vector<SurfClip> clips(count, {sector, {}});
    for (size_t i = 0; count > 0 && i < shore.size(); ++i) {
        // Ten segments in three clips fall into runs of 4, 3 and 3, in shore order; with more
        // clips than segments, some stay empty.
        clips[i * count / shore.size()].shore.push_back(shore[i]);
    }
    return clips;
}

SurfAnimation::SurfAnimation(const SurfClip& clip, float length) : _length(length) {
    GroundMesh offshore = FoamAt(clip, kRisesAt);
    _sprite = offshore.sprite();
    _offshore = std::move(offshore.mesh());
    _ashore = std::move(FoamAt(clip, kEndsAt).mesh());
    for (size_t i = 0; i < _ashore.vertices.size(); ++i) {
        const auto pixelAt = [](const engine::Vertex& vertex) {
            return engine::Rect::FromCenter(vertex.position, engine::Vec2(1.0f));
        };
        // Holds both ends of the vertex's way, so the bounds cover the path between them and need
        // no update as the foam moves.
        const engine::Rect way = pixelAt(_offshore.vertices[i]).Union(pixelAt(_ashore.vertices[i]));
        _bounds = i == 0 ? way : _bounds.Union(way);
    }
}

void SurfAnimation::OnFrame() {
    _time += engine::Time().delta;
}

engine::Rect SurfAnimation::WorldBounds() const {
    return node().ToWorld().Apply(_bounds);
}

void SurfAnimation::Draw(engine::Batcher& batcher, const engine::Affine& worldToTarget) const {
    if (!_sprite) {
        return;
    }
    // _length must not be zero. The time is not capped, so the age passes 1 if the surf outlives
    // its length.
    const float age = _time / _length;
    const float wayMade = kWayMade.Evaluate(age);
    // The copy brings along the alpha of the tapered ends; the ashore mesh gives only positions.
    std::vector<engine::Vertex> vertices = _offshore.vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = engine::Lerp(vertices[i].position, _ashore.vertices[i].position, wayMade);
    }
    batcher.DrawTriangles(
        worldToTarget * node().ToWorld(), vertices, _offshore.indices,
        {_sprite->texture().get(), color().WithAlpha(kAlpha.Evaluate(age)), material().get()});
}

} // namespace brumvale
