#pragma once

#include "missions/requirements/mission_requirement.h"

#include <optional>
#include <string>

namespace brumvale {

/// Asks for goods delivered on the player's own trips.
class MissionRequirementCollectRevenue : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectRevenue;
    static constexpr StaticId TYPE_COLLECT_REVENUE_BY_ID = "collectRevenueById";

    std::optional<RequirementKind> kind() const override { return Kind; }

    /// The catalogue id of the cargo that counts.
    std::optional<std::string> id;
};

/// Asks for what guests bring when the player collects their bonus.
class MissionRequirementCollectRevenueGuest : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectRevenueGuest;
    static constexpr StaticId TYPE_COLLECT_REVENUE_GUEST_BY_ID = "collectRevenueGuestById";

    std::optional<RequirementKind> kind() const override { return Kind; }

    /// The catalogue id of the bonus that counts.
    std::optional<std::string> id;
};

} // namespace brumvale
