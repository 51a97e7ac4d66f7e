#pragma once

#include "engine/render/draw_list.h"

#include <array>
#include <optional>
#include <vector>

namespace brumvale::engine {

/// Draws plain rectangles that lie over one another, where nothing else is drawn between them, as one
/// rectangle of their blended colour: a see-through window's panels over the dimming layer then cost the
/// pixels of one layer, not of three. Plain colour here may run in straight lines from corner to corner. The
/// picture stays the same, but for rounding.
class Flattening {
public:
    /// The list with such rectangles taken together, each rectangle drawn a shape of its own: where the
    /// layers add up to no see-through, it is opaque and can hide what lies under it. It shares the states of
    /// `list` and is good until the next call.
    const DrawList& Apply(const DrawList& list);
    /// Apply in two steps, so that a list need only be copied once it is known to change: whether there is
    /// anything to take together in `list`, and then the taking together in a list with the same shapes,
    /// which gains the points of the rectangles drawn.
    bool Find(const DrawList& list);
    void Flatten(DrawList& list);

private:
    /// Premultiplied, from 0 to 1.
    using Ink = std::array<float, 4>;

    /// A rectangle of plain colour, with its colours at the corners (min, min), (max, min), (min, max) and
    /// (max, max).
    struct Piece {
        Rect area;
        std::array<Ink, 4> corners;

        Ink At(Vec2 point) const;
        /// The same colours over a part of its area.
        Piece Part(const Rect& part) const;
    };

    /// A plain shape, cut into what is still drawn of it.
    struct Flat {
        size_t shape = 0;
        std::vector<Piece> pieces;
        /// What was drawn over it since and not taken in: no later rectangle is taken in where these lie.
        std::vector<Rect> covered;
        bool changed = false;
        /// The union of the pieces.
        Rect bounds;
    };

    static std::optional<Piece> PieceOf(const DrawList& list, const DrawList::Shape& shape, bool asTop);
    /// Takes in what `top` can of the flats under it, and returns what is to be drawn of it; `merged` tells
    /// whether that differs from `top`.
    std::vector<Piece> Lay(const Piece& top, bool& merged);
    void Cover(const Rect& area);
    void Emit(DrawList& list, const DrawList::Shape& shape, const std::vector<Piece>& pieces);

    DrawList _list;
    /// The shapes as they are to be drawn.
    std::vector<DrawList::Shape> _shapes;
    /// In the order of their shapes.
    std::vector<Flat> _flats;
    /// The union of the flats' bounds as they were laid; they only shrink after, so what lies outside it
    /// meets none of them.
    Rect _reach;
    /// What Lay works with.
    std::vector<Rect> _open;
    std::vector<Rect> _rest;
    std::vector<Rect> _underLeft;
    std::vector<Rect> _cut;
    std::vector<Piece> _kept;
    /// Rectangles tested in this call against what covers a flat.
    size_t _tests = 0;
};

} // namespace brumvale::engine
