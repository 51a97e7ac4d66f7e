#pragma once

#include "transport/actions/action_arrival_vehicle_animation.h"

namespace brumvale {

/// A vehicle just bought, driving in fast over the last pieces before its garage and fading out there, with
/// the camera gliding along. Whatever happens on the way, it ends in the garage.
class ActionBuyingVehicleAnimation : public ActionArrivalVehicleAnimation {
public:
    static constexpr double kSpeed = 3;

    ActionBuyingVehicleAnimation(TransportManager* transportManager, VehicleVOPtr vehicle,
                                 GameFieldObjectPtr garage,
                                 std::shared_ptr<ActionVehiclePathfinding> pathfinding);

    void onActionStart() override;

protected:
    void finishMove() override;
    void OnPathNotFound() override;
    void onVehicleArrivedOnFinish() override;
    void OnVehicleArrivingInterrupted() override;
};

} // namespace brumvale
