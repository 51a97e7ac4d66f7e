/*
 * Plays a folder of sprites as a looping flip-book: SetPath loads the frames, OnStart finds or
 * adds the view, and OnFrame turns elapsed time into a frame number.
 */
#include "fieldview/life/animated_sprites.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brumvale {

std::vector<engine::SpritePtr> LoadFrames(std::string_view prefix) {
    std::vector<engine::SpritePtr> frames;
    for (const std::string& path : engine::Sprite::List(prefix)) {
        frames.push_back(engine::Sprite::Find(path));
    }
    return frames;
}

// Keeps the current frame number, unlike run; if the new folder has fewer sprites, the modulo in
// OnFrame brings it back into range.
void AnimatedSprites::SetPath(std::string path) {
    _path = std::move(path);
    _sprites = LoadFrames("Sprites/animation/" + _path + "/");
}

void AnimatedSprites::run(std::string path) {
    SetPath(std::move(path));
    _currentSprite = 0;
}

void AnimatedSprites::OnStart() {
    _spriteRenderer = node().GetOrAdd<engine::SpriteView>();
}

void AnimatedSprites::OnFrame() {
    if (!_spriteRenderer || _sprites.empty()) {
        return;
    }
    _deltaTime += engine::Time().delta;
    // With 0.1 seconds a frame, a delta of 0.25 advances two sprites and carries 0.05 over.
    // Without the test for 0 the loop would never end.
    while (frameSeconds > 0.0f && _deltaTime >= frameSeconds) {
        _deltaTime -= frameSeconds;
        ++_currentSprite;
    }
    _currentSprite %= _sprites.size();
    _spriteRenderer->SetSprite(_sprites[_currentSprite]);
}

engine::AnimationClip::Event AnimatorDisabler() {
    return {&engine::Scene::Current().root(), [](engine::Animator& animator) {
                animator.SetEnabled(false);
                animator.SetController({});
            }};
}

} // namespace brumvale
