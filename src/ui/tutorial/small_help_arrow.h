#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// A small, pooled arrow that bobs over a button of the HUD.
class SmallHelpArrow : public engine::Component {
public:
    void Build();

    engine::Node* Target() const { return _targetObject.get(); }
    void SetTarget(engine::Node* button) { _targetObject = button; }
    /// Drops onto the button anew.
    void Start();

    void OnLateFrame() override;

private:
    engine::Handle<engine::Node> _targetObject;
};

} // namespace brumvale
