#pragma once

#include "missions/requirements/mission_requirement.h"

#include <optional>
#include <string>

namespace brumvale {

/// Asks the player to send vehicles of one kind on trips.
class MissionRequirementSendVehicle : public MissionRequirement {
public:
    /// The catalogue id of the vehicle.
    std::optional<std::string> id;
};

} // namespace brumvale
