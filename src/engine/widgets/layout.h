#pragma once

#include "engine/widgets/widget.h"

#include <span>
#include <vector>

namespace brumvale::engine {

/// Sizes its node by the children and places them: those that are switched on, have a Widget and do not
/// ignore the layout. Widths are settled first, then heights for those widths. One to a node.
class Layout : public WidgetPart {
public:
    void SetPadding(Insets padding) { Change(_padding, padding); }
    Insets padding() const { return _padding; }

    Extent MeasureWidth() final;
    Extent MeasureHeight(float width) final;
    /// Places the children in the node's rectangle.
    void Arrange(const Rect& rect);

    /// When false it only asks for room, and the children keep to their anchors.
    virtual bool PlacesChildren() const { return true; }
    /// The scale it gives its own node when that has this much room.
    virtual std::optional<float> ScaleFor(Vec2 /*room*/) { return std::nullopt; }
    /// Whether ScaleFor may give a scale, which divides the node's size. Widget::SettledLength trusts it:
    /// a layout that overrides ScaleFor must override this too.
    virtual bool MayScale() const { return false; }
    /// Whether an item with a fixed size gets exactly that. Widget::SettledLength trusts it too: a layout
    /// that places its items other than through PlaceIn must answer false.
    virtual bool KeepsFixedSizes() const { return true; }

protected:
    using Items = std::span<Widget* const>;

    // All three work inside the padding.
    virtual Extent ContentWidth(Items items) = 0;
    virtual Extent ContentHeight(Items items, float width) = 0;
    virtual void PlaceItems(Items items, const Rect& area) = 0;

    /// The length an item gets out of `room`: all of it if it stretches, else what it prefers or what fits.
    static float LengthIn(const Widget& item, int axis, Extent extent, float room, Align align);
    static float WidthIn(Widget& item, float room, Align align);
    /// The height an item asks for when it has that much room across.
    static Extent HeightIn(Widget& item, float room, Align align);
    /// Sizes and aligns an item in a cell of its own.
    static void PlaceIn(Widget& item, const Rect& cell, Align horizontal, Align vertical);

private:
    std::vector<Widget*> CollectItems() const;

    Insets _padding;
};

/// Lays its children over one another. With one child it is a frame around that.
class Stack : public Layout {
public:
    explicit Stack(Align horizontal = Align::Stretch, Align vertical = Align::Stretch)
        : _horizontal(horizontal), _vertical(vertical) {}

    void SetAlign(Align horizontal, Align vertical);

protected:
    Extent ContentWidth(Items items) override;
    Extent ContentHeight(Items items, float width) override;
    void PlaceItems(Items items, const Rect& area) override;

private:
    Align _horizontal;
    Align _vertical;
};

/// A centring stack that scales its own node down until the children have the size they prefer. Stretch it
/// over the screen and put a dialog inside; animate the scale of the dialog, not of this.
class ScaleToFit : public Stack {
public:
    ScaleToFit() : Stack(Align::Center, Align::Center) {}

    std::optional<float> ScaleFor(Vec2 room) override;
    bool MayScale() const override { return true; }
    float scale() const { return _scale; }

protected:
    Extent ContentWidth(Items items) override;
    Extent ContentHeight(Items items, float width) override;

private:
    float _scale = 1.0f;
};

} // namespace brumvale::engine
