#pragma once

#include "engine/animation/animation_clip.h"
#include "fieldview/effects/effect_factory_item.h"
#include "foundation/core/singleton.h"

#include <map>
#include <vector>

namespace brumvale {

class DustEffect;
class FireworksShowTrigger;
class FloatingTimer;
class FlyingBonusText;
class ProductionEffect;
class ProgressCounter;
class SelectObjectPushAndWait;
class SquareCloudEffect;

/// The pool of short-lived effects, and the animations that many nodes share. Whoever takes an effect
/// parents, places and starts it: one that comes out of the pool is inactive until it has a new parent.
class EffectFactory : public Singleton<EffectFactory> {
public:
    void OnCreate() override;

    // ---- on the field, until they are returned

    ProductionEffect& GetProductionEffect();
    /// Its root has an Animator with the trigger "Show".
    EffectFactoryItem& InHandArrows();
    /// Its InputEventBridges are pointed at the object that it hangs over.
    EffectFactoryItem& CoinCollectPopup();
    EffectFactoryItem& StatePopupHilight();

    // ---- on the field, returning by themselves; the first ParticleEmitter of each is to be played

    EffectFactoryItem& GrowEffect();
    EffectFactoryItem& BalloonsEffect();

    // ---- on the interface, returning by themselves

    /// These two play as soon as they are placed.
    EffectFactoryItem& BonusAddedCanvasEffect();
    EffectFactoryItem& FortuneWheelStarsEffect();
    /// Its root has an Animator with the trigger "Show".
    EffectFactoryItem& Like();
    FlyingBonusText& FlyingBonusTextEffect();
    FloatingTimer& GetFloatingTimer();
    ProgressCounter& GetProgressCounter();
    DustEffect& GetDustEffect();

    /// On the interface; it stays until it is returned.
    SelectObjectPushAndWait& GetSelectObjectPushAndWait();

    // ---- not pooled

    /// A new show under `parent`.
    FireworksShowTrigger& FireworksShow(engine::Node& parent);
    /// Covers `hud`, a widget as large as the screen, with clouds, calls back, and uncovers it.
    void ShowSquareCloudsEffect(engine::Node& hud, engine::Callback onCovered);

    // ---- the pool

    /// The effect of that template that was returned last, or a new one.
    EffectFactoryItem& GetItem(EffectTemplate source);
    EffectFactoryItem& CreateItem(EffectTemplate source);
    /// Once for each hand-out.
    void ReturnToCache(EffectFactoryItem& item);

    // ---- shared animations

    /// For a working building: trigger "Start".
    engine::AnimatorController BuildingShapeAnimatorController;
    /// For a state bubble: triggers "Show" and "Flip".
    engine::AnimatorController StatePopup;
    /// For any field object: triggers "ChangeState" and "BuildingPop".
    engine::AnimatorController GameFieldObjectAnimatorController;
    /// For a card of the bank: trigger "Show".
    engine::AnimatorController BankCardAnimatorController;
    /// Both have the layers "Moving" and "Rotating", shifted by the float "Offset".
    engine::AnimatorController WaterDecorFloatingController;
    engine::AnimatorController WaterVehicleFloatingController;

private:
    template <class T>
    T& Take();

    engine::Handle<engine::Node> _cacheContainer;
    std::map<EffectTemplate, std::vector<engine::Handle<EffectFactoryItem>>> _cache;
    engine::Handle<SquareCloudEffect> _squareCloudEffect;
};

} // namespace brumvale
