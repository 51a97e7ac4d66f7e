#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/render/sprite_view.h"

#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// The packaged sprites whose paths begin so, in the order of their names.
std::vector<engine::SpritePtr> LoadFrames(std::string_view prefix);

/// Shows the sprites of a folder one after another, for ever. A long frame skips some instead of slowing it.
class AnimatedSprites : public engine::Component {
public:
    /// The folder's name below "Sprites/animation/".
    const std::string& Path() const { return _path; }
    void SetPath(std::string path);
    /// Plays that folder from its first sprite.
    void run(std::string path);

    void OnStart() override;
    void OnFrame() override;

    /// It stands still unless this is above 0.
    float frameSeconds = 0.1f;

private:
    engine::Handle<engine::SpriteView> _spriteRenderer;
    std::string _path;
    std::vector<engine::SpritePtr> _sprites;
    std::size_t _currentSprite = 0;
    float _deltaTime = 0.0f;
};

/// Switches an animator off, and takes its controller, when it leaves a state:
/// `State("Pop", ...).OnExit(AnimatorDisabler())`.
engine::AnimationClip::Event AnimatorDisabler();

} // namespace brumvale
