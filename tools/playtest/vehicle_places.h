#pragma once

#include "playtest/target.h"
#include "transport/fwd.h"

#include <string_view>

namespace brumvale::playtest {

/// The first guest car or ship that waits on the field for a tap, or null.
VehicleVOPtr WaitingGuest();
/// The first of the player's vehicles of that catalogue item that is on the field, or null.
VehicleVOPtr VehicleOnField(std::string_view itemId);
enum class VehiclePart { Picture, Bubble };

/// The point nearest to the vehicle's middle at which a tap meets that part of it first.
Aim AimAtVehicle(VehicleVO& vehicle, VehiclePart part, Purpose purpose);
/// Puts the camera over the vehicle.
void LookAtVehicle(VehicleVO& vehicle);

} // namespace brumvale::playtest
