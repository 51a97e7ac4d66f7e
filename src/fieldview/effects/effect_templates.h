#pragma once

#include "fieldview/effects/effect_factory_item.h"

/// The templates of the pooled effects that have no class of their own. Take them from EffectFactory.
namespace brumvale::effect_templates {

// On the field
EffectFactoryItem& InHandArrows();
EffectFactoryItem& Coin();
EffectFactoryItem& BubbleHalo();
EffectFactoryItem& Growth();
EffectFactoryItem& Balloons();

// On the interface
EffectFactoryItem& BonusAdded();
EffectFactoryItem& WheelStars();
EffectFactoryItem& Like();

} // namespace brumvale::effect_templates
