#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite_view.h"
#include "engine/widgets/fwd.h"
#include "field/fwd.h"

#include <string>
#include <string_view>

/// What effects are put together from. Their pictures are drawn from data/art/effects.art.
namespace brumvale::effect_parts {

inline constexpr engine::Color kGold = engine::Color::Hex(0xFFD84A);
inline constexpr engine::Color kPaleGold = engine::Color::Hex(0xFFF6C4);
inline constexpr engine::Color kDust = engine::Color::Hex(0xF0DDB4);

/// The picture "effects/<name>"; null when there is none.
engine::SpritePtr Picture(std::string_view name);
/// Bright colours for balloons, confetti and fireworks.
std::vector<engine::Color> PartyColors();

/// A child that shows the sprite over everything that stands on the field.
engine::SpriteView& AddSprite(engine::Node& parent, std::string name, engine::SpritePtr sprite);
engine::ParticleEmitter& AddParticles(engine::Node& parent, std::string name,
                                      engine::ParticleSettings settings);
/// For particles that give no light of their own, and so must darken with the field at night.
void FollowDaylight(engine::ParticleEmitter& particles);
/// The field object that the effect is a child of, or null.
GameFieldObject* HostOf(const engine::Node& effect);

/// Makes the node a point of the interface that no layout moves and that lets the pointer through.
engine::Node& MakeOverlay(engine::Node& node);
/// A child at the sprite's own size.
engine::Image& AddImage(engine::Node& parent, std::string name, engine::SpritePtr sprite);
/// A child with one centred line, outlined so that it can be read on anything.
engine::Label& AddText(engine::Node& parent, std::string name, float size);

} // namespace brumvale::effect_parts
