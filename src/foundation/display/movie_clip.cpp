/*
 * Shows one child frame at a time, or plays an animation through an animator on the clip's own
 * node. For the latter setAnimation must precede play, which otherwise leaves the animator empty.
 */
#include "foundation/display/movie_clip.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"

namespace brumvale {

void MovieClip::addSpriteToClips(FSpritePtr frame) {
    // Hidden first, because addChild activates the node according to visible().
    frame->setVisible(false);
    spriteClips.push_back(addChild(std::move(frame)));
}

void MovieClip::gotoAndStop(std::optional<int> frame) {
    if (lastClip) {
        std::exchange(lastClip, nullptr)->setVisible(false);
    }
    if (spriteClips.empty()) {
        return;
    }
    // With 3 frames, 3 gives index 2, 0 gives 0, and 4 or none gives 1; with a single frame that
    // last case falls back to 0.
    const int index =
        frame && *frame <= spritesCount() ? std::max(*frame, 1) - 1 : std::min(1, spritesCount() - 1);
    lastClip = spriteClips[index];
    lastClip->setVisible(true);
}

void MovieClip::setAnimation(Animation animation) {
    _animation = std::move(animation);
    setRender(&node().GetOrAdd<engine::SpriteView>());
    node().GetOrAdd<engine::Animator>();
    setSortLayer("Hud");
}

void MovieClip::ReplaceClip(const Animation& clip) {
    node().GetOrAdd<engine::Animator>().SetController(clip ? engine::AnimatorController{*clip}
                                                           : engine::AnimatorController());
}

void MovieClip::play() {
    ReplaceClip(_animation);
    if (_animation) {
        node().Get<engine::Animator>()->Play(_animation->name());
    }
}

bool MovieClip::playRealtime() const {
    // Reads target, since node() would make a node just to answer.
    const engine::Animator* animator = target ? target->Get<engine::Animator>() : nullptr;
    return animator && animator->IsPlaying();
}

ParticleCloud::ParticleCloud(const engine::MaterialPtr& material) {
    setSprite(engine::Sprite::Find("Sprites/ParticleCloud"));
    // Holds until the cloud is added to a container, which passes on its own material.
    MovieClip::SetMaterial(material);
}

} // namespace brumvale
