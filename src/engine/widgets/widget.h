#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/fwd.h"
#include "engine/widgets/measures.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace brumvale::engine {

/// The rectangle of an interface node, in canvas units with y up. The node stands at the pivot, and its world
/// position is in screen pixels.
///
/// A Layout on the parent node places it; without one its anchors do, and then moving the node moves the
/// widget for good. Its size comes from the first of: stretching, a fixed size, a preferred size, the node's
/// Layout, the node's Graphic. The node's scale and rotation are no business of the layout: animate them
/// freely, and the position through SetShift. Layout runs at the end of the frame, or when a result is read.
class Widget final : public Component {
public:
    /// The node's widget, added now if it has none.
    static Widget& Of(Node& node) { return node.GetOrAdd<Widget>(); }

    // Place, when no layout gives it. At first it is centred on the parent.

    /// Pins the same point of this and of the parent together, `offset` apart: sets anchors, pivot and
    /// offset.
    Widget& Pin(Vec2 point, Vec2 offset = Vec2(0.0f));
    /// Covers the parent but for the margins.
    Widget& Stretch(Insets margins = {});
    /// Points of the parent in 0..1. In a direction in which they differ the widget stretches between them.
    Widget& SetAnchors(Vec2 min, Vec2 max);
    Widget& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    /// Count in the directions in which it stretches.
    Widget& SetMargins(Insets margins);
    Widget& SetPivot(Vec2 pivot);
    /// From the anchor to the pivot.
    Widget& SetOffset(Vec2 offset);
    /// Puts the pivot on that screen point; unlike moving the node, right even if an ancestor is not laid out
    /// yet.
    Widget& SetScreenPosition(Vec2 point);
    /// A displacement on top of the place, whoever gave that, of which the layout takes no notice.
    Widget& SetShift(Vec2 shift);

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 offset();
    Vec2 shift() const { return _shift; }

    // Size. Either part of one may be kAuto.

    /// Exactly this size: it neither shrinks nor grows.
    Widget& SetSize(Vec2 size);
    Widget& SetWidth(float width) { return SetSize({width, _fixedSize.y}); }
    Widget& SetHeight(float height) { return SetSize({_fixedSize.x, height}); }
    /// Asks for this rather than for what the content would, but still shrinks and grows.
    Widget& SetPreferredSize(Vec2 size);
    Widget& SetMinSize(Vec2 size);
    Widget& SetMaxSize(Vec2 size);
    /// Its share of the spare length of a row or column.
    Widget& SetGrow(float weight);
    /// Overrides how the parent's layout aligns it in the room it is given.
    Widget& SetAlign(std::optional<Align> horizontal, std::optional<Align> vertical);
    /// Leaves it to its anchors even under a layout, as for a badge or a close button.
    Widget& SetIgnoreLayout(bool ignore = true);

    Vec2 fixedSize() const { return _fixedSize; }
    float grow() const { return _grow; }
    bool ignoresLayout() const { return _ignoreLayout; }
    /// `axis` is 0 for x and 1 for y.
    std::optional<Align> align(int axis) const { return _align[axis]; }
    float MaxLength(int axis) const;

    // Drawing and the pointer

    /// Cuts off the descendants, for the eye and the pointer alike, at this rectangle.
    Widget& SetClips(bool clips);
    bool clips() const { return _clips; }
    /// How far outside the rectangle the pointer still hits it.
    Widget& SetHitMargin(float margin);
    float hitMargin() const { return _hitMargin; }

    /// A scale about the centre and a tint for the whole subtree that only the eye sees: press feedback.
    struct Emphasis {
        float scale = 1.0f;
        Color tint;
    };
    void SetEmphasis(Emphasis emphasis) { _emphasis = emphasis; }
    const Emphasis& emphasis() const { return _emphasis; }

    // Results, brought up to date first; also for an inactive node.

    Vec2 size() { return rect().size(); }
    /// In the node's own space.
    Rect rect();
    /// The upright box around it in screen pixels.
    Rect ScreenRect();
    /// Of the pivot: the node's world position.
    Vec2 ScreenPosition();
    /// A screen point in the node's own space.
    Vec2 ToLocal(Vec2 screenPoint);
    void LayOutNow();
    /// The length the layout gives it along `axis`, when that is known without laying anything out: a fixed
    /// length that neither its anchors, its own scale nor a parent that sizes its items freely can change.
    std::optional<float> SettledLength(int axis) const;

    // For layouts and parts

    /// `rect()` as the last layout left it.
    Rect placedRect() const { return Rect::FromCorner(-_pivot * _size, _size); }
    Extent MeasureWidth();
    Extent MeasureHeight(float width);
    /// Gives it this rectangle of the parent's space and lays out what is inside.
    void Place(const Rect& area);
    /// The size it asks for, or the place of a child, may have changed.
    void MarkDirty();

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnReparented() override;
    void OnChildrenChanged() override { MarkDirty(); }

private:
    static constexpr float kUnlimited = std::numeric_limits<float>::max();

    template <class T>
    Widget& Change(T& setting, const T& value);

    Widget* ParentWidget() const;
    Layout* RunningLayout() const;
    WidgetPart* Content() const;
    Extent Constrain(Extent content, int axis) const;
    bool WasMoved() const { return Vec2(node().localPosition()) != _placedAt; }
    /// Called wherever a widget may be left marked below one that is not, or a mark no longer clears a
    /// measure: after that no mark vouches for those above it.
    static void EndMarkEra();
    void LayOutFromTop();
    Rect AnchoredArea(const Rect& parent);
    void PlaceByAnchors(const Rect& parent);
    void MoveNode(Vec2 position);
    static void PlaceAnchoredChildren(const Node& parent, const Rect& area, bool hasLayout);

    Vec2 _anchorMin = anchor::kCenter;
    Vec2 _anchorMax = anchor::kCenter;
    Vec2 _pivot = anchor::kCenter;
    Vec2 _offset{0.0f};
    Vec2 _shift{0.0f};
    Insets _margins;
    Vec2 _fixedSize{kAuto};
    Vec2 _preferredSize{kAuto};
    Vec2 _minSize{kAuto};
    Vec2 _maxSize{kAuto};
    std::array<std::optional<Align>, 2> _align;
    float _grow = 0.0f;
    float _hitMargin = 0.0f;
    Emphasis _emphasis;

    Vec2 _size{0.0f};
    /// Where the node was last put; if it is elsewhere now, somebody moved it.
    Vec2 _placedAt{0.0f};
    std::optional<Extent> _measuredWidth;
    std::optional<Extent> _measuredHeight;
    float _measuredForWidth = 0.0f;
    bool _ignoreLayout = false;
    bool _clips = false;
    bool _dirty = true;
    /// The era of the mark walk that last passed it; zero for none.
    std::uint64_t _markedIn = 0;
    /// The nearest widget above it when it was last moved.
    Handle<Widget> _above;
};

/// Base of the components that need a Widget on their node, and may have a say in its size.
class WidgetPart : public Component {
public:
    /// Added to the node if need be.
    Widget& widget() const;

    virtual Extent MeasureWidth() { return {}; }
    virtual Extent MeasureHeight(float /*width*/) { return {}; }

    void OnEnable() override { widget().MarkDirty(); }
    void OnDisable() override;

protected:
    /// Stores a setting that bears on the layout.
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            widget().MarkDirty();
        }
    }
    template <class T>
    void Change(T& setting, T&& value) {
        if (setting != value) {
            setting = std::forward<T>(value);
            widget().MarkDirty();
        }
    }

private:
    mutable Handle<Widget> _widget;
};

} // namespace brumvale::engine
