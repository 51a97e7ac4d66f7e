#pragma once

#include "engine/render/draw_list.h"

#include <array>
#include <optional>
#include <vector>

namespace brumvale::engine::reference {

// The pass as it was first written, before it learned to skip work and to share its copy of the list: kept
// for the tests, which ask the engine's own to give exactly what this gives.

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
    void Emit(const DrawList& list, const DrawList::Shape& shape, const std::vector<Piece>& pieces);

    DrawList _list;
    /// In the order of their shapes.
    std::vector<Flat> _flats;
    /// Rectangles tested in this call against what covers a flat.
    size_t _tests = 0;
};

} // namespace brumvale::engine::reference
