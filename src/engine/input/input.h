#pragma once

#include "engine/input/keys.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace brumvale::engine {

class PointerRouter;

/// A finger on the screen, or the held left mouse button.
struct Touch {
    int id = 0;
    Vec2 position{0.0f};
    /// How far it moved in this frame.
    Vec2 delta{0.0f};
};

/// What lies under a point, and who would hear of a tap or a drag there.
struct PointerHit {
    /// The topmost widget, else the topmost collider that has a handler, else the backdrop.
    Handle<Node> node;
    bool widget = false;
    Handle<Node> pressed;
    Handle<Node> clicked;
    Handle<Node> dragged;
};

/// The scene's mouse, fingers and keys: `Scene::Get<Input>()`. The window or a playtest feeds events in; they
/// are delivered in order as the next frame begins. Positions are screen pixels from the bottom-left corner.
class Input : public System {
public:
    Input();
    ~Input() override;

    // Feeding

    void MoveMouse(Vec2 position);
    void PressMouse(Vec2 position, MouseButton button = MouseButton::Left);
    void ReleaseMouse(Vec2 position, MouseButton button = MouseButton::Left);
    /// A finger's `id` is not negative.
    void PressTouch(int id, Vec2 position);
    void MoveTouch(int id, Vec2 position);
    void ReleaseTouch(int id, Vec2 position);
    /// Positive away from the player.
    void TurnWheel(float notches);
    /// Pressing a key that is held counts as its repeat.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    /// UTF-8.
    void TypeText(std::string text);
    /// Lets go of everything without a click, as when the window loses the focus.
    void ReleaseAll();

    // This frame's state

    /// Of the mouse, or of the first finger while one is down.
    Vec2 pointerPosition() const { return _pointerPosition; }
    /// A finger counts as the left button. Pressed and Released hold for one frame.
    bool IsHeld(MouseButton button) const;
    bool WasPressed(MouseButton button) const { return _frame.buttonsPressed.contains(button); }
    bool WasReleased(MouseButton button) const { return _frame.buttonsReleased.contains(button); }
    /// In the order they came down. A touch is listed while its down and its up are delivered.
    const std::vector<Touch>& touches() const { return _touches; }
    int touchCount() const { return static_cast<int>(_touches.size()); }
    /// Notches turned in this frame while the pointer was not over a widget.
    float wheel() const { return _frame.wheel; }

    /// Keys that went to the key focus are not seen here.
    bool IsHeld(Key key) const { return _keysHeld.contains(key); }
    bool WasPressed(Key key) const { return _frame.keysPressed.contains(key); }
    bool WasReleased(Key key) const { return _frame.keysReleased.contains(key); }

    // Routing

    PointerHit HitAt(Vec2 position) const;
    bool IsPointerOverWidget() const { return HitAt(_pointerPosition).widget; }
    /// The node whose handlers get what no widget covers and no collider's handler takes: the field surface.
    void SetBackdrop(Node* backdrop);
    /// While off no handler hears of the pointer; presses and drags under way end without a click.
    void SetPointerEnabled(bool enabled);
    bool pointerEnabled() const;

    /// Gives all keys and typed text to a component that is a KeyHandler, until a press lands elsewhere.
    void SetKeyFocus(Component* focus);
    Component* keyFocus() const { return _keyFocus.get(); }

    void OnFrameBegin() override;

private:
    /// What holds for one frame only.
    struct FrameState {
        std::set<MouseButton> buttonsPressed;
        std::set<MouseButton> buttonsReleased;
        std::set<Key> keysPressed;
        std::set<Key> keysReleased;
        float wheel = 0.0f;
    };

    void ApplyMouseMove(Vec2 position);
    void ApplyPress(int id, MouseButton button, Vec2 position);
    void ApplyMove(int id, Vec2 position);
    void ApplyRelease(int id, Vec2 position);
    void ApplyKeyPress(Key key);
    void ApplyReleaseAll();
    KeyHandler* FocusedHandler() const;

    std::unique_ptr<PointerRouter> _router;
    std::vector<std::function<void()>> _queue;
    std::map<int, MouseButton> _pointersHeld;
    std::vector<Touch> _touches;
    std::set<Key> _keysHeld;
    /// Held keys that went to the key focus; their repeats stay out of the game even once that is gone.
    std::set<Key> _keysTaken;
    Handle<Component> _keyFocus;
    FrameState _frame;
    Vec2 _pointerPosition{0.0f};
    bool _hovering = false;
};

} // namespace brumvale::engine
