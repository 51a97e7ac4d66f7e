#pragma once

#include "engine/widgets/control.h"

namespace brumvale::engine {

/// Reports clicks on its widget and on whatever is inside it.
class Button : public Control {
public:
    Signal<> Clicked;
    /// A click while it is not interactable, for those that say why it cannot be pressed.
    Signal<> Refused;

    void OnPointerClick(const PointerEvent&) override {
        if (interactable()) {
            Clicked.Emit();
        } else {
            Refused.Emit();
        }
    }
};

} // namespace brumvale::engine
