#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/widgets/widget.h"

namespace brumvale::engine {

/// Base of the widgets that the player presses. It dips while held and dims while it is not interactable,
/// both only for the eye; one that is not interactable swallows the press.
class Control : public WidgetPart, public PointerHandler {
public:
    Signal<bool> InteractableChanged;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool held() const { return _held; }

    /// The look while held; `{}` for none.
    void SetPressedLook(Widget::Emphasis look) { _pressedLook = look; }
    /// The tint while not interactable; `{}` for a control that changes its own pictures instead.
    void SetDisabledTint(Color tint);

    bool Takes(Gesture gesture) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHeld(bool held);
    Task FollowPress();
    void ShowState();

    Widget::Emphasis _pressedLook{0.94f, Color::Hex(0xE8E8E8)};
    Color _disabledTint = Color::Hex(0xB4B4B4, 0.85f);
    TaskHandle _following;
    /// From 0 at rest to 1 fully down.
    float _depth = 0.0f;
    bool _interactable = true;
    bool _held = false;
};

} // namespace brumvale::engine
