#pragma once

#include "foundation/display/display_object_container.h"

#include <optional>

namespace brumvale {

namespace engine {
class AnimationClip;
}

/// A container whose frames are children of which one at a time is shown. It can play an animation instead.
class MovieClip : public FSprite {
public:
    /// Adds a frame, hidden.
    void addSpriteToClips(FSpritePtr frame);
    int spritesCount() const { return static_cast<int>(spriteClips.size()); }

    /// Frames count from 1. A smaller number shows the first; one past the end, or none, shows the second.
    virtual void gotoAndStop(std::optional<int> frame);

    using Animation = std::shared_ptr<const engine::AnimationClip>;

    const Animation& animation() const { return _animation; }
    /// Gives the node an animator, and a sprite view on the "Hud" layer for the animation to drive.
    void setAnimation(Animation animation);
    /// Makes this the animator's only state; null leaves it with none.
    void ReplaceClip(const Animation& clip);
    /// Plays the animation from its beginning.
    void play();
    /// Whether the animation has begun and not yet ended.
    bool playRealtime() const;

    std::vector<FSpritePtr> spriteClips;
    /// The frame that is shown.
    FSpritePtr lastClip;

private:
    Animation _animation;
};

/// The picture of a cloud. It moves in the engine's coordinates: its y grows upward, written as well as read.
class ParticleCloud : public MovieClip {
public:
    /// Takes the material of the field's objects, so that it darkens with them.
    explicit ParticleCloud(const engine::MaterialPtr& material);

    void setY(double y) override { MovieClip::setY(-y); }
};

} // namespace brumvale
