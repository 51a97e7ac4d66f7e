#pragma once

#include "field/fwd.h"

/// The celebrations over field objects. Each ignores null.
namespace brumvale::EffectsManager {

void ShowBalloons(const GameFieldObjectPtr& fieldObject);
/// A building has been finished, opened or upgraded.
void OnFinishBuilding(const GameFieldObjectPtr& fieldObject);
/// `fieldObject` is the new vehicle's home.
void OnNewVehicleBought(const GameFieldObjectPtr& fieldObject);

} // namespace brumvale::EffectsManager
