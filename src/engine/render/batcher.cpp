/*
 * Turns quads, sprites and triangle lists into the points, indices, shapes and states of one
 * DrawList. A draw call works out its ink, notes where its points and indices begin, and hands its
 * bounds to TakeShape, which records the shape under a state or refuses it. Quads store their
 * geometry only once taken, while triangles store it first and cut it off again when refused.
 * Clips, mask and lift act on what is drawn after they are set, and Reset clears them all.
 */
#include "engine/render/batcher.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <cmath>
#include <stdexcept>

namespace brumvale::engine {
namespace {

/// With fewer target pixels to a page pixel than this, filtering the full page would skip pixels and shimmer.
constexpr float kShrunkBelow = 0.45f;
/// Opaque sprites reach this many target pixels further, so that rounding opens no crack between tiles.
constexpr float kTileOverlap = 0.02f;
constexpr Rgba kUntinted{255, 255, 255, 255};
constexpr std::uint32_t kQuadIndices = 6;

// Glow does not count, because PointColor already expresses it in the points' alpha, so glowing
// and plain sprites can share a state.
bool HasOwnShader(const Material* material) {
    return material && material->shader() != Shader::Sprite && material->shader() != Shader::Glow;
}

bool ReadsAtlas(const Brush& brush) {
    return brush.texture && brush.texture->isAtlasPage();
}

bool AreDrawnTogether(const Texture* a, const Texture* b) {
    return a == b || (a && b && a->sharesSheet() && b->sharesSheet());
}

/// Cuts the stretch [from, to] of one axis down to [low, high], and its texture coordinates with it.
void ClipAxis(float& from, float& to, float& uvFrom, float& uvTo, float low, float high) {
    if (from == to) {
        return;
    }
    // Each end is clamped on its own, so a mirrored stretch works too. With [0, 10] reading 0 to 1
    // and limits 2 and 6, the coordinates become 0.2 and 0.6. A stretch wholly outside shrinks to
    // a point, which TakeShape refuses.
    const float slope = (uvTo - uvFrom) / (to - from);
    const float newFrom = std::max(low, std::min(from, high));
    const float newTo = std::max(low, std::min(to, high));
    uvFrom += (newFrom - from) * slope;
    uvTo += (newTo - to) * slope;
    from = newFrom;
    to = newTo;
}

// Compares squares, so a negative `uvLength` from a flipped read does no harm. A side that reads
// 100 page pixels is shrunk when shown shorter than 45.
bool IsShrunk(Vec2 side, float uvLength) {
    const float limit = uvLength * Texture::kPageSide * kShrunkBelow;
    return side.x * side.x + side.y * side.y < limit * limit;
}

float DoubleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

/// Whether the triangles from that index on are, taken together, shown small.
bool AreShrunk(const DrawList& list, size_t firstIndex) {
    float shown = 0.0f;
    float read = 0.0f;
    for (size_t i = firstIndex; i < list.indices.size(); i += 3) {
        const DrawList::Point& a = list.points[list.indices[i]];
        const DrawList::Point& b = list.points[list.indices[i + 1]];
        const DrawList::Point& c = list.points[list.indices[i + 2]];
        shown += DoubleArea(a.position, b.position, c.position);
        read += DoubleArea(a.uv, b.uv, c.uv);
    }
    // Areas go by the square of the side, so the limit is squared too: about a fifth of the page
    // pixels read.
    constexpr float kLimit = Texture::kPageSide * kShrunkBelow;
    return shown < read * kLimit * kLimit;
}

/// Takes a span, or the four points of a quad, for which it unrolls.
template <class Points>
Rect BoundsOf(const Points& points) {
    Rect bounds{points[0].position, points[0].position};
    for (const DrawList::Point& point : points) {
        bounds.min = {std::min(bounds.min.x, point.position.x), std::min(bounds.min.y, point.position.y)};
        bounds.max = {std::max(bounds.max.x, point.position.x), std::max(bounds.max.y, point.position.y)};
    }
    return bounds;
}

template <class Points>
unsigned ColorNeedsOf(const Points& points) {
    unsigned needs = 0;
    for (const DrawList::Point& point : points) {
        needs |= point.color != kUntinted ? DrawList::kTinting : 0u;
        needs |= point.color.a != kUntinted.a ? DrawList::kBlending : 0u;
    }
    return needs;
}

} // namespace

void Batcher::Reset(Vec2 targetSize) {
    _list.targetSize = targetSize;
    _list.worldOrigin = Vec2(0.0f);
    _lift = Vec2(0.0f);
    _list.points.clear();
    _list.indices.clear();
    _list.states.clear();
    _list.shapes.clear();
    // The target itself stays at the bottom of the stack, so clip() has a rectangle to return and
    // a size above 1 means that a clip was pushed.
    _clips.assign(1, Rect{Vec2(0.0f), targetSize});
    _mask.reset();
}

void Batcher::DrawQuad(const Affine& toTarget, const Rect& area, const Rect& uv, const Brush& brush) {
    AddQuad(toTarget, area, uv, brush, nullptr);
}

void Batcher::DrawShadedQuad(const Affine& toTarget, const Rect& area, const std::array<Color, 4>& corners,
                             const Brush& brush) {
    if (brush.texture) {
        throw std::invalid_argument("A shaded quad is plain colour");
    }
    AddQuad(toTarget, area, kWholeTexture, brush, &corners);
}

void Batcher::AddQuad(const Affine& toTarget, const Rect& area, const Rect& uv, const Brush& brush,
                      const std::array<Color, 4>* corners) {
    const Ink ink = InkOf(brush);
    DrawList::Shape shape = BeginShape();
    Vec2 low = Place(toTarget, area.min);
    Vec2 high = Place(toTarget, area.max);
    Vec2 lowRight = Place(toTarget, Vec2(area.max.x, area.min.y));
    Vec2 highLeft = Place(toTarget, Vec2(area.min.x, area.max.y));
    // Measured before clipping, while the sides still belong to the whole of `uv`. A quad squeezed
    // along one side only does not count.
    shape.shrunk = IsShrunk(lowRight - low, uv.width()) && IsShrunk(highLeft - low, uv.height());

    // An upright quad is clipped here, so that clipping does not split the batch.
    Rect read = uv;
    // Where the clipped corners lie between the quad's own, from 0 at `area.min` to 1 at `area.max`.
    Rect along{Vec2(0.0f), Vec2(1.0f)};
    // Only a map without turn or shear keeps the edges along the axes; other quads stay whole here
    // and get a scissor from TakeShape when a pushed clip cuts them.
    if (_clips.size() > 1 && toTarget.xAxis.y == 0.0f && toTarget.yAxis.x == 0.0f) {
        ClipAxis(low.x, high.x, read.min.x, read.max.x, clip().min.x, clip().max.x);
        ClipAxis(low.y, high.y, read.min.y, read.max.y, clip().min.y, clip().max.y);
        lowRight = {high.x, low.y};
        highLeft = {low.x, high.y};
        // `low` and `high` are already clipped, so the shares are taken from corners placed anew.
        // A side from 100 to 300 clipped at 150 starts at 0.25; one without length keeps 0 to 1.
        const Vec2 from = Place(toTarget, area.min);
        const Vec2 side = Place(toTarget, area.max) - from;
        for (int axis = 0; axis < 2; ++axis) {
            if (side[axis] != 0.0f) {
                along.min[axis] = (low[axis] - from[axis]) / side[axis];
                along.max[axis] = (high[axis] - from[axis]) / side[axis];
            }
        }
    }
    // Most quads are one colour, which is then converted once for all four corners.
    const Rgba plain = PointColor(ink.color, ink);
    const auto colorAt = [&](float x, float y) {
        if (!corners) {
            return plain;
        }
        const auto& c = *corners;
        // Mixes along x at both y ends, then along y, and premultiplies only the result.
        return PointColor(Lerp(Lerp(c[0], c[1], x), Lerp(c[2], c[3], x), y) * ink.color, ink);
    };

    const std::array<DrawList::Point, 4> points{{
        {low, read.min, colorAt(along.min.x, along.min.y), ink.desaturation},
        {lowRight, {read.max.x, read.min.y}, colorAt(along.max.x, along.min.y), ink.desaturation},
        {high, read.max, colorAt(along.max.x, along.max.y), ink.desaturation},
        {highLeft, {read.min.x, read.max.y}, colorAt(along.min.x, along.max.y), ink.desaturation},
    }};
    shape.pointCount = static_cast<std::uint32_t>(points.size());
    shape.indexCount = kQuadIndices;
    // Known before anything is stored, so that a quad out of sight costs no copying.
    if (TakeShape(shape, brush, ink, BoundsOf(points), ColorNeedsOf(points))) {
        // TakeShape has already recorded four points and six indices from here on, so nothing else
        // may be appended in between.
        _list.points.insert(_list.points.end(), points.begin(), points.end());
        const std::uint32_t first = shape.firstPoint;
        _list.indices.insert(_list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void Batcher::DrawSprite(const Affine& toTarget, const Sprite& sprite, Color color,
                         const Material* material) {
    Rect area = sprite.trimmedBounds();
    if (sprite.opaque()) {
        // Turns target pixels into the sprite's own units: at 2 pixels a unit the overlap is 0.01.
        // The lower bound on the length avoids a division by zero and holds the overlap to 1 unit.
        const float overlap = kTileOverlap / std::max(Length(toTarget.xAxis), kTileOverlap);
        area = {area.min - overlap, area.max + overlap};
    }
    DrawQuad(toTarget, area, sprite.uv(), {sprite.texture().get(), color, material, sprite.opaque()});
}

void Batcher::DrawTriangles(const Affine& toTarget, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, const Brush& brush) {
    if (indices.empty()) {
        return;
    }
    // Checked before anything is stored, so a throw leaves the list as it was. The early return
    // above matters, since std::ranges::max needs a range that is not empty.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("The indices do not make triangles of these vertices");
    }
    const Ink ink = InkOf(brush);
    DrawList::Shape shape = BeginShape();
    for (const Vertex& vertex : vertices) {
        _list.points.push_back({Place(toTarget, vertex.position), vertex.uv,
                                PointColor(vertex.color * ink.color, ink), ink.desaturation});
    }
    for (const std::uint16_t index : indices) {
        _list.indices.push_back(shape.firstPoint + index);
    }
    // AreShrunk reads the stored triangles, so this has to come after both loops.
    shape.shrunk = ReadsAtlas(brush) && AreShrunk(_list, shape.firstIndex);
    EndShape(shape, brush, ink);
}

void Batcher::PushClip(const Rect& clip) {
    _clips.push_back(_clips.back().Intersection(clip));
}

void Batcher::PopClip() {
    if (_clips.size() == 1) {
        throw std::logic_error("No clip was pushed");
    }
    _clips.pop_back();
}

void Batcher::SetMask(const Affine& toTarget, const Sprite& mask) {
    Affine placed = toTarget;
    // Place takes the lift off each point, so the mask needs the same to stay aligned. It uses the
    // lift in force now; a later SetLift does not move it.
    placed.origin -= Vec3(_lift, 0.0f);
    _mask = {std::make_shared<Sprite>(mask), placed.Inverse()};
}

Batcher::Ink Batcher::InkOf(const Brush& brush) {
    if (!brush.material) {
        return {brush.color};
    }
    const Material& material = *brush.material;
    return {brush.color * material.tint(), material.desaturation(), material.shader() == Shader::Glow};
}

// A glowing point keeps its premultiplied colour but gets alpha 0, which under premultiplied
// blending adds light without covering what is beneath. Colour (1, 0.5, 0, 0.5) becomes (0.5,
// 0.25, 0, 0.5), or (0.5, 0.25, 0, 0) when it glows.
Rgba Batcher::PointColor(Color color, const Ink& ink) {
    const float alpha = Clamp01(color.a);
    return Rgba::From({color.r * alpha, color.g * alpha, color.b * alpha, ink.glows ? 0.0f : alpha});
}

DrawList::Shape Batcher::BeginShape() const {
    return {.firstPoint = static_cast<std::uint32_t>(_list.points.size()),
            .firstIndex = static_cast<std::uint32_t>(_list.indices.size())};
}

void Batcher::EndShape(DrawList::Shape shape, const Brush& brush, const Ink& ink) {
    const auto points = std::span(_list.points).subspan(shape.firstPoint);
    shape.pointCount = static_cast<std::uint32_t>(points.size());
    shape.indexCount = static_cast<std::uint32_t>(_list.indices.size()) - shape.firstIndex;
    if (!TakeShape(shape, brush, ink, BoundsOf(points), ColorNeedsOf(points))) {
        _list.points.resize(shape.firstPoint);
        _list.indices.resize(shape.firstIndex);
    }
}

bool Batcher::TakeShape(DrawList::Shape shape, const Brush& brush, const Ink& ink, const Rect& bounds,
                        unsigned colorNeeds) {
    shape.bounds = bounds.Intersection(clip());
    // The negated test makes a NaN alpha or size count as unseen too. Only the ink's alpha is
    // looked at, not that of single points.
    if (!(ink.color.a > 0.0f && shape.bounds.width() > 0.0f && shape.bounds.height() > 0.0f)) {
        return false;
    }
    shape.needs = colorNeeds;
    if ((brush.texture && !brush.opaque) || _mask || HasOwnShader(brush.material)) {
        shape.needs |= DrawList::kBlending;
    }
    if (ink.desaturation > 0.0f) {
        shape.needs |= DrawList::kTinting | DrawList::kDesaturating;
    }
    // Pages of one sheet share a state, whose texture may then be another page, so the shape keeps
    // its own.
    shape.page = ReadsAtlas(brush) ? brush.texture : nullptr;
    // A scissor is asked for only when a pushed clip really cuts the shape, since differing
    // scissors keep shapes from sharing a state.
    shape.state = StateFor(brush, _clips.size() > 1 && shape.bounds != bounds);
    _list.shapes.push_back(shape);
    return true;
}

int Batcher::StateFor(const Brush& brush, bool clipped) {
    const std::optional<Rect> scissor = clipped ? std::optional(clip()) : std::nullopt;
    const bool ownShader = HasOwnShader(brush.material);
    const int count = static_cast<int>(_list.states.size());
    // Any earlier state may serve again, not just the last, so the order of drawing lies in the
    // shapes and not in the states. With an own shader or a mask a new state is always made.
    for (int i = count - 1; i >= 0 && !ownShader && !_mask; --i) {
        const DrawList::State& state = _list.states[i];
        if (AreDrawnTogether(state.texture.get(), brush.texture) && state.clip == scissor && !state.effect &&
            !state.mask) {
            return i;
        }
    }
    // The state shares ownership of the texture and copies the material, so it does not depend on
    // the caller keeping either. shared_from_this requires that a shared pointer already owns the
    // texture.
    _list.states.push_back({brush.texture ? brush.texture->shared_from_this() : nullptr,
                            ownShader ? std::make_shared<Material>(*brush.material) : nullptr, scissor,
                            _mask});
    return count;
}

} // namespace brumvale::engine
