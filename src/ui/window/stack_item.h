#pragma once

#include "engine/scene/component.h"
#include "ui/window/window_contracts.h"

#include <memory>
#include <string>

namespace brumvale {

enum class StackItemState {
    Hidden,
    /// On top, taking the input.
    Active,
    /// Covered by a child window.
    Inactive
};

/// One opening of a window, from the request to the end of its hiding.
struct StackItem {
    StackItem(IWindow& window, std::shared_ptr<StackItem> parent);

    /// Null once the window has been destroyed.
    IWindow* Window() const { return _isComponent && !_component ? nullptr : _window; }
    /// The window as one of its other interfaces or classes, or null.
    template <class T>
    T* WindowAs() const {
        return dynamic_cast<T*>(Window());
    }
    /// Null for a window that is no component.
    engine::Node* WindowNode() const { return _component ? &_component->node() : nullptr; }
    std::string ToString() const;

    StackItemState State = StackItemState::Hidden;
    /// The item that was on top when a child window was opened.
    std::shared_ptr<StackItem> Parent;
    bool AnimationInProgress = false;

private:
    IWindow* _window;
    engine::Handle<engine::Component> _component;
    bool _isComponent;
};

using StackItemPtr = std::shared_ptr<StackItem>;

} // namespace brumvale
