#pragma once

#include "foundation/display/display_object_container.h"

#include <optional>

namespace brumvale {

/// A container whose frames are children of which one at a time is shown.
class MovieClip : public FSprite {
public:
    /// Adds a frame, hidden.
    void addSpriteToClips(FSpritePtr frame);
    int spritesCount() const { return static_cast<int>(spriteClips.size()); }

    /// Frames count from 1. A smaller number shows the first; one past the end, or none, shows the second.
    virtual void gotoAndStop(std::optional<int> frame);

    std::vector<FSpritePtr> spriteClips;
    /// The frame that is shown.
    FSpritePtr lastClip;
};

/// The picture of a cloud. It moves in the engine's coordinates: its y grows upward, written as well as read.
class ParticleCloud : public MovieClip {
public:
    /// Takes the material of the field's objects, so that it darkens with them.
    explicit ParticleCloud(const engine::MaterialPtr& material);

    void setY(double y) override { MovieClip::setY(-y); }
};

} // namespace brumvale
