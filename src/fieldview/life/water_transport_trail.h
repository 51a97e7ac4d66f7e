#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "field/fwd.h"

namespace brumvale {

namespace engine {
class ParticleEmitter;
}

/// The wake of a ship. It begins when the ship has faded in, lets go when that fades out or is gone, and ends
/// itself once its last particles have died.
class WaterTransportTrail : public engine::Component {
public:
    /// A new wake, with its ParticleEmitter, on a new child of the node.
    static WaterTransportTrail& Create(engine::Node& parent);

    void InitializeWithVehicle(const FieldVehiclePtr& vehicle);
    bool HasActiveTarget() const { return !_targetVehicle.expired(); }
    /// From the ship's picture to its stern; zero for a model or a heading that is not known.
    engine::Vec2 GetOffset() const;

    void OnCreate() override;
    void OnFrame() override;

private:
    void Release();

    engine::Handle<engine::ParticleEmitter> _particles;
    std::weak_ptr<FieldVehicle> _targetVehicle;
};

} // namespace brumvale
