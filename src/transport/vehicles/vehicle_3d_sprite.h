#pragma once

#include "transport/vehicles/flying_vehicle_sprite.h"

#include <string_view>

namespace brumvale {

namespace engine {
class Animator;
}

/// The helicopter: its body in eight headings, and a rotor that stands still, spins up, flies and spins down
/// by the triggers "idle", "start", "flight" and "stop".
class Vehicle3dSprite : public FlyingVehicleSprite {
public:
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kStart = "start";
    static constexpr const char* kFlight = "flight";
    static constexpr const char* kStop = "stop";

    explicit Vehicle3dSprite(const VehicleVOPtr& vehicle);

    void StartAnimation(std::string_view trigger);
    void AnimationFlight() { StartAnimation(kFlight); }
    void AnimationEngineStart() { StartAnimation(kStart); }
    void AnimationEngineStop() { StartAnimation(kStop); }
    void AnimationIdle() { StartAnimation(kIdle); }
    /// The rotor's state now.
    std::string AnimationState() const;

    float PopupOffsetX() const override { return 20; }
    float PopupOffsetY() const override { return -30; }

private:
    DisplayObjectPtr _rotor;
    engine::Animator* _animator = nullptr;
};

} // namespace brumvale
