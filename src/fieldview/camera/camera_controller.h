#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace brumvale {

/// Moves the field's camera. Points are in the world.
class CameraController : public engine::Component {
public:
    /// Jumps there, as far as the bounds allow.
    void LookAt(engine::Vec3 point);
    void SmoothLookAt(engine::Vec3 point);

    /// With the movement just made.
    engine::Signal<engine::Vec3> CameraMove;
};

} // namespace brumvale
