/*
 * Turns SDL events into calls on the current scene's Input and signals of the Screen. DeliverEvent
 * looks Input up afresh for each event and picks a helper by event type; event types without a
 * case are ignored. Mouse positions in window units and touch positions in fractions both end in
 * ToScreen, so Input gets one coordinate system, with y counted from the bottom.
 */
#include "engine/window/window_events.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

#include <SDL.h>

#include <limits>
#include <optional>

namespace brumvale::engine {
namespace {

// Goes by keycode, not scancode, so Z and X follow the keyboard layout. Several codes may share
// one Key, as both Enter keys do.
std::optional<Key> KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> kKeys{{SDLK_ESCAPE, Key::Escape},
                                                  {SDLK_AC_BACK, Key::Escape},
                                                  {SDLK_RETURN, Key::Enter},
                                                  {SDLK_KP_ENTER, Key::Enter},
                                                  {SDLK_BACKSPACE, Key::Backspace},
                                                  {SDLK_DELETE, Key::Delete},
                                                  {SDLK_HOME, Key::Home},
                                                  {SDLK_END, Key::End},
                                                  {SDLK_LEFT, Key::Left},
                                                  {SDLK_RIGHT, Key::Right},
                                                  {SDLK_UP, Key::Up},
                                                  {SDLK_DOWN, Key::Down},
                                                  {SDLK_SPACE, Key::Space},
                                                  {SDLK_z, Key::Z},
                                                  {SDLK_x, Key::X}};
    const auto found = kKeys.find(code);
    return found == kKeys.end() ? std::nullopt : std::optional(found->second);
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1.0f - fraction.y) * Screen::Get().size();
}

// Aims at the middle of the window unit. In an 800 by 600 window with a screen size of 1600 by
// 1200, (0, 0) becomes (1, 1199). `windowSize` must not be 0 on either axis, since it divides.
Vec2 MouseToScreen(int x, int y, Vec2 windowSize) {
    return ToScreen((Vec2(x, y) + 0.5f) / windowSize);
}

void DeliverButton(Input& input, const SDL_MouseButtonEvent& event, Vec2 windowSize) {
    const auto button = ButtonOf(event.button);
    const Vec2 position = MouseToScreen(event.x, event.y, windowSize);
    if (button && event.state == SDL_PRESSED) {
        input.PressMouse(position, *button);
    } else if (button) {
        input.ReleaseMouse(position, *button);
    }
}

void DeliverFinger(Input& input, const SDL_TouchFingerEvent& event) {
    // A touch pad moves the mouse; its fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL's finger id has 64 bits; the low 31 are kept, so `id` is never negative and stays the
    // same from a finger's press to its release.
    const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        input.PressTouch(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        input.MoveTouch(id, position);
    } else {
        input.ReleaseTouch(id, position);
    }
}

// Auto-repeat arrives as further SDL_KEYDOWN events and is not filtered here, so a held key calls
// PressKey repeatedly.
void DeliverKey(Input& input, const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym.sym);
    if (key && event.state == SDL_PRESSED) {
        input.PressKey(*key);
    } else if (key) {
        input.ReleaseKey(*key);
    }
}

void DeliverWindowChange(Input& input, Uint8 change) {
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys and buttons let go while another window has the focus may never be reported here,
        // so they are released before listeners hear of the loss.
        input.ReleaseAll();
        Screen::Get().focusChanged.Emit(false);
    } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Screen::Get().focusChanged.Emit(true);
    }
}

} // namespace

void DeliverEvent(const SDL_Event& event, Vec2 windowSize) {
    Input& input = Scene::Get<Input>();
    switch (event.type) {
    case SDL_QUIT:
        Scene::Current().RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        DeliverWindowChange(input, event.window.event);
        break;
    case SDL_MOUSEMOTION:
        input.MoveMouse(MouseToScreen(event.motion.x, event.motion.y, windowSize));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        DeliverButton(input, event.button, windowSize);
        break;
    case SDL_MOUSEWHEEL:
        input.TurnWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        DeliverFinger(input, event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        DeliverKey(input, event.key);
        break;
    // Typed characters come separately from key presses: one stroke of Z may cause both PressKey
    // and TypeText.
    case SDL_TEXTINPUT:
        input.TypeText(event.text.text);
        break;
    default:
        break;
    }
}

} // namespace brumvale::engine
