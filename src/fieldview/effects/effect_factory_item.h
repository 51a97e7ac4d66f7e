#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// On the root of every pooled effect.
class EffectFactoryItem : public engine::Component {};

} // namespace brumvale
