#pragma once

#include "engine/scene/component.h"

namespace brumvale {

namespace engine {
class ParticleEmitter;
}

/// On the root of a fireworks show over the field. The show's animation fires the rockets and, at its end,
/// destroys it.
class FireworksShowTrigger : public engine::Component {
public:
    void SetSortingOrder(int order);

    void EmitOuterPair();
    void EmitMiddlePair();
    void EmitInnerPair();
    void EmitLeftHorizontal();
    void EmitRightHorizontal();
    void ShowFinished();

    void OnCreate() override;

    /// Each particle of these is a rocket. One that is null is passed over.
    using Launcher = engine::Handle<engine::ParticleEmitter>;
    Launcher OuterWideLeft, OuterWideRight;
    Launcher MiddleWideLeft, MiddleWideRight;
    Launcher InnerWideLeft, InnerWideRight;
    Launcher LeftHorizontal, RightHorizontal;
};

} // namespace brumvale
