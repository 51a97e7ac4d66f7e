#pragma once

#include "engine/render/draw_list.h"

#include <vector>

namespace brumvale::engine {

/// Takes out of a draw list what large opaque rectangles drawn later would paint over, so that a window over
/// the field does not cost the field's pixels as well. A shape that such a rectangle covers is dropped; an
/// upright quad that it covers in part keeps only the parts that show. The picture stays the same.
class Occlusion {
public:
    /// The list without what is hidden. It shares the states of `list` and is good until the next call.
    const DrawList& Apply(const DrawList& list);
    /// Takes out of `list` itself what is hidden, adding the points of what it trims.
    void ApplyInPlace(DrawList& list);
    /// Whether anything in the list is large and opaque enough to hide what lies under it.
    static bool MayHide(const DrawList& list);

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
    bool Trim(DrawList::Shape& shape, size_t occludersAfter, DrawList& list);
    static void AddPiece(const Quad& quad, const Rect& piece, DrawList& list);

    DrawList _list;
    /// The shapes that show, walking back from the last one drawn.
    std::vector<DrawList::Shape> _shown;
    /// Of the shapes seen so far, walking back from the last one drawn: the first few, largest first.
    std::vector<Rect> _occluders;
    /// The union of `_occluders`: what lies outside it meets none of them.
    Rect _reach;
    std::vector<Rect> _pieces;
    std::vector<Rect> _cut;
};

} // namespace brumvale::engine
