#pragma once

#include "engine/core/math.h"
#include "fieldview/effects/effect_factory_item.h"

namespace brumvale {

namespace engine {
class Animator;
class ParticleEmitter;
} // namespace engine

/// The gear and the dust of a building that is working or being built. It stays until it is returned.
class ProductionEffect : public EffectFactoryItem {
public:
    ProductionEffect() : EffectFactoryItem(kUntilReturned) {}

    /// Starts the gear and puts the dust at that world point.
    void StartAnimation(engine::Vec3 centre);
    /// Where the gear turns, in world units up from the footprint's middle, for an object of that height.
    static engine::Vec2 GearRise(float height);

    using EffectFactoryItem::OnCreate;
    void OnCreate() override;

private:
    class Machinery;

    engine::Handle<engine::Animator> _gear;
    engine::Handle<Machinery> _machinery;
    engine::Handle<engine::ParticleEmitter> _dustChunks;
};

} // namespace brumvale
