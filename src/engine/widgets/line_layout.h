#pragma once

#include "engine/widgets/layout.h"

namespace brumvale::engine {

/// Children one after the other. Spare length goes to those that grow; when it is short, the longest give
/// way first, each down to its minimum.
class LineLayout : public Layout {
public:
    void SetGap(float gap) { Change(_gap, gap); }
    /// Where the children go along the line when none grows; Stretch spreads them out.
    void SetJustify(Align justify) { Change(_justify, justify); }
    /// Where each child goes across the line.
    void SetAlign(Align align) { Change(_align, align); }

protected:
    LineLayout(float gap, Align justify, Align align) : _gap(gap), _justify(justify), _align(align) {}

    /// A child's stretch of the line, from the line's start.
    struct Slot {
        float start = 0.0f;
        float length = 0.0f;
    };

    Extent Total(std::span<const Extent> extents) const;
    std::vector<Slot> Divide(Items items, std::span<const Extent> extents, int axis, float length) const;
    Align align() const { return _align; }

private:
    float _gap;
    Align _justify;
    Align _align;
};

/// From left to right; centred both ways unless told otherwise.
class Row : public LineLayout {
public:
    explicit Row(float gap = 0.0f) : LineLayout(gap, Align::Center, Align::Center) {}

protected:
    Extent ContentWidth(Items items) override;
    Extent ContentHeight(Items items, float width) override;
    void PlaceItems(Items items, const Rect& area) override;

private:
    static std::vector<Extent> Widths(Items items);
};

/// From the top down, each child stretched to the full width unless told otherwise.
class Column : public LineLayout {
public:
    explicit Column(float gap = 0.0f) : LineLayout(gap, Align::Start, Align::Stretch) {}

protected:
    Extent ContentWidth(Items items) override;
    Extent ContentHeight(Items items, float width) override;
    void PlaceItems(Items items, const Rect& area) override;

private:
    std::vector<Extent> Heights(Items items, float width) const;
};

} // namespace brumvale::engine
