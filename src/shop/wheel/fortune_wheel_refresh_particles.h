#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace brumvale {
namespace engine {
class ParticleEmitter;
}

/// The stars that twinkle over the fortune wheel once a new roll has been revealed.
class FortuneWheelRefreshParticles : public engine::Component {
public:
    void Build();
    void Play();
    void Stop();

private:
    engine::Handle<engine::ParticleEmitter> _particleSystem;
};

} // namespace brumvale
