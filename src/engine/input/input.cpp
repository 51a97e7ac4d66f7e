/*
 * Turns mouse, touch and key events into per-frame state and calls to widgets. The event calls
 * only queue closures, and OnFrameBegin runs them in order, so that their effects all fall at one
 * point of the frame. Mouse buttons and fingers share one path as pointers with an id, which the
 * Apply methods record here and pass on to the router.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/pointer_router.h"

namespace brumvale::engine {
namespace {

int IdOf(MouseButton button) {
    // Counts down from -1, so a button of value 2 gets -3 and stays apart from touch ids of 0 and
    // up.
    return -1 - static_cast<int>(button);
}

} // namespace

Input::Input() : _router(std::make_unique<PointerRouter>()) {}

Input::~Input() = default;

void Input::MoveMouse(Vec2 position) {
    _queue.emplace_back([=, this] { ApplyMouseMove(position); });
}

void Input::PressMouse(Vec2 position, MouseButton button) {
    MoveMouse(position);
    _queue.emplace_back([=, this] { ApplyPress(IdOf(button), button, position); });
}

void Input::ReleaseMouse(Vec2 position, MouseButton button) {
    MoveMouse(position);
    _queue.emplace_back([=, this] { ApplyRelease(IdOf(button), position); });
}

void Input::PressTouch(int id, Vec2 position) {
    _queue.emplace_back([=, this] {
        _hovering = false;
        ApplyPress(id, MouseButton::Left, position);
    });
}

void Input::MoveTouch(int id, Vec2 position) {
    _queue.emplace_back([=, this] { ApplyMove(id, position); });
}

void Input::ReleaseTouch(int id, Vec2 position) {
    MoveTouch(id, position);
    _queue.emplace_back([=, this] { ApplyRelease(id, position); });
}

void Input::TurnWheel(float notches) {
    _queue.emplace_back([=, this] {
        // The position is judged when the event is applied, after the moves queued before it. Over
        // a widget, the turn reaches the router but not the frame's state.
        _frame.wheel += IsPointerOverWidget() ? 0.0f : notches;
        _router->Wheel(_pointerPosition, notches);
    });
}

void Input::PressKey(Key key) {
    _queue.emplace_back([=, this] { ApplyKeyPress(key); });
}

void Input::ReleaseKey(Key key) {
    _queue.emplace_back([=, this] {
        _keysTaken.erase(key);
        // A key that is not held here, such as one pressed while a handler had the focus, reports
        // no release.
        if (_keysHeld.erase(key) > 0) {
            _frame.keysReleased.insert(key);
        }
    });
}

void Input::TypeText(std::string text) {
    _queue.emplace_back([this, text = std::move(text)] {
        if (KeyHandler* handler = FocusedHandler()) {
            handler->OnText(text);
        }
    });
}

void Input::ReleaseAll() {
    _queue.emplace_back([this] { ApplyReleaseAll(); });
}

bool Input::IsHeld(MouseButton button) const {
    return std::ranges::any_of(_pointersHeld, [&](const auto& held) { return held.second == button; });
}

PointerHit Input::HitAt(Vec2 position) const {
    return _router->HitAt(position);
}

void Input::SetBackdrop(Node* backdrop) {
    _router->SetBackdrop(backdrop);
}

void Input::SetPointerEnabled(bool enabled) {
    _router->SetEnabled(enabled);
}

bool Input::pointerEnabled() const {
    return _router->enabled();
}

void Input::SetKeyFocus(Component* focus) {
    if (_keyFocus == focus) {
        return;
    }
    KeyHandler* previous = FocusedHandler();
    // The focus changes before OnFocusLost runs, so code called from there already sees the new
    // one.
    _keyFocus = focus;
    if (previous) {
        previous->OnFocusLost();
    }
}

KeyHandler* Input::FocusedHandler() const {
    return dynamic_cast<KeyHandler*>(_keyFocus.get());
}

void Input::OnFrameBegin() {
    _frame = {};
    for (Touch& touch : _touches) {
        touch.delta = Vec2(0.0f);
    }
    // The queue is emptied first: events sent while these are applied wait for the next frame and
    // leave this loop undisturbed.
    for (const auto& apply : std::exchange(_queue, {})) {
        Guarded(apply);
    }
    _router->DeliverMoves();
    _router->Hover(_hovering || !_touches.empty() ? std::optional(_pointerPosition) : std::nullopt);
}

void Input::ApplyMouseMove(Vec2 position) {
    _hovering = true;
    _pointerPosition = position;
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        ApplyMove(IdOf(button), position);
    }
}

void Input::ApplyPress(int id, MouseButton button, Vec2 position) {
    // A second press of an id that is still held is dropped whole.
    if (!_pointersHeld.emplace(id, button).second) {
        return;
    }
    _frame.buttonsPressed.insert(button);
    if (button == MouseButton::Left) {
        _touches.push_back({.id = id, .position = position});
        _pointerPosition = _touches.front().position;
    }
    // This comes before the router's press, so that a widget can take the focus in answer to that
    // press and keep it.
    if (_keyFocus) {
        const Handle<Node> hit = HitAt(position).node;
        if (!hit || !hit->IsInside(_keyFocus->node())) {
            SetKeyFocus(nullptr);
        }
    }
    _router->Press(id, button, position);
}

void Input::ApplyMove(int id, Vec2 position) {
    if (const auto touch = std::ranges::find(_touches, id, &Touch::id); touch != _touches.end()) {
        // Moves add up over the frame: going from 10 to 14 to 20 gives 10, not 6.
        touch->delta += position - touch->position;
        touch->position = position;
        _pointerPosition = _touches.front().position;
    }
    _router->Move(id, position);
}

void Input::ApplyRelease(int id, Vec2 position) {
    const auto held = _pointersHeld.find(id);
    if (held == _pointersHeld.end()) {
        return;
    }
    _frame.buttonsReleased.insert(held->second);
    _pointersHeld.erase(held);
    _router->Release(id, position);
    // The touch goes last, so it is still listed while the router handles the release.
    std::erase_if(_touches, [id](const Touch& touch) { return touch.id == id; });
}

void Input::ApplyKeyPress(Key key) {
    if (KeyHandler* handler = FocusedHandler()) {
        // Marked before OnKey, which may give up the focus: repeats of the key then do not count
        // as fresh presses until it is released.
        _keysTaken.insert(key);
        handler->OnKey(key);
    } else if (!_keysTaken.contains(key) && _keysHeld.insert(key).second) {
        _frame.keysPressed.insert(key);
    }
}

// Unlike ApplyRelease, this adds no releases to the frame's state. Later releases of the same
// pointers and keys find nothing held and report nothing.
void Input::ApplyReleaseAll() {
    _router->CancelAll();
    _pointersHeld.clear();
    _touches.clear();
    _keysHeld.clear();
    _keysTaken.clear();
    _hovering = false;
}

} // namespace brumvale::engine
