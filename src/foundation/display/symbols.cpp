/*
 * Fills movie clips with packaged GUI sprites: as the clip's own picture, as a positioned child or
 * as numbered frames.
 */
#include "foundation/display/symbols.h"

#include "engine/render/sprite.h"

namespace brumvale {

engine::SpritePtr Res::getGuiSprite(std::string_view name) {
    return engine::Sprite::Find(std::string("GUI/").append(name));
}

namespace symbol {

void ShowPicture(MovieClip& clip, const std::string& name) {
    clip.setName(name);
    clip.setSprite(Res::getGuiSprite(name));
}

void AddIcon(MovieClip& clip, const std::string& name, int x, int y) {
    clip.setName(name);
    const DisplayObjectPtr icon = clip.addChild(std::make_shared<DisplayObject>());
    icon->setSprite(Res::getGuiSprite(name));
    icon->setX(x);
    icon->setY(y);
}

void AddFrames(MovieClip& clip, const std::string& prefix, int count) {
    clip.setName(prefix);
    // Numbers start at 1 and are not padded: the prefix "Content/scaffolding_f" with a count of 6
    // looks up "Content/scaffolding_f1" to "Content/scaffolding_f6". A count of 0 only names the
    // clip.
    for (int number = 1; number <= count; ++number) {
        const auto frame = std::make_shared<FSprite>();
        frame->setSprite(Res::getGuiSprite(prefix + std::to_string(number)));
        clip.addSpriteToClips(frame);
    }
}

} // namespace symbol
} // namespace brumvale
