#pragma once

#include "field/extensions/connectable.h"
#include "fieldview/forest/ground_particle.h"

namespace brumvale {

/// A piece of an abandoned trail, in one of the sixteen shapes that join it to its neighbours.
class GroundParticleConnectable : public GroundParticle {
public:
    GroundParticleConnectable() : GroundParticle(kPermanent, false) {}

    /// Shows nothing for a value that is no shape.
    void SetState(GameFieldObjectConnectable::ConnectionState state);

    void OnCreate() override;
};

} // namespace brumvale
