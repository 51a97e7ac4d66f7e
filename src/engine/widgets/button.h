#pragma once

#include "engine/widgets/control.h"

namespace brumvale::engine {

/// Reports clicks on its widget and on whatever is inside it.
class Button : public Control {
public:
    Signal<> Clicked;

    void OnPointerClick(const PointerEvent&) override {
        if (interactable()) {
            Clicked.Emit();
        }
    }
};

} // namespace brumvale::engine
