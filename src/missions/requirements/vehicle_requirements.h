#pragma once

#include "missions/requirements/item_requirement.h"
#include "missions/requirements/vehicle_requirement.h"

namespace brumvale {

/// Asks for vehicles of one kind bought.
class MissionRequirementBuyVehicle : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::BuyVehicle;
    static constexpr StaticId TYPE_BUY_VEHICLE_BY_ID = "buyVehicleById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks that the player owns vehicles of one kind, however they came.
class MissionRequirementHaveVehicle : public MissionRequirementBuyVehicle {
public:
    static constexpr RequirementKind Kind = RequirementKind::HaveVehicle;
    static constexpr StaticId TYPE_HAVE_VEHICLE_BY_ID = "haveVehicleById";

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Counts them again; true when the count changed.
    bool update();
};

/// Asks the player to send vehicles of one kind on trips.
class MissionRequirementSendVehicle : public AbstractMissionRequirementForVehicle {
public:
    static constexpr RequirementKind Kind = RequirementKind::SendVehicle;
    static constexpr StaticId TYPE_SEND_VEHICLE_BY_ID = "sendVehicleById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks for trips carrying one cargo sped up, for money or for oil.
class MissionRequirementSpeedUpTrip : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::SpeedUpTrip;
    static constexpr StaticId TYPE_SPEEDUP_TRIP_BY_ID = "speedUpTripById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

} // namespace brumvale
