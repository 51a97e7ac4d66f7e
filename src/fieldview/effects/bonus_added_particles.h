#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"

namespace brumvale {

/// The burst on the interface where a flying reward arrives. Its node has the ParticleEmitter.
class BonusAddedParticles : public engine::Component {
public:
    void Play() { node().Get<engine::ParticleEmitter>()->Play(); }
};

} // namespace brumvale
