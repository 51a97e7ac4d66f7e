/*
 * Takes the dust effect from the factory, hangs it on the interface's on-field layer, and centres
 * it on the object's screen position. The parent is set first, so position and scale apply under
 * that layer.
 */
#include "gameplay/common/dust.h"

#include "field/geometry/iso_math.h"
#include "fieldview/effects/dust_effect.h"
#include "fieldview/effects/effect_factory.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

void ShowDust(const GameFieldObject& object, float delaySeconds) {
    constexpr float kDustScale = 0.3f;
    DustEffect& dust = EffectFactory::Instance().GetDustEffect();
    dust.node().SetParent(&UserInterface::Instance().OnFieldLayer());
    dust.node().SetWorldPosition(IsoMath::WorldToScreen(IsoMath::ObjectCenterWorld(object)));
    dust.node().SetLocalScale(kDustScale);
    dust.Show(delaySeconds);
}

} // namespace brumvale
