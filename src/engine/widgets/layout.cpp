/*
 * Turns a node's children into items and handles padding around the content methods that each
 * layout supplies. Widths are settled before heights, since an item's height is measured at the
 * width it will get. Stack lays its items over one another in the same area, and ScaleToFit builds
 * on it to find a scale at which the preferred size fits.
 */
#include "engine/widgets/layout.h"

namespace brumvale::engine {
namespace {

/// Keeps a fitted node from vanishing, and its size finite, on a screen of no size.
constexpr float kLeastFitScale = 0.05f;

Widget* WidgetOn(const Node& node) {
    if (Widget* widget = node.Get<Widget>()) {
        return widget;
    }
    // A part that has never been active has not added its widget yet.
    const WidgetPart* part = node.Get<WidgetPart>();
    return part ? &part->widget() : nullptr;
}

} // namespace

// Inactive and destroyed children are left out and so take up no room. The list is gathered anew
// for each measuring or arranging call, and its pointers are not owned.
std::vector<Widget*> Layout::CollectItems() const {
    std::vector<Widget*> items;
    for (const Node* child : node().children()) {
        Widget* item = child->activeSelf() && !child->destroyed() ? WidgetOn(*child) : nullptr;
        if (item && !item->ignoresLayout()) {
            items.push_back(item);
        }
    }
    return items;
}

Extent Layout::MeasureWidth() {
    return ContentWidth(CollectItems()) + _padding.total().x;
}

Extent Layout::MeasureHeight(float width) {
    // Padding comes off the width before the content is measured and is added to the height
    // afterwards.
    return ContentHeight(CollectItems(), std::max(0.0f, width - _padding.total().x)) + _padding.total().y;
}

void Layout::Arrange(const Rect& rect) {
    PlaceItems(CollectItems(), _padding.Inside(rect));
}

// The item's own alignment goes before the layout's. With a minimum of 40 and a preference of 100,
// a room of 70 gives 70, a room of 200 gives 100 unless stretched, and a room of 20 gives 40,
// which sticks out.
float Layout::LengthIn(const Widget& item, int axis, Extent extent, float room, Align align) {
    const bool stretches = item.align(axis).value_or(align) == Align::Stretch;
    return std::max(extent.min, std::min(room, stretches ? item.MaxLength(axis) : extent.preferred));
}

float Layout::WidthIn(Widget& item, float room, Align align) {
    return LengthIn(item, 0, item.MeasureWidth(), room, align);
}

Extent Layout::HeightIn(Widget& item, float room, Align align) {
    return item.MeasureHeight(WidthIn(item, room, align));
}

void Layout::PlaceIn(Widget& item, const Rect& cell, Align horizontal, Align vertical) {
    const float width = WidthIn(item, cell.width(), horizontal);
    const Vec2 size{width, LengthIn(item, 1, item.MeasureHeight(width), cell.height(), vertical)};
    // The share is of the space before the item. As y points up, the vertical share is counted
    // from the top and must be inverted to give the space below.
    const Vec2 before{LeadingShare(item.align(0).value_or(horizontal)),
                      1.0f - LeadingShare(item.align(1).value_or(vertical))};
    item.Place(Rect::FromCorner(cell.min + (cell.size() - size) * before, size));
}

void Stack::SetAlign(Align horizontal, Align vertical) {
    Change(_horizontal, horizontal);
    Change(_vertical, vertical);
}

Extent Stack::ContentWidth(Items items) {
    Extent widest;
    for (Widget* item : items) {
        widest = widest.Max(item->MeasureWidth());
    }
    return widest;
}

Extent Stack::ContentHeight(Items items, float width) {
    Extent tallest;
    for (Widget* item : items) {
        tallest = tallest.Max(HeightIn(*item, width, _horizontal));
    }
    return tallest;
}

void Stack::PlaceItems(Items items, const Rect& area) {
    for (Widget* item : items) {
        PlaceIn(*item, area, _horizontal, _vertical);
    }
}

std::optional<float> ScaleToFit::ScaleFor(Vec2 room) {
    const float width = MeasureWidth().preferred;
    const Vec2 needed{width, MeasureHeight(width).preferred};
    _scale = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (needed[axis] > room[axis]) {
            // The scale so far is the upper bound, so the tighter axis wins: needing 200 by 100 in
            // a room of 100 by 80 gives 0.5, and the second axis's 0.8 is clamped to 0.5.
            _scale = std::clamp(room[axis] / needed[axis], kLeastFitScale, _scale);
        }
    }
    return _scale;
}

Extent ScaleToFit::ContentWidth(Items items) {
    // A minimum of zero lets a parent make this narrower than its children, as scaling makes up
    // the difference.
    return {0.0f, Stack::ContentWidth(items).preferred};
}

Extent ScaleToFit::ContentHeight(Items items, float /*width*/) {
    // The children keep the width they prefer however narrow this gets.
    return {0.0f, Stack::ContentHeight(items, ContentWidth(items).preferred).preferred};
}

} // namespace brumvale::engine
