/*
 * Hands out effects from pools keyed by the function that builds them. The getters go through
 * GetItem, which reuses a parked effect or has CreateItem build one; each effect carries its key
 * and a callback to ReturnToCache, which parks it under the same key. The fireworks and the square
 * clouds bypass the pools.
 */
#include "fieldview/effects/effect_factory.h"

#include "fieldview/effects/bonus_added_particles.h"
#include "fieldview/effects/dust_effect.h"
#include "fieldview/effects/effect_templates.h"
#include "fieldview/effects/fireworks_show_trigger.h"
#include "fieldview/effects/floating_timer.h"
#include "fieldview/effects/flying_bonus_text.h"
#include "fieldview/effects/production_effect.h"
#include "fieldview/effects/progress_counter.h"
#include "fieldview/effects/select_object_push_and_wait.h"
#include "fieldview/effects/shared_animations.h"
#include "fieldview/effects/square_cloud_effect.h"
#include "foundation/core/cache.h"

namespace brumvale {
namespace {

/// The template of an effect that builds itself in OnCreate.
template <class T>
EffectFactoryItem& Build() {
    // Each T gives a function of its own, whose address serves as the key of that type's pool.
    return engine::Node::Create(TypeName(typeid(T))).Add<T>();
}

} // namespace

void EffectFactory::OnCreate() {
    // Parked effects are moved under this node, so it must exist before the first one is returned.
    _cacheContainer = CreateCacheContainer(node());
    BuildingShapeAnimatorController = shared_animations::WorkingBuilding();
    StatePopup = shared_animations::Bubble();
    GameFieldObjectAnimatorController = shared_animations::FieldObject();
    BankCardAnimatorController = shared_animations::BankCard();
    WaterDecorFloatingController = shared_animations::FloatingDecoration();
    WaterVehicleFloatingController = shared_animations::FloatingShip();
}

template <class T>
T& EffectFactory::Take() {
    // The cast holds because the pool of Build<T> receives only items whose SourceTemplate is
    // Build<T>, and that function makes nothing but T.
    return static_cast<T&>(GetItem(&Build<T>));
}

ProductionEffect& EffectFactory::GetProductionEffect() {
    return Take<ProductionEffect>();
}

EffectFactoryItem& EffectFactory::InHandArrows() {
    return GetItem(&effect_templates::InHandArrows);
}

EffectFactoryItem& EffectFactory::CoinCollectPopup() {
    return GetItem(&effect_templates::Coin);
}

EffectFactoryItem& EffectFactory::StatePopupHilight() {
    return GetItem(&effect_templates::BubbleHalo);
}

EffectFactoryItem& EffectFactory::GrowEffect() {
    return GetItem(&effect_templates::Growth);
}

EffectFactoryItem& EffectFactory::BalloonsEffect() {
    return GetItem(&effect_templates::Balloons);
}

EffectFactoryItem& EffectFactory::BonusAddedCanvasEffect() {
    EffectFactoryItem& item = GetItem(&effect_templates::BonusAdded);
    // Started on every hand-out, new or reused, so the user need not play it.
    item.node().GetBelow<BonusAddedParticles>()->Play();
    return item;
}

EffectFactoryItem& EffectFactory::FortuneWheelStarsEffect() {
    return GetItem(&effect_templates::WheelStars);
}

EffectFactoryItem& EffectFactory::Like() {
    return GetItem(&effect_templates::Like);
}

FlyingBonusText& EffectFactory::FlyingBonusTextEffect() {
    return Take<FlyingBonusText>();
}

FloatingTimer& EffectFactory::GetFloatingTimer() {
    return Take<FloatingTimer>();
}

ProgressCounter& EffectFactory::GetProgressCounter() {
    return Take<ProgressCounter>();
}

DustEffect& EffectFactory::GetDustEffect() {
    return Take<DustEffect>();
}

SelectObjectPushAndWait& EffectFactory::GetSelectObjectPushAndWait() {
    return Take<SelectObjectPushAndWait>();
}

FireworksShowTrigger& EffectFactory::FireworksShow(engine::Node& parent) {
    return parent.AddChild("FireworksShow").Add<FireworksShowTrigger>();
}

void EffectFactory::ShowSquareCloudsEffect(engine::Node& hud, engine::Callback onCovered) {
    // One cloud effect is kept and moved to whichever hud asks for it; it is built only while the
    // handle is empty.
    if (!_squareCloudEffect) {
        _squareCloudEffect = engine::Node::Create("SquareCloudEffect").Add<SquareCloudEffect>();
    }
    engine::Node& clouds = _squareCloudEffect->node();
    clouds.SetParent(&hud);
    // The callbacks are set before the node is activated, so that they are in place when the
    // effect starts. The second one hides the node instead of destroying it, which leaves it ready
    // for the next call.
    _squareCloudEffect->Initialize(std::move(onCovered), {&clouds, [&clouds] { clouds.SetActive(false); }});
    clouds.SetActive(true);
}

EffectFactoryItem& EffectFactory::GetItem(EffectTemplate source) {
    // The first request for a template creates its empty pool here, and the loop is then skipped.
    auto& parked = _cache[source];
    while (!parked.empty()) {
        EffectFactoryItem* item = parked.back().get();
        parked.pop_back();
        // An effect can be destroyed while it is parked, for instance along with its parent, so
        // dead entries are discarded on the way. With A and then a destroyed B parked, B is
        // dropped and A is handed out.
        if (item && !item->node().destroyed()) {
            return *item;
        }
    }
    return CreateItem(source);
}

EffectFactoryItem& EffectFactory::CreateItem(EffectTemplate source) {
    EffectFactoryItem& item = source();
    // The key and the callback are set once and stay with the item through all its later trips to
    // the pool.
    item.OnCreate(source, {this, &EffectFactory::ReturnToCache});
    return item;
}

void EffectFactory::ReturnToCache(EffectFactoryItem& item) {
    // Nothing is parked or moved to another parent while the scene is shutting down.
    if (!engine::Scene::Current().quitting()) {
        // An item must come back once per hand-out: a second return would list it twice, and two
        // users could then get the same node.
        _cache[item.SourceTemplate].emplace_back(item);
        item.node().SetParent(_cacheContainer.get());
    }
}

} // namespace brumvale
