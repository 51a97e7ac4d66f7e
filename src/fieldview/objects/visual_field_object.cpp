/*
 * Applies material, alpha and tint to the sprites of one picture, and derives from the first two
 * whether its night lights shine. The animation starts through StartSoon, which may wait in a
 * task, and ends through StopNow, which cancels that wait as well. For sorting, the lights are
 * listed first and then the sprites from front to back. VisualFieldObjectSprite, at the end,
 * connects a sprite's taps with the root.
 */
#include "fieldview/objects/visual_field_object.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/picking/collider.h"
#include "engine/render/sprite_view.h"
#include "field/object/game_field_object.h"
#include "field/object/picture_position.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/objects/field_object_night_lights.h"
#include "foundation/core/game.h"
#include "foundation/display/input_event_bridge.h"
#include "foundation/display/outline_2d.h"

namespace brumvale {
namespace {

constexpr float kAlphaForLights = 0.9f;

} // namespace

void VisualFieldObject::setGameFieldObject(GameFieldObject* owner) {
    _gameFieldObject = owner;
}

void VisualFieldObject::StandOn(const LibraryItemFieldData& footprint) {
    if (_parts.picture && !_parts.renderers.empty()) {
        const Point position = PicturePosition(footprint, _parts.renderers.front()->sprite().get());
        // The vertical axis is flipped: a position of (10, 25) puts the picture at (10, -25).
        _parts.picture->SetLocalPosition(engine::Vec2(position.x, -position.y));
    }
}

void VisualFieldObject::OnEnable() {
    CachedComponent::OnEnable();
    if (_animationEnabled) {
        StartSoon();
    } else {
        StopNow();
    }
}

void VisualFieldObject::OnDisable() {
    CachedComponent::OnDisable();
    StopNow();
}

void VisualFieldObject::setAnimatorEnabled(bool enabled) {
    if (enabled == _animationEnabled) {
        return;
    }
    _animationEnabled = enabled;
    if (!enabled) {
        // While the component is not running only the flag is kept, and OnEnable acts on it later.
        StopNow();
    } else if (running()) {
        StartSoon();
    }
}

void VisualFieldObject::StartSoon() {
    if (_parts.startOffsetMax <= 0) {
        AnimationStart();
        return;
    }
    // Drops a start that is still pending, so that two never wait at once, and holds the animator
    // still during the delay.
    StopNow();
    _delayedStart = StartTask(StartAfter(engine::RandomRange(0.0f, _parts.startOffsetMax)));
}

void VisualFieldObject::StopNow() {
    // The pending start goes too, or it would switch the animator on again after the stop.
    _delayedStart.Stop();
    AnimationStop();
}

engine::Task VisualFieldObject::StartAfter(float seconds) {
    co_await engine::Seconds(seconds);
    AnimationStart();
}

void VisualFieldObject::AnimationStart() {
    // The hooks for derived classes are called only when there is an animator.
    if (_parts.animator) {
        _parts.animator->SetEnabled(true);
        OnAnimationStart();
    }
}

void VisualFieldObject::AnimationStop() {
    if (_parts.animator) {
        _parts.animator->SetEnabled(false);
        OnAnimationStop();
    }
}

void VisualFieldObject::SetMaterial(const engine::MaterialPtr& material) {
    if (material) {
        _material = material;
        for (const auto& renderer : _parts.renderers) {
            renderer->SetMaterial(material);
        }
    }
    // Runs for a null material too, so the lights are still brought up to date.
    UpdateLights();
}

void VisualFieldObject::SetAlpha(float alpha) {
    _alpha = alpha;
    for (const auto& renderer : _parts.renderers) {
        renderer->SetAlpha(alpha);
    }
    UpdateLights();
}

void VisualFieldObject::SetOutline(std::string_view key) {
    for (const auto& renderer : _parts.renderers) {
        if (!key.empty()) {
            renderer->node().GetOrAdd<Outline2D>().ChangeMainColor(key);
        } else if (Outline2D* tint = renderer->node().Get<Outline2D>()) {
            // Looked up without creating it, so that clearing the tint adds no component to a
            // sprite that never had one.
            tint->Kill();
        }
    }
}

void VisualFieldObject::UpdateLights() {
    if (_parts.nightLights) {
        const auto materials = Game::Facade::GetMaterialsManager();
        // All four conditions must hold. The alpha limit is strict: 0.95 passes and 0.9 does not.
        // `_material` is empty until SetMaterial has been given one. The time of day is read at
        // the moment of the call, so nightfall shows only once this runs again.
        _parts.nightLights->node().SetActive(_alpha > kAlphaForLights && materials &&
                                             materials->IsNightTime() &&
                                             _material == materials->GameFieldObjectMaterial());
    }
}

engine::SpriteView* VisualFieldObject::GetSpriteRendererByIdx(int idx) const {
    // A valid index may still give null when its sprite has gone.
    return idx >= 0 && idx < numOfRenderers() ? _parts.renderers[idx].get() : nullptr;
}

void VisualFieldObject::ListSortingTargets(engine::SortingTargets& targets) const {
    if (const FieldObjectNightLights* lights = _parts.nightLights.get()) {
        lights->ListLightTargets(targets);
    }
    // With the body and a moving part in the list, the moving part is added first.
    for (auto renderer = _parts.renderers.rbegin(); renderer != _parts.renderers.rend(); ++renderer) {
        // One that has gone takes no number, as with the lights.
        if (engine::SpriteView* view = renderer->get()) {
            targets.Add(view->sortingTarget());
        }
    }
}

void VisualFieldObjectSprite::OnCreate() {
    VisualFieldObject* root = node().parent() ? node().parent()->GetAbove<VisualFieldObject>() : nullptr;
    // A collider on the root already takes the taps for the whole picture, so this sprite adds
    // none.
    if (!root || root->node().Get<engine::Collider>()) {
        return;
    }
    // A collider that the sprite already has is kept.
    if (!node().Get<engine::Collider>()) {
        node().Add<engine::SpriteCollider>();
    }
    // The bridge gets the root and not the field object, whose owner may be set or changed later.
    node().GetOrAdd<InputEventBridge>().vfObject = root;
}

} // namespace brumvale
