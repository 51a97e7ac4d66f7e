#pragma once

#include "playtest/target.h"
#include "transport/fwd.h"

namespace brumvale::playtest {

/// The first guest car or ship that waits on the field for a tap, or null.
VehicleVOPtr WaitingGuest();
enum class VehiclePart { Picture, Bubble };

/// The point nearest to the vehicle's middle at which a tap meets that part of it first.
Aim AimAtVehicle(VehicleVO& vehicle, VehiclePart part, Purpose purpose);
/// Puts the camera over the vehicle.
void LookAtVehicle(VehicleVO& vehicle);

} // namespace brumvale::playtest
