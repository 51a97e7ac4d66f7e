#pragma once

#include "engine/widgets/control.h"

#include <vector>

namespace brumvale::engine {

/// A switch that a click turns on or off.
class Toggle : public Control {
public:
    Signal<bool> Changed;

    bool isOn() const { return _on; }
    /// Emits Changed if that is a change. Turning it on turns the rest of its group off first.
    void SetOn(bool on);
    /// The same without a word from this toggle, for showing a stored setting.
    void SetOnSilently(bool on);

    /// Nodes that are active only while it is on, and off; either may be null.
    void SetLooks(Node* on, Node* off = nullptr);
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool Store(bool on);
    void ShowLooks();

    Handle<Node> _onLook;
    Handle<Node> _offLook;
    Handle<ToggleGroup> _group;
    bool _on = false;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether a click can turn off the one that is on; at first it cannot.
    void SetAllowNone(bool allow) { _allowNone = allow; }
    /// Null when none is on.
    Toggle* Selected() const;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> _toggles;
    bool _allowNone = false;
};

} // namespace brumvale::engine
