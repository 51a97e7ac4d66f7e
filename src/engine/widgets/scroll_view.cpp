/*
 * Moves a content node behind a clipped view by shifting it, while the layout only sets its size
 * and resting place. Drags set the position directly; the wheel and ScrollTo set a target, which
 * the late frame glides to. That same frame step samples the drag's speed, coasts on it after
 * release, springs back from beyond an end and updates the thumb. Every change of position goes
 * through MoveTo, which emits the signal. The range is stored whenever it is worked out, and some
 * methods read the stored value right after refreshing it.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/input/input.h"

#include <cmath>

namespace brumvale::engine {
namespace {

// How far the position moves for a wheel value of 1.
constexpr float kUnitsPerNotch = 120.0f;
/// Rates are per second, of an exponential approach.
constexpr float kGlideRate = 16.0f;
constexpr float kFrictionRate = 3.0f;
// How fast the velocity kept during a drag follows the measured speed; a lower rate smooths more.
constexpr float kSpeedSamplingRate = 25.0f;
constexpr float kSpringSeconds = 0.08f;
constexpr float kRestingSpeed = 12.0f;
constexpr float kRestingDistance = 0.25f;
/// The furthest the content can be pulled past an end.
constexpr float kMaxOverstretch = 110.0f;
/// A range below this is only rounding.
constexpr float kLeastRange = 0.5f;
constexpr float kLeastThumbShare = 0.1f;

// The share of the remaining distance to cover in this time. Two half steps leave the same
// remainder as one whole step, so the motion does not depend on the frame rate. At rate 16 a frame
// of 1/60 s covers about 23%.
float Approach(float rate, float seconds) {
    return 1.0f - std::exp(-rate * seconds);
}

// Starts at half the pull and nears kMaxOverstretch without reaching it: a pull of 220 shows as
// 55. The sign is kept.
float Resisted(float pull) {
    return pull * kMaxOverstretch / (std::abs(pull) + 2.0f * kMaxOverstretch);
}

} // namespace

ScrollView::ScrollView(ScrollDirection direction) : _axis(direction == ScrollDirection::Horizontal ? 0 : 1) {}

void ScrollView::OnCreate() {
    widget().SetClips(true);
}

Node& ScrollView::content() {
    if (!_content) {
        _content = Widget::Of(node().AddChild("Content")).SetPivot(anchor::kTopLeft);
    }
    return _content->node();
}

Extent ScrollView::ContentWidth(Items) {
    const Extent width = _content ? _content->MeasureWidth() : Extent{};
    // Along the scrolling direction any length will do, so the minimum is 0; across it the
    // content's own minimum stands.
    return {_axis == 0 ? 0.0f : width.min, width.preferred};
}

Extent ScrollView::ContentHeight(Items items, float width) {
    if (!_content) {
        return {};
    }
    if (_axis == 0) {
        // Measured at the width PlaceItems will give the content, which may be wider than the
        // view.
        return _content->MeasureHeight(std::max(width, ContentWidth(items).preferred));
    }
    return {0.0f, _content->MeasureHeight(width).preferred};
}

void ScrollView::PlaceItems(Items, const Rect& area) {
    if (!_content) {
        return;
    }
    Vec2 size = area.size();
    // The content fills the view at least and is longer by the range. It hangs from the top left
    // corner at position 0; MoveTo's shift does the scrolling.
    size[_axis] += RangeIn(size);
    _content->Place(Rect::FromCorner({area.min.x, area.max.y - size.y}, size));
}

float ScrollView::RangeIn(Vec2 room) {
    // The items only count through the content, which is the one child.
    const float length = (_axis == 0 ? ContentWidth({}) : ContentHeight({}, room.x)).preferred;
    _range = length - room[_axis] < kLeastRange ? 0.0f : length - room[_axis];
    return _range;
}

// A view of a settled size needs only a measure of the content, which is much cheaper than laying out
// the window around it while that is being built.
float ScrollView::Range() {
    const std::optional<float> width = widget().SettledLength(0);
    const std::optional<float> height = widget().SettledLength(1);
    // A vertical view needs its width as well, because the content's height depends on it. Laying
    // out refreshes _range through PlaceItems.
    if (!_content || (_axis == 0 ? !width : !width || !height)) {
        widget().LayOutNow();
        return _range;
    }
    // The same room a layout leaves inside the padding, which is none when the padding is the wider.
    const Vec2 size(*width, height.value_or(0.0f));
    return RangeIn(padding().Inside(Rect::FromCorner(Vec2(0.0f), size)).size());
}

float ScrollView::ViewLength() {
    if (const std::optional<float> length = widget().SettledLength(_axis)) {
        return *length;
    }
    return widget().size()[_axis];
}

float ScrollView::Fraction() {
    return InverseLerp(0.0f, Range(), _position);
}

void ScrollView::SetPosition(float position) {
    StopMovement();
    const float held = std::clamp(position, 0.0f, Range());
    // Keeps a drag in progress going from the new position; otherwise its next event would jump
    // back. This needs the old _position, so it comes before MoveTo.
    _grip += held - _position;
    // Keeps the jump from being sampled as drag speed.
    _lastPosition = held;
    MoveTo(held);
}

void ScrollView::ScrollTo(float position) {
    StopMovement();
    _target = std::clamp(position, 0.0f, Range());
}

void ScrollView::Reveal(Widget& item) {
    const Rect itemRect = item.rect();
    const Rect shown = (node().ToWorld().Inverse() * item.node().ToWorld()).Apply(itemRect);
    const Rect view = padding().Inside(widget().rect());
    // Both are positive when the item sticks out at that end, measured in the view's own space.
    const float pastStart = _axis == 0 ? view.min.x - shown.min.x : shown.max.y - view.max.y;
    const float pastEnd = _axis == 0 ? shown.max.x - view.max.x : view.min.y - shown.min.y;
    // An item 30 before the start gives -30, one 40 past the end gives 40, and one in view gives
    // 0. For an item longer than the view the first term wins, so its start is never pushed out of
    // view.
    SetPosition(_position + std::min(-pastStart, std::max(pastEnd, 0.0f)));
}

void ScrollView::StopMovement() {
    _velocity = 0.0f;
    _target.reset();
}

void ScrollView::MoveTo(float position) {
    // The position is stored before the signal goes out, so handlers read the new one; an
    // unchanged position emits nothing.
    if (std::exchange(_position, position) != position) {
        Widget::Of(content()).SetShift(_axis == 0 ? Vec2(-position, 0.0f) : Vec2(0.0f, position));
        Scrolled.Emit();
    }
}

float ScrollView::Along(Vec2 screenPoint) {
    // Measured in the view, which stays put while the content moves under the pointer.
    const Vec2 local = widget().ToLocal(screenPoint);
    return _axis == 0 ? -local.x : local.y;
}

bool ScrollView::Takes(Gesture gesture) const {
    return _range > 0.0f && (gesture == Gesture::Drag || gesture == Gesture::Wheel);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    _dragging = true;
    // Taking off the delta counts the movement that began the drag.
    _grip = _position - Along(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_dragging && Range() > 0.0f) {
        const float wanted = _grip + Along(event.position);
        const float held = std::clamp(wanted, 0.0f, _range);
        // With a range of 300, a wanted position of 520 is held at 300 and the 220 beyond adds 55.
        MoveTo(held + Resisted(wanted - held));
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // Counting from the target lets quick notches add up: two of them go 240, however far the
    // glide has come.
    ScrollTo(_target.value_or(_position) - event.wheel * kUnitsPerNotch);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time().delta;
    const Input& input = Scene::Get<Input>();
    // A handler that passed the drag on may be gone before its end.
    _dragging = _dragging && input.touchCount() > 0;
    // A press in the view catches coasting content, even if no drag follows.
    if (input.WasPressed(MouseButton::Left) && widget().ScreenRect().Contains(input.pointerPosition())) {
        _velocity = 0.0f;
    }
    if (!_dragging) {
        // The velocity sampled in the drag carries over into this.
        Coast(seconds);
    } else if (seconds > 0.0f) {
        _velocity =
            Lerp(_velocity, (_position - _lastPosition) / seconds, Approach(kSpeedSamplingRate, seconds));
    }
    _lastPosition = _position;
    ShowThumb();
}

void ScrollView::Coast(float seconds) {
    const float range = Range();
    // The range may have shrunk since the target was set, so it is clamped again. Without a
    // target, a goal other than the position means the view is past an end.
    const float goal = std::clamp(_target.value_or(_position), 0.0f, range);
    float next = _position;
    if (_target) {
        next = Lerp(_position, goal, Approach(kGlideRate, seconds));
    } else if (goal != _position) {
        next = SmoothDamp(_position, goal, _velocity, kSpringSeconds, seconds);
    } else {
        _velocity *= 1.0f - Approach(kFrictionRate, seconds);
        next += _velocity * seconds;
    }
    // Both must be small, as a spring can pass its goal at speed.
    if (std::abs(next - goal) < kRestingDistance && std::abs(_velocity) < kRestingSpeed) {
        StopMovement();
        next = goal;
    }
    MoveTo(std::clamp(next, -kMaxOverstretch, range + kMaxOverstretch));
}

void ScrollView::ShowThumb() {
    if (!_thumb) {
        return;
    }
    _thumb->node().SetActive(Range() > 0.0f);
    if (_range > 0.0f) {
        const float share = std::max(kLeastThumbShare, ViewLength() / (ViewLength() + _range));
        Vec2 min = _thumb->anchorMin();
        Vec2 max = _thumb->anchorMax();
        // Vertical anchors count from the bottom, so the fraction is turned round. A view of 200
        // with a range of 600 has a share of 0.25; halfway, the thumb spans 0.375 to 0.625.
        min[_axis] = (1.0f - share) * (_axis == 0 ? Fraction() : 1.0f - Fraction());
        max[_axis] = min[_axis] + share;
        _thumb->SetAnchors(min, max);
    }
}

void ScrollView::OnDisable() {
    Layout::OnDisable();
    _dragging = false;
    StopMovement();
}

} // namespace brumvale::engine
