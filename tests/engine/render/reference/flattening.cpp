#include "engine/render/reference/flattening.h"

#include "engine/render/upright_quads.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brumvale::engine::reference {
namespace {

/// How far, in levels of 255, the colour at the fourth corner of a rectangle may stray from the straight
/// line that the other three give.
constexpr float kShadeTolerance = 1.0f;
/// Bounds on the work a frame may take. A rectangle laid on others falls into at most this many pieces.
constexpr size_t kMostPieces = 16;
/// A rectangle that this many shapes have been drawn over, or that is cut into this many pieces, takes in no
/// more rectangles laid on it; beyond this many rectangles, the next are drawn as they are.
constexpr size_t kMostCovering = 256;
constexpr size_t kMostPiecesOfAFlat = 64;
constexpr size_t kMostOpenFlats = 64;
/// Rectangles tested against what covers a flat, in a frame; past that, the rest is drawn as it is.
constexpr size_t kMostTests = 20'000;

float ChannelOf(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}

std::uint8_t ByteOf(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

bool IsPlain(const DrawList::State& state) {
    return !state.texture && !state.effect && !state.mask && !state.clip;
}

} // namespace

Flattening::Ink Flattening::Piece::At(Vec2 point) const {
    const Vec2 t = (point - area.min) / area.size();
    Ink ink{};
    for (size_t c = 0; c < ink.size(); ++c) {
        const float low = corners[0][c] + (corners[1][c] - corners[0][c]) * t.x;
        const float high = corners[2][c] + (corners[3][c] - corners[2][c]) * t.x;
        ink[c] = low + (high - low) * t.y;
    }
    return ink;
}

Flattening::Piece Flattening::Piece::Part(const Rect& part) const {
    return {part, {At(part.min), At({part.max.x, part.min.y}), At({part.min.x, part.max.y}), At(part.max)}};
}

std::optional<Flattening::Piece> Flattening::PieceOf(const DrawList& list, const DrawList::Shape& shape,
                                                     bool asTop) {
    if (!IsPlain(list.states[shape.state]) || (shape.needs & DrawList::kDesaturating)) {
        return std::nullopt;
    }
    const auto corners = CornersOf(list, shape);
    if (!corners) {
        return std::nullopt;
    }
    Piece piece{{(*corners)[0]->position, (*corners)[3]->position}, {}};
    for (size_t i = 0; i < 4; ++i) {
        const Rgba color = (*corners)[i]->color;
        // Light (more colour than cover, as a glow has) can add up past white, and each layer is painted into
        // bytes that stop at white, so the sum of the stack would come out brighter.
        if (std::max({color.r, color.g, color.b}) > color.a) {
            return std::nullopt;
        }
        piece.corners[i] = {ChannelOf(color.r), ChannelOf(color.g), ChannelOf(color.b), ChannelOf(color.a)};
    }
    // Colour that runs in a straight line gives the same at every point whichever way the quad is split into
    // triangles, and blends into colour that does so too, as long as what lies on top lets the same share
    // through everywhere.
    for (size_t c = 0; c < 4; ++c) {
        const float bent =
            piece.corners[0][c] + piece.corners[3][c] - piece.corners[1][c] - piece.corners[2][c];
        if (std::abs(bent) * 255.0f > kShadeTolerance) {
            return std::nullopt;
        }
    }
    if (asTop &&
        std::ranges::any_of(piece.corners, [&](const Ink& ink) { return ink[3] != piece.corners[0][3]; })) {
        return std::nullopt;
    }
    return piece;
}

const DrawList& Flattening::Apply(const DrawList& list) {
    const auto plainQuads = std::ranges::count_if(list.shapes, [&](const DrawList::Shape& shape) {
        return IsPlain(list.states[shape.state]) && shape.pointCount == 4;
    });
    if (plainQuads < 2) {
        return list;
    }
    _flats.clear();
    _tests = 0;
    for (size_t i = 0; i < list.shapes.size(); ++i) {
        const DrawList::Shape& shape = list.shapes[i];
        const auto top = PieceOf(list, shape, true);
        if (!top || _flats.size() >= kMostOpenFlats) {
            Cover(shape.bounds);
            continue;
        }
        bool merged = false;
        Flat flat{.shape = i, .pieces = Lay(*top, merged)};
        flat.changed = merged;
        flat.bounds = flat.pieces.front().area;
        for (const Piece& piece : flat.pieces) {
            flat.bounds = flat.bounds.Union(piece.area);
        }
        _flats.push_back(std::move(flat));
    }
    if (std::ranges::none_of(_flats, &Flat::changed)) {
        return list;
    }

    _list = list;
    _list.shapes.clear();
    auto flat = _flats.begin();
    for (size_t i = 0; i < list.shapes.size(); ++i) {
        const bool isFlat = flat != _flats.end() && flat->shape == i;
        if (isFlat && flat->changed) {
            // All its pieces may have been taken into later shapes, and then none is drawn.
            Emit(list, list.shapes[i], flat->pieces);
        } else {
            _list.shapes.push_back(list.shapes[i]);
        }
        flat += isFlat ? 1 : 0;
    }
    return _list;
}

std::vector<Flattening::Piece> Flattening::Lay(const Piece& top, bool& merged) {
    std::vector<Piece> laid;
    std::vector<Rect> open{top.area};
    std::vector<Rect> rest;
    std::vector<Piece> kept;
    for (auto flat = _flats.rbegin(); flat != _flats.rend() && !open.empty(); ++flat) {
        if (!flat->bounds.Overlaps(top.area) || flat->covered.size() >= kMostCovering ||
            flat->pieces.size() >= kMostPiecesOfAFlat) {
            continue;
        }
        kept.clear();
        for (const Piece& under : flat->pieces) {
            std::vector<Rect> underLeft{under.area};
            for (const Rect& area : open) {
                const Rect both = area.Intersection(under.area);
                const bool free = !both.empty() && (_tests += flat->covered.size()) <= kMostTests &&
                                  std::ranges::none_of(flat->covered, [&](const Rect& covered) {
                                      return covered.Overlaps(both);
                                  });
                if (!free || underLeft.size() + 4 > kMostPieces ||
                    laid.size() + rest.size() + 4 > kMostPieces) {
                    rest.push_back(area);
                    continue;
                }
                // The top's colour over the colour under it, at each corner of what they share.
                const Piece over = top.Part(both);
                const Piece below = under.Part(both);
                Piece blended{both, {}};
                for (size_t corner = 0; corner < 4; ++corner) {
                    for (size_t c = 0; c < 4; ++c) {
                        blended.corners[corner][c] =
                            over.corners[corner][c] +
                            (1.0f - over.corners[corner][3]) * below.corners[corner][c];
                    }
                }
                laid.push_back(blended);
                merged = true;
                Subtract(area, both, rest);
                std::vector<Rect> cut;
                for (const Rect& left : underLeft) {
                    Subtract(left, both, cut);
                }
                underLeft = std::move(cut);
                flat->changed = true;
            }
            open = std::exchange(rest, {});
            for (const Rect& left : underLeft) {
                kept.push_back(under.Part(left));
            }
        }
        flat->pieces = kept;
        flat->bounds = kept.empty() ? Rect{} : kept.front().area;
        for (const Piece& piece : kept) {
            flat->bounds = flat->bounds.Union(piece.area);
        }
    }
    // What shows over no flat, or over one that something else covers there, is drawn as it is.
    for (const Rect& area : open) {
        Cover(area);
        laid.push_back(top.Part(area));
    }
    return laid;
}

void Flattening::Cover(const Rect& area) {
    for (Flat& flat : _flats) {
        if (flat.bounds.Overlaps(area) && flat.covered.size() < kMostCovering) {
            flat.covered.push_back(area);
        }
    }
}

void Flattening::Emit(const DrawList& list, const DrawList::Shape& shape, const std::vector<Piece>& pieces) {
    // Each piece is a shape of its own, with only the needs of its own colours: where the layers add up to
    // no see-through at all, it is drawn unblended and hides what lies under it from the occlusion after.
    const Rect target{Vec2(0.0f), list.targetSize};
    const DrawList::Point& model = list.points[shape.firstPoint];
    for (const Piece& piece : pieces) {
        DrawList::Shape emitted = shape;
        emitted.bounds = piece.area.Intersection(target);
        if (emitted.bounds.empty()) {
            continue;
        }
        emitted.firstPoint = static_cast<std::uint32_t>(_list.points.size());
        emitted.firstIndex = static_cast<std::uint32_t>(_list.indices.size());
        emitted.needs = 0;
        const std::array<Vec2, 4> positions{piece.area.min, Vec2(piece.area.max.x, piece.area.min.y),
                                            Vec2(piece.area.min.x, piece.area.max.y), piece.area.max};
        for (size_t corner = 0; corner < 4; ++corner) {
            const Ink& ink = piece.corners[corner];
            DrawList::Point point = model;
            point.position = positions[corner];
            point.color = {ByteOf(ink[0]), ByteOf(ink[1]), ByteOf(ink[2]), ByteOf(ink[3])};
            emitted.needs |= point.color != Rgba{255, 255, 255, 255} ? DrawList::kTinting : 0u;
            emitted.needs |= point.color.a != 255 ? DrawList::kBlending : 0u;
            _list.points.push_back(point);
        }
        for (const std::uint32_t corner : {0, 1, 3, 0, 3, 2}) {
            _list.indices.push_back(emitted.firstPoint + corner);
        }
        emitted.pointCount = 4;
        emitted.indexCount = 6;
        _list.shapes.push_back(emitted);
    }
}

} // namespace brumvale::engine::reference
