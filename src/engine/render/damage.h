#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brumvale::engine {

/// Adds `value` to a running key, so that keys of different values rarely meet.
constexpr std::uint64_t HashMix(std::uint64_t key, std::uint64_t value) {
    key ^= value + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
    return key * 0xff51afd7ed558ccdULL;
}

/// A shape as the comparison of two frames sees it: all that decides its pixels, summed up, and the box
/// that they lie in.
struct ShapeMark {
    std::uint64_t key = 0;
    Rect bounds;
};

/// Tells a painter that keeps its picture from one frame to the next where to paint it again. Two frames'
/// shapes are matched in their painting order; where none but matched shapes lie, the pixels are the same,
/// and only the boxes of the others are painted. A picture may be kept in two layers: the base, with the
/// shapes up to a split, and the picture itself, which is the base with the rest drawn over it. A large
/// shape that moves over a still field, as a drifting cloud does, then costs a copy of the base and its own
/// pixels, not those of everything under it; the split is moved to where it saves the most, once what it
/// would save has paid for painting the layers anew.
class Damage {
public:
    /// At most this many rectangles are painted in a layer; more are joined.
    static constexpr size_t kMostRects = 8;

    /// Without `layers`, the picture is kept in one layer, for a target whose pixels a driver may round
    /// otherwise than those of a picture of its own.
    explicit Damage(bool layers = true) : _layers(layers) {}

    struct Frame {
        /// Both layers are to be painted whole.
        bool whole = true;
        /// The shapes before it make the base; 0 when the picture is kept in one layer.
        size_t split = 0;
        /// In whole pixels of the target, with no two overlapping; empty when `whole`.
        std::vector<Rect> base;
        std::vector<Rect> picture;
    };

    /// Compares these shapes, in their painting order, with those of the last call. `frameKey` sums up what
    /// all shapes share, such as the target's size and background: when it changes, as when `whole` is
    /// asked for, everything is painted. `moved` is how far, in whole pixels, the picture kept has moved in
    /// the target since the last call, as under a camera that moved: the last shapes stand moved by it, and
    /// the band that it brings into view is painted.
    const Frame& Next(std::span<const ShapeMark> shapes, Vec2 targetSize, std::uint64_t frameKey, bool whole,
                      Vec2 moved = Vec2(0.0f));

    /// For each shape of the last call, the index of the same shape in the call before, or -1.
    const std::vector<int>& matches() const { return _matches; }

private:
    /// What painting a frame would cost with the split at `split`, in pixels of shapes painted.
    struct Option {
        size_t split = 0;
        double cost = 0.0;
    };

    void Match(std::span<const ShapeMark> before, std::span<const ShapeMark> now);
    /// Where each shape of the last frame that found no match would stand among the shapes of this one.
    std::vector<size_t> PlacesOfUnmatched() const;
    std::vector<Option> Weigh(std::span<const ShapeMark> shapes, const std::vector<size_t>& changed,
                              const std::vector<Rect>& changedBounds, size_t current) const;
    /// The cost of painting both layers whole, with that split.
    double WholeCost(std::span<const ShapeMark> shapes, size_t split) const;

    bool _layers;
    Vec2 _targetSize{0.0f};
    std::uint64_t _frameKey = 0;
    std::vector<ShapeMark> _last;
    size_t _lastSplit = 0;
    std::vector<int> _matches;
    std::vector<bool> _lastMatched;
    /// What moving the split would have saved lately, against the cost of painting the layers anew.
    double _regret = 0.0;
    int _framesUnweighed = 0;
    Frame _frame;
};

/// Joins rectangles into at most `most` that cover them all and overlap none, in whole pixels within
/// `bounds`, wasting little: those that overlap or lie close are joined first.
std::vector<Rect> JoinRects(std::vector<Rect> rects, const Rect& bounds, size_t most);

} // namespace brumvale::engine
