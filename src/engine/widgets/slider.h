#pragma once

#include "engine/widgets/control.h"

namespace brumvale::engine {

/// Picks a number by a press or a drag along its width; the range is 0..1 at first.
class Slider : public Control {
public:
    Slider();

    Signal<float> Changed;

    float value() const { return _value; }
    /// Held to the range and the step; emits Changed if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// A `step` of 0 allows any value.
    void SetRange(float min, float max, float step = 0.0f);

    /// Descendants that it moves by their horizontal anchors: the fill reaches from the left of its parent to
    /// the value, and the knob stands there. Either may be null. The knob's parent is the track that presses
    /// are measured on.
    void SetParts(Widget* fill, Widget* knob);

    bool Takes(Gesture gesture) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void MoveTo(Vec2 screenPoint);

    Handle<Widget> _fill;
    Handle<Widget> _knob;
    float _min = 0.0f;
    float _max = 1.0f;
    float _step = 0.0f;
    float _value = 0.0f;
};

} // namespace brumvale::engine
