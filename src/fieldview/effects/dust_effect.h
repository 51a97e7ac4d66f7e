#pragma once

#include "fieldview/effects/effect_factory_item.h"

namespace brumvale {

/// The cloud of dust that bursts on the interface where something disappears. It returns by itself.
class DustEffect : public EffectFactoryItem {
public:
    void Show(float delaySeconds);
};

} // namespace brumvale
