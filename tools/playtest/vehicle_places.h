#pragma once

#include "playtest/target.h"
#include "transport/fwd.h"

namespace brumvale::playtest {

/// The first guest car or ship that waits on the field for a tap, or null.
VehicleVOPtr WaitingGuest();
/// The point nearest to the middle of the vehicle's picture at which a tap meets that vehicle and no other.
Aim AimAtVehicle(VehicleVO& vehicle, Purpose purpose);
/// Puts the camera over the vehicle.
void LookAtVehicle(VehicleVO& vehicle);

} // namespace brumvale::playtest
