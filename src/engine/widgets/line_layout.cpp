/*
 * Shares the length of a row or column among its children and gives each a cell of its own.
 * Preferred lengths come first. When they overrun the room, a common ceiling is lowered over them;
 * when room is left, the growers take it by weight. What is still left widens the gaps or shifts
 * the whole line. A row measures and places through the same division, so the heights it reports
 * are for the widths its children will get.
 */
#include "engine/widgets/line_layout.h"

#include <numeric>

namespace brumvale::engine {
namespace {

// Each step halves the interval, so the level ends within top / 2^24 of the exact one.
constexpr int kSearchSteps = 24;

/// Sets the lengths to `lengthAt(index, level)` for the highest level up to `top` at which they fit the room.
template <class LengthAt>
void FillToLevel(std::vector<float>& lengths, float room, float top, LengthAt lengthAt) {
    // Writes into `lengths` as it adds up, so the last call decides what the caller gets. The
    // search needs a total that does not fall as the level rises.
    const auto totalAt = [&](float level) {
        for (size_t i = 0; i < lengths.size(); ++i) {
            lengths[i] = lengthAt(i, level);
        }
        return std::reduce(lengths.begin(), lengths.end());
    };
    float low = 0.0f;
    float high = top;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        (totalAt(middle) <= room ? low : high) = middle;
    }
    // The last probe may have been one that did not fit. If none fitted, low is still 0, and a
    // line that is too short gets its minimums even though they overrun it.
    totalAt(low);
}

std::vector<float> Lengths(std::span<Widget* const> items, std::span<const Extent> extents, int axis,
                           float room) {
    std::vector<float> lengths;
    float leastGrow = 0.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        lengths.push_back(extents[i].preferred);
        if (const float grow = items[i]->grow(); grow > 0.0f && (leastGrow == 0.0f || grow < leastGrow)) {
            leastGrow = grow;
        }
    }
    const float spare = room - std::reduce(lengths.begin(), lengths.end());
    if (spare < 0.0f) {
        // With small minimums, preferred lengths of 100, 60 and 20 in a room of 120 meet a ceiling
        // of 50: 50 + 50 + 20.
        FillToLevel(lengths, room, std::max(room, 0.0f), [&](size_t i, float level) {
            return std::max(extents[i].min, std::min(level, extents[i].preferred));
        });
    } else if (leastGrow > 0.0f) {
        // At spare / leastGrow the slowest grower alone would take all the spare, unless its
        // maximum stops it. Two children that prefer 20, with weights 1 and 2 in a room of 100,
        // settle at level 20: 40 and 60.
        FillToLevel(lengths, room, spare / leastGrow, [&](size_t i, float level) {
            return std::min(extents[i].preferred + level * items[i]->grow(), items[i]->MaxLength(axis));
        });
    }
    return lengths;
}

} // namespace

Extent LineLayout::Total(std::span<const Extent> extents) const {
    // Gaps count in the minimum too, since they never shrink. With no items the unsigned size() -
    // 1 would wrap.
    const float gaps = extents.empty() ? 0.0f : _gap * float(extents.size() - 1);
    return std::accumulate(extents.begin(), extents.end(), Extent{}) + gaps;
}

std::vector<LineLayout::Slot> LineLayout::Divide(Items items, std::span<const Extent> extents, int axis,
                                                 float length) const {
    const float gapCount = float(items.size()) - 1.0f;
    const float room = length - _gap * gapCount;
    const std::vector<float> lengths = Lengths(items, extents, axis, room);
    const float spare = room - std::reduce(lengths.begin(), lengths.end());
    // A lone child has no gap to divide by. Three children of 40 in a length of 300 with a gap of
    // 10 leave 160 spare: the gap becomes 90 and the starts 0, 130 and 260.
    const bool spreads = _justify == Align::Stretch && gapCount > 0.0f && spare > 0.0f;
    const float gap = spreads ? _gap + spare / gapCount : _gap;

    std::vector<Slot> slots;
    float start = spreads ? 0.0f : spare * LeadingShare(_justify);
    for (const float each : lengths) {
        slots.push_back({start, each});
        start += each + gap;
    }
    return slots;
}

std::vector<Extent> Row::Widths(Items items) {
    std::vector<Extent> widths;
    for (Widget* item : items) {
        widths.push_back(item->MeasureWidth());
    }
    return widths;
}

Extent Row::ContentWidth(Items items) {
    return Total(Widths(items));
}

Extent Row::ContentHeight(Items items, float width) {
    const std::vector<Slot> slots = Divide(items, Widths(items), 0, width);
    Extent tallest;
    for (size_t i = 0; i < items.size(); ++i) {
        // The slot is already the item's final width, hence Stretch here and in PlaceItems.
        tallest = tallest.Max(HeightIn(*items[i], slots[i].length, Align::Stretch));
    }
    return tallest;
}

void Row::PlaceItems(Items items, const Rect& area) {
    const std::vector<Slot> slots = Divide(items, Widths(items), 0, area.width());
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 corner{area.min.x + slots[i].start, area.min.y};
        PlaceIn(*items[i], Rect::FromCorner(corner, {slots[i].length, area.height()}), Align::Stretch,
                align());
    }
}

std::vector<Extent> Column::Heights(Items items, float width) const {
    std::vector<Extent> heights;
    for (Widget* item : items) {
        // Must be the alignment PlaceItems uses, or the height would belong to another width.
        heights.push_back(HeightIn(*item, width, align()));
    }
    return heights;
}

Extent Column::ContentWidth(Items items) {
    Extent widest;
    for (Widget* item : items) {
        widest = widest.Max(item->MeasureWidth());
    }
    return widest;
}

Extent Column::ContentHeight(Items items, float width) {
    return Total(Heights(items, width));
}

void Column::PlaceItems(Items items, const Rect& area) {
    const std::vector<Slot> slots = Divide(items, Heights(items, area.width()), 1, area.height());
    for (size_t i = 0; i < items.size(); ++i) {
        // Slots count down from the top while y goes up: with the top at 200, a slot at 50 of
        // length 30 has its corner at 120.
        const Vec2 corner{area.min.x, area.max.y - slots[i].start - slots[i].length};
        PlaceIn(*items[i], Rect::FromCorner(corner, {area.width(), slots[i].length}), align(),
                Align::Stretch);
    }
}

} // namespace brumvale::engine
