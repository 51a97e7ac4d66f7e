#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/widgets/layout.h"

namespace brumvale::engine {

enum class ScrollDirection { Horizontal, Vertical };

/// A clipped window on a longer content node, moved by drags (also those that start on a button inside), by
/// the wheel and by its own inertia. It asks for the room of the whole content but makes do with any, so give
/// it a size or a maximum. Its padding scrolls with the content.
class ScrollView final : public Layout, public PointerHandler {
public:
    explicit ScrollView(ScrollDirection direction = ScrollDirection::Vertical);

    /// The position has changed, by whatever cause.
    Signal<> Scrolled;

    /// The child that scrolls, made on first use: give it a layout and children. It is at least as large as
    /// the view.
    Node& content();
    ScrollDirection direction() const {
        return _axis == 0 ? ScrollDirection::Horizontal : ScrollDirection::Vertical;
    }

    /// How far the view is from the content's left or top end; outside 0..Range() only while overstretched.
    float position() const { return _position; }
    /// Held to the range; stops any movement.
    void SetPosition(float position);
    float Range();
    /// The length of the view in its direction.
    float ViewLength();
    /// The position in 0..1.
    float Fraction();
    void SetFraction(float fraction) { SetPosition(fraction * Range()); }
    /// Glides there.
    void ScrollTo(float position);
    /// Goes at once just far enough to show this descendant of the content.
    void Reveal(Widget& item);
    void StopMovement();
    bool moving() const { return _dragging || _velocity != 0.0f || _target.has_value(); }

    /// A widget outside the content that it anchors along its parent to show which part is in view, and
    /// switches off while all is.
    void SetThumb(Widget* thumb) { _thumb = thumb; }

    // The drag events may also be passed on by a handler inside that took them.
    bool Takes(Gesture gesture) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

protected:
    Extent ContentWidth(Items items) override;
    Extent ContentHeight(Items items, float width) override;
    void PlaceItems(Items items, const Rect& area) override;
    bool KeepsFixedSizes() const override { return false; }

private:
    /// How far the content reaches past a view of that much room inside the padding.
    float RangeIn(Vec2 room);
    /// A screen point's coordinate in the direction in which dragging raises the position.
    float Along(Vec2 screenPoint);
    void MoveTo(float position);
    void Coast(float seconds);
    void ShowThumb();

    int _axis;
    Handle<Widget> _content;
    Handle<Widget> _thumb;
    std::optional<float> _target;
    float _range = 0.0f;
    float _position = 0.0f;
    float _lastPosition = 0.0f;
    float _velocity = 0.0f;
    /// The position less the pointer's coordinate, as they were when the drag began.
    float _grip = 0.0f;
    bool _dragging = false;
};

} // namespace brumvale::engine
