#pragma once

#include "engine/scene/component.h"

namespace brumvale::engine {

/// Fades, deafens or makes intangible the widgets of its node and all below. Nested groups multiply.
class Group : public Component {
public:
    float alpha() const { return _alpha; }
    /// At 0 nothing is drawn and the pointer passes through.
    void SetAlpha(float alpha) { _alpha = alpha; }

    bool interactable() const { return _interactable; }
    /// When false the widgets still stop the pointer, but no new press reaches a handler.
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool blocksPointer() const { return _blocksPointer; }
    /// When false the pointer passes through.
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    /// Whether every group on and above the node is interactable.
    static bool AllowsInput(const Node& node);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksPointer = true;
};

} // namespace brumvale::engine
