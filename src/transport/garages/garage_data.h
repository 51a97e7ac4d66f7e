#pragma once

#include "field/fwd.h"

namespace brumvale {

/// A port and the lane of unseen road pieces on which its ships sail.
struct GarageData {
    GameFieldObjectPtr garage;
    /// Where a ship waits at the port.
    GameFieldObjectPtr seaRoadNearGarage;
    /// Where ships enter and leave the field.
    GameFieldObjectPtr seaRoadAway;
    /// From the port outward.
    GameFieldObjects seaRoads;
};

} // namespace brumvale
