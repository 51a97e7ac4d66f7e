#pragma once

#include "transport/actions/action_move_vehicle_animation.h"

namespace brumvale {

class ActionVehiclePathfinding;

/// A loaded vehicle leaving its garage for the main road, fading out near the end. This is when its trip
/// starts: the send time is set and the trip reported. Without a path it stays loaded where it stands, to
/// leave as soon as a road is laid.
class ActionDepartureVehicleAnimation : public ActionMoveVehicleAnimation {
public:
    ActionDepartureVehicleAnimation(TransportManager* transportManager, VehicleVOPtr vehicle,
                                    std::shared_ptr<ActionVehiclePathfinding> pathfinding);

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    void onActionKilled() override;

protected:
    virtual void OnPathNotFound();

private:
    void ReleaseGarageRoad();

    bool _nearGarage = false;
    /// It has set off; until then its finish changes nothing.
    bool _left = false;
    std::shared_ptr<ActionVehiclePathfinding> _pathfinding;
};

} // namespace brumvale
