#pragma once

#include "transport/fwd.h"

#include <string_view>

namespace brumvale {

/// Makes the vehicle that an entry of the saved "vehicles" describes: the key is its id, the text
/// "item|state|send time|cargo|garage|recipe|dynamic type|dynamic count". Null for an empty text, for an item
/// that is no vehicle and, with a warning, for an entry that cannot be read.
VehicleVOPtr ReadStoredVehicle(std::string_view key, std::string_view text);

} // namespace brumvale
