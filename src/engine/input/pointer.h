#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace brumvale::engine {

class Node;

enum class MouseButton { Left, Right, Middle };

/// What a pointer did. Positions are screen pixels from the bottom-left corner.
struct PointerEvent {
    /// A finger counts as the left button.
    MouseButton button = MouseButton::Left;
    /// A finger's id, or a negative number of its own for each mouse button.
    int pointerId = 0;
    Vec2 position{0.0f};
    /// How far it moved in this frame.
    Vec2 delta{0.0f};
    Vec2 pressPosition{0.0f};
    /// Notches; positive away from the player.
    float wheel = 0.0f;
    /// The node whose widget or collider is under the pointer, if any.
    Handle<Node> over;
    /// The node that takes this pointer's drag, once that has begun.
    Handle<Node> dragged;
};

/// The families of pointer events; each finds its own handler.
enum class Gesture {
    Press, ///< down and up
    Click,
    Drag, ///< begin, drag and end
    Drop,
    Hover, ///< enter and exit
    Wheel
};

/// Implemented by components that react to the pointer. An event goes to the nearest node, from the one hit
/// upward, that has a running handler which takes its gesture; enter and exit go to all such nodes. Only the
/// left button and fingers reach widgets. A handler may destroy anything.
class PointerHandler {
public:
    virtual bool Takes(Gesture gesture) const = 0;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// At the release, wherever that is; sooner when another node takes the drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when released over the node it was pressed on and no drag began.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Once in each frame in which the pointer moved, the frame of the begin included.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// A drag is let go over this node; comes before its end.
    virtual void OnDrop(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

} // namespace brumvale::engine
