#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace brumvale {

/// Passes the presses and releases on its node to two callbacks.
class PointerEventsObserver : public engine::Component, public engine::PointerHandler {
public:
    engine::Callback PointerDownCallback;
    engine::Callback PointerUpCallback;

    bool Takes(engine::Gesture gesture) const override { return gesture == engine::Gesture::Press; }
    void OnPointerDown(const engine::PointerEvent&) override { PointerDownCallback(); }
    void OnPointerUp(const engine::PointerEvent&) override { PointerUpCallback(); }
};

/// Reports a press at once, without waiting for the release.
class PressHandler : public engine::Component, public engine::PointerHandler {
public:
    engine::Signal<> OnPress;

    bool Takes(engine::Gesture gesture) const override { return gesture == engine::Gesture::Press; }
    void OnPointerDown(const engine::PointerEvent&) override { OnPress.Emit(); }
};

/// Makes its node's child "Icon", or else the first picture it finds, squash when pressed and spring back. On
/// a button, a press anywhere counts. Add it after the children are in place.
class ButtonBouncer : public engine::Component {
public:
    void OnCreate() override;
};

} // namespace brumvale
