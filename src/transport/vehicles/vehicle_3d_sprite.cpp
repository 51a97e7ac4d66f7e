/*
 * Adds an animated rotor to the flying body. The rotor is a small state machine whose state names
 * are also its triggers: spinning up leads on to flight by itself, and spinning down leads back to
 * idle, so a caller need only trigger the start and the stop.
 */
#include "transport/vehicles/vehicle_3d_sprite.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"

#include <vector>

namespace brumvale {

namespace {

constexpr int kRotorFrames = 4;
/// Seconds a frame while it flies, and while it spins up or down.
constexpr float kFlightFrameSeconds = 0.03f;
constexpr float kSlowFrameSeconds = 0.12f;
// One pass of the four slow frames takes 0.48 seconds, so the rotor turns through about three
// passes before the state changes.
constexpr float kSpinSeconds = 1.5f;
constexpr float kYawRange = 180;

std::vector<engine::SpritePtr> RotorFrames(const char* kind) {
    std::vector<engine::SpritePtr> frames;
    for (int frame = 0; frame < kRotorFrames; ++frame) {
        frames.push_back(
            engine::Sprite::Find(fmt::format("content/vehicles/helicopter_rotor_{}_{}", kind, frame)));
    }
    return frames;
}

// Only the blur pictures are shared between the three moving states; they differ in frame time and
// in how they end.
engine::AnimatorController RotorStates() {
    using namespace engine::anim;
    return {
        State(Vehicle3dSprite::kIdle,
              Flipbook({engine::Sprite::Find("content/vehicles/helicopter_rotor_still")}, 1))
            .Initial(),
        State(Vehicle3dSprite::kStart, Flipbook(RotorFrames("blur"), kSlowFrameSeconds))
            .Lasting(kSpinSeconds)
            .Then(Vehicle3dSprite::kFlight),
        State(Vehicle3dSprite::kFlight, Flipbook(RotorFrames("blur"), kFlightFrameSeconds)).Loop(),
        State(Vehicle3dSprite::kStop, Flipbook(RotorFrames("blur"), kSlowFrameSeconds))
            .Lasting(kSpinSeconds)
            .Then(Vehicle3dSprite::kIdle),
    };
}

} // namespace

Vehicle3dSprite::Vehicle3dSprite(const VehicleVOPtr& vehicle)
    : FlyingVehicleSprite(vehicle, "vehicles/helicopter_h{}", "vehicles/helicopter_shadow"),
      _rotor(std::make_shared<DisplayObject>()) {
    // Its pictures are drawn at the mast's height, from the same origin as the body's.
    _rotor->setSprite(engine::Sprite::Find("content/vehicles/helicopter_rotor_still"));
    // The base constructor has already added the shadow and the body, so the rotor is drawn above
    // both.
    addChild(_rotor);
    _animator = &engine::anim::Animate(_rotor->node(), RotorStates());
    // A random yaw keeps standing helicopters from all facing the same way. Both ends of the
    // range, -180 and 180, give heading 4.
    setRotationEuler({0, engine::RandomRange(-kYawRange, kYawRange), 0});
}

void Vehicle3dSprite::StartAnimation(std::string_view trigger) {
    if (_animator) {
        _animator->SetTrigger(std::string(trigger));
    }
}

// Empty if there is no animator.
std::string Vehicle3dSprite::AnimationState() const {
    return _animator ? _animator->CurrentState() : std::string();
}

} // namespace brumvale
