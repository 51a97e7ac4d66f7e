#include "foundation/display/outline_2d.h"

#include "engine/render/sprite_view.h"
#include "engine/scene/node.h"

namespace brumvale {
namespace {

constexpr std::pair<std::string_view, engine::Color> kEffects[] = {
    {"green", {0, 1, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", engine::Color::Hex(0xFFEB04)},
    {"blue", {0, 0, 1, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"darkgreen", engine::Color::Hex(0x006400)},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"black", {0, 0, 0, 1}},
    {"ablack", {0, 0, 0, 0.3f}},
};

} // namespace

void Outline2D::ChangeMainColor(std::string_view name) {
    engine::SpriteView* view = node().Get<engine::SpriteView>();
    for (const auto& [effect, color] : kEffects) {
        if (view && effect == name) {
            view->SetColor(color);
            // These two say whether a thing fits where it is held, so it has to stay recognisable.
            view->SetWashed(name == "green" || name == "red");
        }
    }
}

} // namespace brumvale
