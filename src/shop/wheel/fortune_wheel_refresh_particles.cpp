/*
 * Wraps one emitter of twinkles over a square area, which the wheel's window starts when a new
 * roll is revealed; Build has to run before Play or Stop, which use the emitter's handle.
 */
#include "shop/wheel/fortune_wheel_refresh_particles.h"

#include "engine/particles/particle_emitter.h"
#include "ui/kit/kit.h"
#include "windows/common/celebration.h"

namespace brumvale {
namespace {

constexpr float kArea = 300.0f;

} // namespace

void FortuneWheelRefreshParticles::Build() {
    const kit::Element twinkles = Twinkles({kArea, kArea});
    kit::Element(node()).PassPointer().Add(twinkles);
    _particleSystem = &twinkles.Get<engine::ParticleEmitter>();
}

void FortuneWheelRefreshParticles::Play() {
    _particleSystem->Play();
}

void FortuneWheelRefreshParticles::Stop() {
    _particleSystem->Stop();
}

} // namespace brumvale
