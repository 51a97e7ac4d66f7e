#pragma once

#include "engine/input/pointer.h"

namespace brumvale {

/// Decides what the field does with the pointer. A mode overrides only the events that it cares about.
class IInputMode {
public:
    using Event = engine::PointerEvent;

    virtual ~IInputMode() = default;

    virtual void Started() {}
    virtual void Finished() {}
    /// Once a frame while the pointer is enabled.
    virtual void Update() {}

    virtual void OnPointerDown(const Event&) {}
    virtual void OnPointerUp(const Event&) {}
    virtual void OnPointerClick(const Event&) {}
    virtual void OnBeginDrag(const Event&) {}
    virtual void OnDrag(const Event&) {}
    virtual void OnEndDrag(const Event&) {}
};

} // namespace brumvale
