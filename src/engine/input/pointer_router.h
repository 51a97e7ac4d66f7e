#pragma once

#include "engine/input/input.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace brumvale::engine {

/// Turns the presses, moves and releases of each pointer into gestures and delivers them to their handlers.
class PointerRouter {
public:
    PointerHit HitAt(Vec2 position) const;
    void SetBackdrop(Node* backdrop) { _backdrop = backdrop; }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    void Press(int id, MouseButton button, Vec2 position);
    /// Only takes note: a frame's moves are delivered as one, by DeliverMoves or before the release.
    void Move(int id, Vec2 position);
    void DeliverMoves();
    void Release(int id, Vec2 position);
    /// Ends every press and drag without a click or a drop.
    void CancelAll();
    void Wheel(Vec2 position, float notches);
    /// Without a position the pointer is over nothing.
    void Hover(std::optional<Vec2> position);

private:
    /// A pointer that is down. Its handles are cleared as each gesture ends.
    struct Contact {
        PointerEvent event;
        Handle<Node> pressed;
        Handle<Node> clicked;
        Handle<Node> draggable;
        bool moved = false;
    };

    Node* ColliderAt(Vec2 position) const;
    Node* HandlerFor(const PointerHit& hit, Gesture gesture) const;
    void DeliverMove(Contact& contact);
    void BeginDrag(Contact& contact);
    static void EndPress(Contact& contact);
    static void EndDrag(Contact& contact);

    /// Shared, since a handler can cancel the very contact it is being told of.
    std::map<int, std::shared_ptr<Contact>> _contacts;
    std::vector<Handle<Node>> _hovered;
    std::optional<Vec2> _hoverPosition;
    Handle<Node> _backdrop;
    bool _enabled = true;
};

} // namespace brumvale::engine
