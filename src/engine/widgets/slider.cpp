/*
 * Turns a press or drag into a value, and a value into the anchors of the fill and knob. Pointer
 * input ends in SetValue, which leaves stepping, clamping and drawing to SetValueSilently and
 * emits only if the result differs.
 */
#include "engine/widgets/slider.h"

#include <cmath>

namespace brumvale::engine {

Slider::Slider() {
    SetPressedLook({});
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        Changed.Emit(_value);
    }
}

void Slider::SetValueSilently(float value) {
    // Steps count from _min, and clamping comes last so that _max can be reached off the grid: in
    // 0..10 with a step of 4, 9 gives 8 but 10 rounds to 12 and is held at 10.
    const float stepped = _step > 0.0f ? _min + std::round((value - _min) / _step) * _step : value;
    _value = std::clamp(stepped, _min, _max);
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) {
        _fill->SetAnchors({0.0f, _fill->anchorMin().y}, {share, _fill->anchorMax().y});
        // With both anchors at the left it would take the size of its picture.
        _fill->node().SetActive(share > 0.0f);
    }
    if (_knob) {
        _knob->SetAnchors({share, _knob->anchorMin().y}, {share, _knob->anchorMax().y});
    }
}

void Slider::SetRange(float min, float max, float step) {
    _min = min;
    // std::clamp needs bounds in order.
    _max = std::max(min, max);
    _step = step;
    SetValue(_value);
}

void Slider::SetParts(Widget* fill, Widget* knob) {
    _fill = fill;
    _knob = knob;
    SetValueSilently(_value);
}

bool Slider::Takes(Gesture gesture) const {
    return gesture == Gesture::Drag || Control::Takes(gesture);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!interactable()) {
        return;
    }
    // The knob's anchors are shares of its parent, so presses are measured there too.
    Widget& track = _knob && _knob->node().parent() ? Widget::Of(*_knob->node().parent()) : widget();
    const Rect rect = track.rect();
    SetValue(Lerp(_min, _max, InverseLerp(rect.min.x, rect.max.x, track.ToLocal(screenPoint).x)));
}

} // namespace brumvale::engine
