/*
 * Connects pointer events to signals: the router first asks Takes for a gesture, then calls the
 * matching hook, which emits the signal of the same event. Because Takes depends on who listens
 * just then, connecting or disconnecting a listener changes where later events are routed.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace brumvale::engine {

/// Turns a node's pointer events into signals. It takes only the gestures that somebody listens to.
class PointerRelay : public Component, public PointerHandler {
public:
    using PointerSignal = Signal<const PointerEvent&>;

    // Pressed and Released form one gesture: a listener to either takes both, so nodes above hear
    // of neither. The three drag signals share a gesture in the same way.
    PointerSignal Pressed;
    PointerSignal Released;
    PointerSignal Clicked;
    PointerSignal DragBegan;
    PointerSignal Dragged;
    PointerSignal DragEnded;
    PointerSignal Dropped;
    PointerSignal Entered;
    PointerSignal Exited;

    bool Takes(Gesture gesture) const override;
    void OnPointerDown(const PointerEvent& event) override { Pressed.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { Released.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Emit(event); }
    void OnBeginDrag(const PointerEvent& event) override { DragBegan.Emit(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Emit(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded.Emit(event); }
    void OnDrop(const PointerEvent& event) override { Dropped.Emit(event); }
    void OnPointerEnter(const PointerEvent& event) override { Entered.Emit(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited.Emit(event); }
};

} // namespace brumvale::engine
