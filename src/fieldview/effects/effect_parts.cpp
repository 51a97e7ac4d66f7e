/*
 * Small builders that effects use to assemble their nodes: sprites and particles for the field,
 * and images and text for the interface. Each Add function creates a named child, puts one
 * component on it and returns that component for further setting up. The other helpers look up
 * pictures and colours or tie an effect to its surroundings.
 */
#include "fieldview/effects/effect_parts.h"

#include "engine/render/sprite.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "field/object/game_field_object.h"
#include "fieldview/daylight/materials_manager.h"
#include "foundation/core/game.h"
#include "foundation/display/input_event_bridge.h"

namespace brumvale::effect_parts {

using engine::Color;
using engine::Node;

engine::SpritePtr Picture(std::string_view name) {
    return engine::Sprite::Find(std::string("effects/").append(name));
}

std::vector<Color> PartyColors() {
    return {Color::Hex(0xFF5A4E), Color::Hex(0xFFD53E), Color::Hex(0x58B4FF),
            Color::Hex(0x8BE04E), Color::Hex(0xFF8FD0), Color::Hex(0xB98AFF)};
}

engine::SpriteView& AddSprite(Node& parent, std::string name, engine::SpritePtr sprite) {
    auto& view = parent.AddChild(std::move(name)).Add<engine::SpriteView>(std::move(sprite));
    view.SetSortLayer(engine::SortLayer::Effects);
    return view;
}

engine::ParticleEmitter& AddParticles(Node& parent, std::string name, engine::ParticleSettings settings) {
    return parent.AddChild(std::move(name)).Add<engine::ParticleEmitter>(std::move(settings));
}

void FollowDaylight(engine::ParticleEmitter& particles) {
    // Without a materials manager the particles are left as they are.
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        materials->InitializeFieldObjectRenderer(particles);
    }
}

// Looks only at the direct parent, whose InputEventBridge leads to the display object. The result
// is null when there is no parent, when the parent has no bridge, or when the bridge's object is
// not a GameFieldObject. It therefore has to be called after the effect has been placed.
GameFieldObject* HostOf(const Node& effect) {
    const auto* bridge = effect.parent() ? effect.parent()->Get<InputEventBridge>() : nullptr;
    return bridge ? dynamic_cast<GameFieldObject*>(bridge->dispObj()) : nullptr;
}

Node& MakeOverlay(Node& node) {
    engine::Widget::Of(node).SetSize(engine::Vec2(0.0f)).SetIgnoreLayout();
    // GetOrAdd keeps a group that the node already has, so calling this on such a node adds no
    // second one.
    node.GetOrAdd<engine::Group>().SetBlocksPointer(false);
    return node;
}

engine::Image& AddImage(Node& parent, std::string name, engine::SpritePtr sprite) {
    auto& image = parent.AddChild(std::move(name)).Add<engine::Image>(std::move(sprite));
    image.SetNaturalSize();
    return image;
}

engine::Label& AddText(Node& parent, std::string name, float size) {
    constexpr float kWidestLine = 640.0f;
    constexpr float kOutlineShare = 0.13f;
    // All measures follow from the size: 40 gives a least size of 20 and an outline 5.2 wide. The
    // shadow offset alone is fixed.
    const engine::TextStyle style{.size = size,
                                  .minSize = size / 2,
                                  .outlineWidth = size * kOutlineShare,
                                  .outlineColor = Color::Hex(0x4A2C14),
                                  .shadowOffset = {0.0f, -2.0f}};
    auto& label = parent.AddChild(std::move(name)).Add<engine::Label>("", style);
    // The label starts empty, so its box cannot come from the text: it is 640 wide and one line
    // high. A caller with longer text has to set another size.
    label.widget().SetSize({kWidestLine, size * style.lineHeight});
    return label;
}

} // namespace brumvale::effect_parts
