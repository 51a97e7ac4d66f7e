#pragma once

#include "engine/render/draw_list.h"

#include <vector>

namespace brumvale::engine::reference {

// The pass as it was first written, before it learned to skip work and to share its copy of the list: kept
// for the tests, which ask the engine's own to give exactly what this gives.

/// Takes out of a draw list what large opaque rectangles drawn later would paint over, so that a window over
/// the field does not cost the field's pixels as well. A shape that such a rectangle covers is dropped; an
/// upright quad that it covers in part keeps only the parts that show. The picture stays the same.
class Occlusion {
public:
    /// The list without what is hidden. It shares the states of `list` and is good until the next call.
    const DrawList& Apply(const DrawList& list);

private:
    /// An upright quad whose texture coordinates and colour follow its position in a straight line.
    struct Quad {
        Rect area;
        Vec2 uvAtMin;
        /// Texture coordinates per target pixel along x and along y.
        Vec2 uvPerX;
        Vec2 uvPerY;
        DrawList::Point corner;
    };

    static std::optional<Rect> OccluderOf(const DrawList& list, const DrawList::Shape& shape);
    static std::optional<Quad> QuadOf(const DrawList& list, const DrawList::Shape& shape);
    /// Whether the shape still shows, with it cut down to what shows.
    bool Trim(DrawList::Shape& shape, size_t occludersAfter, const DrawList& list);
    void AddPiece(const Quad& quad, const Rect& piece);

    DrawList _list;
    /// Of the shapes seen so far, walking back from the last one drawn: the first few, largest first.
    std::vector<Rect> _occluders;
    std::vector<Rect> _pieces;
    std::vector<Rect> _cut;
};

} // namespace brumvale::engine::reference
