/*
 * Keeps a switch, the looks that show it and the one-on rule of its group in step. State changes
 * go through Store, which reports whether there was one, so that SetOn emits only then.
 */
#include "engine/widgets/toggle.h"

namespace brumvale::engine {

void Toggle::SetOn(bool on) {
    if (Store(on)) {
        Changed.Emit(on);
    }
}

// A group member that this one displaces is turned off through SetOn and still emits its own
// Changed.
void Toggle::SetOnSilently(bool on) {
    Store(on);
}

bool Toggle::Store(bool on) {
    if (on == _on) {
        return false;
    }
    // Looked up before _on is set: afterwards Selected could find this very toggle and turn it off
    // again.
    Toggle* previous = on && _group ? _group->Selected() : nullptr;
    _on = on;
    ShowLooks();
    if (previous) {
        previous->SetOn(false);
    }
    return true;
}

void Toggle::SetLooks(Node* on, Node* off) {
    _onLook = on;
    _offLook = off;
    ShowLooks();
}

void Toggle::ShowLooks() {
    if (_onLook) {
        _onLook->SetActive(_on);
    }
    if (_offLook) {
        _offLook->SetActive(!_on);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) {
        std::erase(_group->_toggles, this);
    }
    _group = group;
    if (group) {
        // The newcomer gives way to the one already on.
        if (group->Selected()) {
            SetOn(false);
        }
        std::erase(group->_toggles, nullptr);
        group->_toggles.emplace_back(this);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = _on && _group && !_group->_allowNone;
    if (interactable() && !mustStayOn) {
        SetOn(!_on);
    }
}

Toggle* ToggleGroup::Selected() const {
    const auto found = std::ranges::find_if(_toggles, [](const auto& each) { return each && each->isOn(); });
    return found == _toggles.end() ? nullptr : found->get();
}

} // namespace brumvale::engine
