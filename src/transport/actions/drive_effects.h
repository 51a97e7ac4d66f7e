#pragma once

#include "transport/fwd.h"

namespace brumvale::DriveEffects {

/// The sound of a vehicle's engine, by its catalogue engine: starting, stopping, or a ship's own. An electric
/// engine makes none, and a ship's sound is the same for all three.
void PlayEngineStart(int engine);
void PlayEngineStop(int engine);
/// Returns false for an engine that is no ship's.
bool PlayShipEngine(int engine);

/// A bought vehicle has reached its home: the sound of a new vehicle, and balloons over its home unless a
/// window is open or it is the first of its kind, which gets a window of its own.
void CelebrateNewVehicle(TransportManager& manager, const VehicleVOPtr& vehicle);

} // namespace brumvale::DriveEffects
