#pragma once

#include "engine/animation/animation_clip.h"

/// Builds the animations that EffectFactory lends out. Those that play once switch their animator off at the
/// end, so that thousands of objects at rest cost nothing: engine::anim::Animate switches it on again.
namespace brumvale::shared_animations {

engine::AnimatorController WorkingBuilding();
engine::AnimatorController Bubble();
engine::AnimatorController FieldObject();
engine::AnimatorController BankCard();
engine::AnimatorController FloatingDecoration();
engine::AnimatorController FloatingShip();

} // namespace brumvale::shared_animations
