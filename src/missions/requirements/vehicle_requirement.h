#pragma once

#include "missions/requirements/mission_requirement.h"
#include "transport/fwd.h"

#include <optional>
#include <string>

namespace brumvale {

/// Base of the requirements that are about vehicles of one catalogue id ("...ById"); vehicles have no
/// SmartGroups.
class AbstractMissionRequirementForVehicle : public MissionRequirement {
public:
    std::optional<std::string> id;

    /// Also throws for an unknown id or ending.
    MissionRequirement& parseFromXML(const pugi::xml_node& node) override;
    std::optional<std::string> getItemForIcon() const override { return id; }
    bool isApplicable(const VehicleVO& vehicle) const;
};

} // namespace brumvale
