#pragma once

#include "engine/scene/component.h"
#include "field/fwd.h"

namespace brumvale {

/// The wake of a ship. It ends itself once it has lost the ship and its last particles are gone.
class WaterTransportTrail : public engine::Component {
public:
    /// A new wake, with its ParticleEmitter, on a new child of the node.
    static WaterTransportTrail& Create(engine::Node& parent);

    void InitializeWithVehicle(const FieldVehiclePtr& vehicle);
    bool HasActiveTarget() const;
};

} // namespace brumvale
