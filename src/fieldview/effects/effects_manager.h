#pragma once

#include "field/fwd.h"

/// The celebrations over field objects.
namespace brumvale::EffectsManager {

void OnFinishBuilding(const GameFieldObjectPtr& fieldObject);

} // namespace brumvale::EffectsManager
