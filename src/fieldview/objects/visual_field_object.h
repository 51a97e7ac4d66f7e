#pragma once

#include "content/fwd.h"
#include "engine/render/fwd.h"
#include "field/fwd.h"
#include "foundation/core/cached_component.h"

#include <string_view>
#include <vector>

namespace brumvale {

namespace engine {
class Animator;
}
class FieldObjectNightLights;

/// The root of an animated picture. It passes the field object's material, alpha and tint on to all the
/// picture's sprites, switches its night lights, and starts its animation after a random delay, so that two
/// windmills do not turn in step.
class VisualFieldObject : public CachedComponent<VisualFieldObject> {
public:
    /// What a template is made of; all but the renderers may be absent.
    struct Parts {
        /// Back to front.
        std::vector<engine::Handle<engine::SpriteView>> renderers;
        engine::Handle<engine::Animator> animator;
        /// The longest delay before the animation starts, in seconds.
        float startOffsetMax = 0.0f;
        engine::Handle<FieldObjectNightLights> nightLights;
        /// The node that StandOn moves.
        engine::Handle<engine::Node> picture;
    };

    explicit VisualFieldObject(Parts parts) : _parts(std::move(parts)) {}

    /// May be null.
    virtual GameFieldObject* gameFieldObject() const { return _gameFieldObject.get(); }
    virtual void setGameFieldObject(GameFieldObject* owner);
    /// Puts the picture where the item's flat one would be, with the root on the footprint's corner.
    void StandOn(const LibraryItemFieldData& footprint);

    bool animatorEnabled() const { return _animationEnabled; }
    void setAnimatorEnabled(bool enabled);
    /// These start and stop it now, whatever `animatorEnabled` says.
    void AnimationStart();
    void AnimationStop();

    /// Null keeps the material.
    void SetMaterial(const engine::MaterialPtr& material);
    void SetAlpha(float alpha);
    /// A colour key of Outline2D; an empty one removes the tint.
    void SetOutline(std::string_view key);
    /// The lights are on at night, unless the object is faded or drawn with a special material.
    void UpdateLights();

    int numOfRenderers() const { return static_cast<int>(_parts.renderers.size()); }
    /// Null outside the list.
    engine::SpriteView* GetSpriteRendererByIdx(int idx) const;
    const std::vector<engine::Handle<engine::SpriteView>>& GetRenderers() const { return _parts.renderers; }
    FieldObjectNightLights* GetLights() const { return _parts.nightLights.get(); }
    engine::Animator* GetAnimator() const { return _parts.animator.get(); }

    void ListSortingTargets(engine::SortingTargets& targets) const override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnAnimationStart() {}
    virtual void OnAnimationStop() {}

private:
    void StartSoon();
    void StopNow();
    engine::Task StartAfter(float seconds);

    Parts _parts;
    engine::Handle<GameFieldObject> _gameFieldObject;
    bool _animationEnabled = true;
    engine::TaskHandle _delayedStart;
    engine::MaterialPtr _material;
    float _alpha = 1.0f;
};

/// Lets a tap on one sprite of an animated picture reach the field object, unless the picture's root has a
/// collider of its own. Add it after the root has its VisualFieldObject.
class VisualFieldObjectSprite : public engine::Component {
public:
    void OnCreate() override;
};

} // namespace brumvale
