#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// Bobs over the bed on which the first crop is to be dropped.
class PlantArrowHelper : public engine::Component {
public:
    void Build();

    /// The bed's node on the field, or null.
    engine::Node* Target() const { return _target.get(); }
    void SetTarget(engine::Node* target);

    void OnLateFrame() override;

private:
    engine::Handle<engine::Node> _target;
};

} // namespace brumvale
