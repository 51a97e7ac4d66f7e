/*
 * Runs an object's animations in two ways: by setting triggers on animator controllers that
 * EffectFactory supplies, and by borrowing effects from it that become children of the object's
 * node. The production effect is held in _productionEffect until it is given back; working adds a
 * shape animation to it, while a construction site uses the effect alone. A pop requested during
 * loading is only noted in _popWhenLoaded.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_emitter.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/production_effect.h"
#include "foundation/loading/asset.h"

namespace brumvale {
namespace {

/// The part of the floating motion that even the biggest decoration keeps.
constexpr float kLeastFloating = 0.4f;
constexpr float kLargestFloatingOffset = 0.99f;

void PlayOnce(engine::Node& node, const char* trigger) {
    engine::anim::Animate(node, EffectFactory::Instance().GameFieldObjectAnimatorController)
        .SetTrigger(trigger);
}

} // namespace

void GameFieldObject::showWorkingAnimation(bool value) {
    if (value != _showingAnimation) {
        // Records the request even if an inactive node lets no effect start, so setInHand tests
        // _productionEffect as well.
        _showingAnimation = value;
        ShowProductionAnimation(value);
    }
}

void GameFieldObject::ShowProductionAnimation(bool enabled) {
    // With an effect already held, StartProductionEffect returns false, so a second enable lands
    // in the stopping branch.
    if (enabled && StartProductionEffect()) {
        StartWorkingShape();
    } else if (_productionEffect) {
        ReturnEffect(_productionEffect);
        if (auto* animator = node().Get<engine::Animator>()) {
            animator->SetEnabled(false);
        }
    }
}

void GameFieldObject::ToggleConstructionAnimation(bool enabled) {
    if (enabled) {
        StartProductionEffect();
    } else {
        ReturnEffect(_productionEffect);
    }
}

bool GameFieldObject::StartProductionEffect() {
    if (_productionEffect || !node().activeInHierarchy()) {
        return false;
    }
    ProductionEffect& effect = EffectFactory::Instance().GetProductionEffect();
    _productionEffect = effect;
    effect.node().SetParent(&node());
    effect.node().SetLocalPosition(engine::Vec3(0.0f));
    // The effect's node sits at the object's origin; the middle of the footprint is passed
    // separately, in world space.
    effect.StartAnimation(node().ToWorld().Apply(LocalCenter()));
    return true;
}

void GameFieldObject::StartWorkingShape() {
    engine::anim::Animate(node(), EffectFactory::Instance().BuildingShapeAnimatorController)
        .SetTrigger("Start");
}

void GameFieldObject::ShowBuildingPopAnimation() {
    PlayOnce(node(), "BuildingPop");
}

void GameFieldObject::ShowEffectAfterLoading() {
    // Assigned on every call, so a request made in any state but loading also cancels an earlier
    // one.
    _popWhenLoaded = _assetState == ASSET_LOADING;
    if (_assetState == ASSET_LOADED) {
        ShowBuildingPopAnimation();
    }
}

void GameFieldObject::ShowChangeStateAnimation(bool growEffectEnabled) {
    if (!_asset || _asset->GetAssetState() != AssetState::Loaded) {
        return;
    }
    PlayOnce(node(), "ChangeState");
    // Under an inactive object the effect's time would not run, and it would stay out of the pool.
    if (growEffectEnabled && node().activeInHierarchy()) {
        engine::Node& effect = EffectFactory::Instance().GrowEffect().node();
        effect.SetParent(&node());
        effect.SetLocalPosition(LocalCenter());
        if (auto* particles = effect.GetBelow<engine::ParticleEmitter>()) {
            particles->Play();
        }
    }
}

void GameFieldObject::RefreshFloatingOnWaveAnimation(bool enableFloating) {
    if (!_floatingOnWaterAnimator) {
        return;
    }
    engine::Animator& animator = *_floatingOnWaterAnimator;
    animator.SetEnabled(enableFloating);
    if (enableFloating) {
        const auto area = static_cast<float>(_isoSize.x * _isoSize.y);
        // Bigger decorations move less and hardly turn. One cell gives 1 for both weights; 2 by 2
        // cells give 0.6 / 4 + 0.4 = 0.55 for moving and 1 / 16 = 0.0625 for rotating.
        animator.SetLayerWeight("Moving", (1 - kLeastFloating) / area + kLeastFloating);
        animator.SetLayerWeight("Rotating", 1 / (area * area));
        animator.SetFloat("Offset", engine::RandomRange(0.0f, kLargestFloatingOffset));
    }
}

} // namespace brumvale
