#include "fieldview/effects/effects_manager.h"

#include "engine/particles/particle_emitter.h"
#include "field/geometry/iso_math.h"
#include "fieldview/effects/effect_factory.h"

namespace brumvale::EffectsManager {

void ShowBalloons(const GameFieldObjectPtr& fieldObject) {
    if (!fieldObject) {
        return;
    }
    EffectFactory& factory = EffectFactory::Instance();
    engine::Node& balloons = factory.BalloonsEffect().node();
    balloons.SetParent(&factory.node());
    balloons.SetWorldPosition(IsoMath::ObjectCenterWorld(*fieldObject));
    balloons.GetBelow<engine::ParticleEmitter>()->Play();
}

void OnFinishBuilding(const GameFieldObjectPtr& fieldObject) {
    ShowBalloons(fieldObject);
}

void OnNewVehicleBought(const GameFieldObjectPtr& fieldObject) {
    ShowBalloons(fieldObject);
}

} // namespace brumvale::EffectsManager
