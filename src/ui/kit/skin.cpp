/*
 * Turns a shape and a tone into a packaged picture, and a tone into a font for text on it. Both
 * lookups go through kTones, so the name in a picture's path and the outline colour of its text
 * come from the same entry.
 */
#include "ui/kit/skin.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"

#include <array>

namespace brumvale::skin {
namespace {

struct ToneLook {
    const char* name;
    Color outline;
};

// In the order of their enums.
constexpr std::array kShapeNames{"button", "round", "fill", "badge"};
// Indexed by the value of Tone, so the order must follow that enum. at() throws for a value past
// the end.
constexpr std::array<ToneLook, 6> kTones{{{"primary", Color::Hex(0x27600F)},
                                          {"gold", Color::Hex(0x8A4E06)},
                                          {"info", Color::Hex(0x174C7C)},
                                          {"danger", Color::Hex(0x7A2114)},
                                          {"quiet", Color::Hex(0x6B4620)},
                                          {"disabled", Color::Hex(0x5A5750)}}};

const ToneLook& LookOf(Tone tone) {
    return kTones.at(static_cast<std::size_t>(tone));
}

} // namespace

engine::SpritePtr Find(std::string_view path) {
    engine::SpritePtr sprite = engine::Sprite::Find(path);
    if (!sprite && !path.empty()) {
        engine::LogError("The interface has no picture {}", path);
    }
    return sprite;
}

engine::SpritePtr Find(Shape shape, Tone tone) {
    // Shape::Round with Tone::Gold gives "ui/round_gold".
    return Find(fmt::format("ui/{}_{}", kShapeNames.at(static_cast<std::size_t>(shape)), LookOf(tone).name));
}

Font FontOn(Tone tone, float size) {
    return Outlined(size, LookOf(tone).outline);
}

} // namespace brumvale::skin
