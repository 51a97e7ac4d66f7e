/*
 * Tells whether a shape of four points fills its own bounding box exactly, and cuts one rectangle
 * out of another. Neither function keeps state; the corners handed back point into the list, so
 * they last only while its points stay in place.
 */
#include "engine/render/upright_quads.h"

#include <algorithm>

namespace brumvale::engine {

std::optional<std::array<const DrawList::Point*, 4>> CornersOf(const DrawList& list,
                                                               const DrawList::Shape& shape) {
    if (shape.pointCount != 4 || shape.indexCount != 6) {
        return std::nullopt;
    }
    const DrawList::Point* points = &list.points[shape.firstPoint];
    Rect box{points[0].position, points[0].position};
    for (int i = 1; i < 4; ++i) {
        box = box.Union({points[i].position, points[i].position});
    }
    std::array<const DrawList::Point*, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = points[i].position;
        const bool left = p.x == box.min.x;
        const bool low = p.y == box.min.y;
        if ((!left && p.x != box.max.x) || (!low && p.y != box.max.y)) {
            return std::nullopt;
        }
        // A point at max x and min y takes slot 1 + 0 = 1. A slot taken twice means that another
        // corner is missing.
        const DrawList::Point*& corner = corners[(left ? 0 : 1) + (low ? 0 : 2)];
        if (corner) {
            return std::nullopt;
        }
        corner = &points[i];
    }
    if (box.empty()) {
        return std::nullopt;
    }
    return corners;
}

void Subtract(const Rect& area, const Rect& hole, std::vector<Rect>& out) {
    if (!area.Overlaps(hole)) {
        out.push_back(area);
        return;
    }
    const float low = std::max(area.min.y, hole.min.y);
    const float high = std::min(area.max.y, hole.max.y);
    const auto keep = [&](Rect piece) {
        if (!piece.empty()) {
            out.push_back(piece);
        }
    };
    // Two full-width bands, then the sides between them: a hole from (4, 4) to (6, 6) in an area
    // from (0, 0) to (10, 10) leaves (0, 0)-(10, 4), (0, 6)-(10, 10), (0, 4)-(4, 6) and (6,
    // 4)-(10, 6).
    keep({area.min, {area.max.x, low}});
    keep({{area.min.x, high}, area.max});
    keep({{area.min.x, low}, {hole.min.x, high}});
    keep({{hole.max.x, low}, {area.max.x, high}});
}

} // namespace brumvale::engine
