#pragma once

#include "content/rules/requirement_types.h"
#include "missions/requirements/item_requirement.h"
#include "missions/requirements/vehicle_requirement.h"

#include <optional>
#include <vector>

namespace brumvale {

/// Asks for vehicles of one kind bought. Its help opens the shop on them.
class MissionRequirementBuyVehicle : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::BuyVehicle;
    static constexpr StaticId TYPE_BUY_VEHICLE_BY_ID = requirement_types::kBuyVehicleById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    bool canShowHelp() const override { return true; }
    void showHelp() override;

private:
    bool _shopOpenedByHelp = false;
};

/// Asks that the player owns vehicles of one kind, however they came; guests and passing cars do not count.
class MissionRequirementHaveVehicle : public MissionRequirementBuyVehicle {
public:
    static constexpr RequirementKind Kind = RequirementKind::HaveVehicle;
    static constexpr StaticId TYPE_HAVE_VEHICLE_BY_ID = requirement_types::kHaveVehicleById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    void onMissionStarted() override;
    /// Counts them again; true when the count changed.
    bool update();
};

/// Asks the player to send vehicles of one kind on trips. Its help walks a vehicle through its states, and
/// outside the tutorial sends a trip that the player can load at once.
class MissionRequirementSendVehicle : public AbstractMissionRequirementForVehicle {
public:
    static constexpr RequirementKind Kind = RequirementKind::SendVehicle;
    static constexpr StaticId TYPE_SEND_VEHICLE_BY_ID = requirement_types::kSendVehicleById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    bool canShowHelp() const override { return true; }
    void showHelp() override;

    // The player's vehicles of this kind; each gives the first in its list, or null.
    VehicleVOPtr GetBuyingVehicleById(const std::string& vehicleId) const;
    VehicleVOPtr getFuelingOrLoadingVehicleById(const std::string& vehicleId) const;
    VehicleVOPtr GetLoadingVehicleById(const std::string& vehicleId) const;
    VehicleVOPtr getFreeVehicleById(const std::string& vehicleId) const;
    VehicleVOPtr getVehicleById(const std::string& vehicleId) const;
    std::vector<VehicleVOPtr> getVehiclesById(const std::string& vehicleId) const;
    /// The first enabled trip of this kind of vehicle whose cargo the player holds enough of.
    TripVOPtr GetTripForVehicle(const std::string& vehicleId) const;

    /// A tutorial step that shows neither its completion nor its icon lets the trip take a second.
    void VehicleStateChangeHandler(const VehicleVOPtr& vehicle);

private:
    void HelpWithVehiclesOnField(const std::string& vehicleId);
};

/// Asks for trips carrying one cargo sped up, for money or for oil.
class MissionRequirementSpeedUpTrip : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::SpeedUpTrip;
    static constexpr StaticId TYPE_SPEEDUP_TRIP_BY_ID = requirement_types::kSpeedUpTripById;

    std::optional<RequirementKind> kind() const override { return Kind; }
};

} // namespace brumvale
