#pragma once

#include "engine/core/math.h"
#include "fieldview/effects/effect_factory_item.h"

namespace brumvale {

/// The gear and the dust of a building that is working or being built.
class ProductionEffect : public EffectFactoryItem {
public:
    /// Starts the gear and puts the dust at that world point.
    void StartAnimation(engine::Vec3 centre);
};

} // namespace brumvale
