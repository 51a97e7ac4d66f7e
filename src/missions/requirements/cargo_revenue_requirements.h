#pragma once

#include "content/rules/requirement_types.h"
#include "missions/requirements/mission_requirement.h"
#include "transport/fwd.h"

#include <optional>
#include <string>

namespace brumvale {

class IWindow;

/// Asks for goods delivered on the player's own trips, counted when the reward of the trip is collected. It
/// carries the trip tutorial: its help follows a vehicle from the garage through fuelling, loading, the
/// trip and the way home, and shows itself again at each step of the vehicle.
class MissionRequirementCollectRevenue : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectRevenue;
    static constexpr StaticId TYPE_COLLECT_REVENUE_BY_ID = requirement_types::kCollectRevenueById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Throws for a cargo that the catalogue lacks.
    MissionRequirement& parseFromXML(const pugi::xml_node& node) override;
    std::optional<std::string> getItemForIcon() const override { return id; }
    bool canShowHelp() const override { return true; }
    void showHelp() override;

    /// What is still to be sent once the vehicles that carry the cargo now are home; never below 0.
    int getCountNeedToSend() const;
    void VehicleStateChangeHandler(const VehicleVOPtr& vehicle);
    void HandlerWindowShowFinish(IWindow* window);

    /// The catalogue id of the cargo that counts.
    std::optional<std::string> id;

private:
    /// Returns whether a vehicle that carries the cargo, or could, gave the help something to show.
    bool HelpWithVehicleCarrying(const std::string& cargoId);
    void HelpWithVehicleOnDuty(const VehicleVOPtr& vehicle);
    void HelpWithAnyVehicle(const std::string& cargoId);
    void HelpToBuyVehicle(const std::string& cargoId);
    void WaitForVehicle();
};

/// Asks for what guests bring when the player collects their bonus: the amounts, not the guests.
class MissionRequirementCollectRevenueGuest : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectRevenueGuest;
    static constexpr StaticId TYPE_COLLECT_REVENUE_GUEST_BY_ID = requirement_types::kCollectRevenueGuestById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Throws for a bonus that the catalogue lacks.
    MissionRequirement& parseFromXML(const pugi::xml_node& node) override;
    std::optional<std::string> getItemForIcon() const override { return id; }

    /// The catalogue id of the bonus that counts.
    std::optional<std::string> id;
};

} // namespace brumvale
