/*
 * Animates a control's press and shows its state. Pointer events and SetInteractable go through
 * SetHeld, which starts FollowPress; that moves the depth frame by frame, and ShowState turns it
 * into scale and tint.
 */
#include "engine/widgets/control.h"

#include "engine/scene/clock.h"

namespace brumvale::engine {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.1f;

} // namespace

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        SetHeld(false);
        ShowState();
        InteractableChanged.Emit(interactable);
    }
}

void Control::SetDisabledTint(Color tint) {
    _disabledTint = tint;
    ShowState();
}

bool Control::Takes(Gesture gesture) const {
    return gesture == Gesture::Press || gesture == Gesture::Click;
}

void Control::OnPointerDown(const PointerEvent&) {
    SetHeld(_interactable);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetHeld(false);
}

void Control::OnEnable() {
    WidgetPart::OnEnable();
    ShowState();
}

void Control::OnDisable() {
    WidgetPart::OnDisable();
    // At rest at once, since the task that would raise it is stopped.
    _following.Stop();
    _held = false;
    _depth = 0.0f;
    ShowState();
}

void Control::SetHeld(bool held) {
    // One task is enough: FollowPress reads _held anew each frame, so it turns round midway.
    if (std::exchange(_held, held) != held && running() && !_following.running()) {
        _following = StartTask(FollowPress());
    }
}

Task Control::FollowPress() {
    while (_depth != (_held ? 1.0f : 0.0f)) {
        // A frame of 0.01 seconds moves the depth by 0.2 when sinking and 0.1 when rising.
        _depth =
            MoveTowards(_depth, _held ? 1.0f : 0.0f, Time().delta / (_held ? kSinkSeconds : kRiseSeconds));
        ShowState();
        co_await NextFrame();
    }
}

void Control::ShowState() {
    const Color tint = _interactable ? Lerp(Color{}, _pressedLook.tint, _depth) : _disabledTint;
    widget().SetEmphasis({Lerp(1.0f, _pressedLook.scale, _depth), tint});
}

} // namespace brumvale::engine
