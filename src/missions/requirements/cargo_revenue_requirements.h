#pragma once

#include "missions/requirements/mission_requirement.h"

#include <optional>
#include <string>

namespace brumvale {

/// Asks for goods delivered on trips, by the player's vehicles or by guests.
class MissionRequirementCollectRevenue : public MissionRequirement {
public:
    /// The catalogue id of the cargo that counts.
    std::optional<std::string> id;
};

} // namespace brumvale
