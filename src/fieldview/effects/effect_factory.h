#pragma once

#include "engine/animation/animation_clip.h"
#include "fieldview/effects/effect_factory_item.h"
#include "foundation/core/singleton.h"

namespace brumvale {

class DustEffect;
class FireworksShowTrigger;
class FlyingBonusText;
class FloatingTimer;
class ProductionEffect;
class ProgressCounter;
class SelectObjectPushAndWait;

/// The pool of short-lived effects, and the animations that many nodes share. Whoever takes an effect
/// parents, places and starts it.
class EffectFactory : public Singleton<EffectFactory> {
public:
    /// These three stay until they are returned.
    ProductionEffect& GetProductionEffect();
    /// Its root has an Animator with the trigger "Show".
    EffectFactoryItem& InHandArrows();
    /// Its InputEventBridges are pointed at the object that it hangs over.
    EffectFactoryItem& CoinCollectPopup();
    /// Holds a ParticleEmitter, and returns by itself.
    EffectFactoryItem& GrowEffect();

    /// These two are for the interface, and return by themselves. The first has an Animator with the trigger
    /// "Show".
    EffectFactoryItem& Like();
    ProgressCounter& GetProgressCounter();

    DustEffect& GetDustEffect();
    /// These two go on the interface, and return by themselves.
    FlyingBonusText& FlyingBonusTextEffect();
    EffectFactoryItem& BonusAddedCanvasEffect();
    /// Stays until it is returned.
    SelectObjectPushAndWait& GetSelectObjectPushAndWait();
    /// A new show under `parent`; it is not pooled.
    FireworksShowTrigger& FireworksShow(engine::Node& parent);

    FloatingTimer& GetFloatingTimer();

    void ReturnToCache(EffectFactoryItem& item);

    /// For a working building: trigger "Start".
    engine::AnimatorController BuildingShapeAnimatorController;
    /// For any field object: triggers "ChangeState" and "BuildingPop".
    engine::AnimatorController GameFieldObjectAnimatorController;
    /// Layers "Moving" and "Rotating", shifted by the float "Offset".
    engine::AnimatorController WaterDecorFloatingController;
};

} // namespace brumvale
