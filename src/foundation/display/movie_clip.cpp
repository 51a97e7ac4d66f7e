#include "foundation/display/movie_clip.h"

#include "engine/render/sprite.h"

namespace brumvale {

void MovieClip::addSpriteToClips(FSpritePtr frame) {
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
    const int index =
        frame && *frame <= spritesCount() ? std::max(*frame, 1) - 1 : std::min(1, spritesCount() - 1);
    lastClip = spriteClips[index];
    lastClip->setVisible(true);
}

ParticleCloud::ParticleCloud(const engine::MaterialPtr& material) {
    setSprite(engine::Sprite::Find("Sprites/ParticleCloud"));
    MovieClip::SetMaterial(material);
}

} // namespace brumvale
