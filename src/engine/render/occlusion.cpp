#include "engine/render/occlusion.h"

#include "engine/render/upright_quads.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brumvale::engine {
namespace {

/// Smaller opaque shapes hide too little to be worth testing everything drawn before them against.
constexpr float kLeastOccluderShare = 1.0f / 64.0f;
constexpr size_t kMostOccluders = 32;
/// A quad that would fall into more parts than this is drawn whole.
constexpr size_t kMostPieces = 8;
/// How far, in texture coordinates, the fourth corner of a quad may stray from the line of the other three.
constexpr float kUvTolerance = 1e-4f;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

} // namespace

std::optional<Rect> Occlusion::OccluderOf(const DrawList& list, const DrawList::Shape& shape) {
    const DrawList::State& state = list.states[shape.state];
    const float least = list.targetSize.x * list.targetSize.y * kLeastOccluderShare;
    if ((shape.needs & DrawList::kBlending) || state.mask || state.effect ||
        shape.bounds.width() * shape.bounds.height() < least || !CornersOf(list, shape)) {
        return std::nullopt;
    }
    return shape.bounds;
}

std::optional<Occlusion::Quad> Occlusion::QuadOf(const DrawList& list, const DrawList::Shape& shape) {
    const auto corners = CornersOf(list, shape);
    if (!corners) {
        return std::nullopt;
    }
    const auto& [atMin, right, up, atMax] = *corners;
    for (const DrawList::Point* point : *corners) {
        if (point->color != atMin->color || point->desaturation != atMin->desaturation) {
            return std::nullopt;
        }
    }
    const Rect area{atMin->position, atMax->position};
    const Quad quad{.area = area,
                    .uvAtMin = atMin->uv,
                    .uvPerX = (right->uv - atMin->uv) / area.width(),
                    .uvPerY = (up->uv - atMin->uv) / area.height(),
                    .corner = *atMin};
    const Vec2 farCorner = quad.uvAtMin + quad.uvPerX * area.width() + quad.uvPerY * area.height();
    if (std::abs(farCorner.x - atMax->uv.x) > kUvTolerance ||
        std::abs(farCorner.y - atMax->uv.y) > kUvTolerance) {
        return std::nullopt;
    }
    return quad;
}

bool Occlusion::MayHide(const DrawList& list) {
    return std::ranges::any_of(
        list.shapes, [&](const DrawList::Shape& shape) { return OccluderOf(list, shape).has_value(); });
}

const DrawList& Occlusion::Apply(const DrawList& list) {
    if (!MayHide(list)) {
        return list;
    }
    _list = list;
    ApplyInPlace(_list);
    return _list;
}

void Occlusion::ApplyInPlace(DrawList& list) {
    if (!MayHide(list)) {
        return;
    }
    // Trimming only adds points, so the shapes still to be walked keep theirs.
    _shown.clear();
    _occluders.clear();
    for (auto shape = list.shapes.rbegin(); shape != list.shapes.rend(); ++shape) {
        DrawList::Shape shown = *shape;
        if (Trim(shown, _occluders.size(), list)) {
            _shown.push_back(shown);
        }
        if (const auto occluder = OccluderOf(list, *shape); occluder && _occluders.size() < kMostOccluders) {
            // The largest cut first: a window's frame then leaves a few strips of what lies under it,
            // where the cards inside it would have cut it into too many pieces to trim.
            const auto larger = [](const Rect& a, const Rect& b) {
                return a.width() * a.height() > b.width() * b.height();
            };
            _reach = _occluders.empty() ? *occluder : _reach.Union(*occluder);
            _occluders.insert(std::ranges::upper_bound(_occluders, *occluder, larger), *occluder);
        }
    }
    std::ranges::reverse(_shown);
    std::swap(list.shapes, _shown);
}

bool Occlusion::Trim(DrawList::Shape& shape, size_t occludersAfter, DrawList& list) {
    // Most of what is drawn lies clear of every occluder and is kept at once; most of the rest lies wholly
    // inside the largest, the first one tested below.
    if (occludersAfter == 0 || (!shape.bounds.Overlaps(_reach) && !Inside(shape.bounds, _reach))) {
        return true;
    }
    _pieces.assign(1, shape.bounds);
    bool cut = false;
    for (size_t i = 0; i < occludersAfter; ++i) {
        const Rect& occluder = _occluders[i];
        if (Inside(shape.bounds, occluder)) {
            return false;
        }
        if (!shape.bounds.Overlaps(occluder) || _pieces.size() > kMostPieces) {
            continue;
        }
        _cut.clear();
        for (const Rect& piece : _pieces) {
            Subtract(piece, occluder, _cut);
        }
        std::swap(_pieces, _cut);
        cut = true;
    }
    if (!cut) {
        return true;
    }
    if (_pieces.empty()) {
        return false;
    }
    const auto quad = QuadOf(list, shape);
    if (!quad || _pieces.size() > kMostPieces) {
        return true;
    }
    shape.firstPoint = static_cast<std::uint32_t>(list.points.size());
    shape.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    shape.bounds = _pieces.front();
    for (const Rect& piece : _pieces) {
        AddPiece(*quad, piece, list);
        shape.bounds = shape.bounds.Union(piece);
    }
    shape.pointCount = static_cast<std::uint32_t>(list.points.size()) - shape.firstPoint;
    shape.indexCount = static_cast<std::uint32_t>(list.indices.size()) - shape.firstIndex;
    return true;
}

void Occlusion::AddPiece(const Quad& quad, const Rect& piece, DrawList& list) {
    const auto first = static_cast<std::uint32_t>(list.points.size());
    for (const Vec2 position :
         {piece.min, Vec2(piece.max.x, piece.min.y), piece.max, Vec2(piece.min.x, piece.max.y)}) {
        DrawList::Point point = quad.corner;
        point.position = position;
        point.uv = quad.uvAtMin + quad.uvPerX * (position.x - quad.area.min.x) +
                   quad.uvPerY * (position.y - quad.area.min.y);
        list.points.push_back(point);
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
        list.indices.push_back(first + corner);
    }
}

} // namespace brumvale::engine
