#pragma once

#include "field/fwd.h"
#include "transport/actions/action_move_vehicle_animation.h"

namespace brumvale {

/// A drive between two road pieces that searches its own path first; without one it ends at once.
class ActionMoveVehicleAnimationTwoPoints : public ActionMoveVehicleAnimation {
public:
    static constexpr int kMaxPathLength = 30;

    ActionMoveVehicleAnimationTwoPoints(TransportManager* transportManager, VehicleVOPtr vehicle,
                                        GameFieldObjectPtr startRoad, GameFieldObjectPtr finishRoad,
                                        bool fadeIn, bool fadeOut, double speed, bool fromFinish);

    void onActionStart() override;
    void onActionKilled() override;

private:
    void onPathFound(const PathPtr& path);

    GameFieldObjectPtr _checkPointA;
    GameFieldObjectPtr _checkPointB;
    bool _fromFinish;
};

} // namespace brumvale
