/*
 * Adds a halo sprite that stays dark until Play finds that it is night, and scales it along a sine
 * of the time it is given. Without a materials manager it stays dark too.
 */
#include "fieldview/ground/beacon.h"

#include "engine/render/sprite_view.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/effects/effect_parts.h"
#include "fieldview/ground/ground_layer.h"
#include "foundation/core/game.h"

#include <cmath>

namespace brumvale {
namespace {

// One swell takes 2 * pi / 1.6, about 3.9 seconds, and the scale runs from 0.5 to 1.1.
constexpr double kRadiansPerSecond = 1.6;
constexpr float kMeanScale = 0.8f;
constexpr float kSwell = 0.3f;

} // namespace

void Beacon::OnCreate() {
    _glow = effect_parts::AddSprite(node(), "Glow", effect_parts::Picture("halo"));
    PutOnLayer(*_glow, GroundLayer::Standing);
    _glow->SetEnabled(false);
}

void Beacon::Play(double seconds, float) {
    const auto materials = Game::Facade::GetMaterialsManager();
    _glow->SetEnabled(materials && materials->IsNightTime());
    _glow->node().SetLocalScale(kMeanScale +
                                kSwell * static_cast<float>(std::sin(seconds * kRadiansPerSecond)));
}

} // namespace brumvale
