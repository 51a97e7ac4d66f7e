#pragma once

#include "field/fwd.h"
#include "foundation/actions/action.h"
#include "transport/fwd.h"

namespace brumvale {

/// Asks for the path between two road pieces on behalf of a vehicle, and keeps it for the drive that follows
/// it in the same ComplexAction. It owns the vehicle while it waits, and lets go of it when it is killed.
class ActionVehiclePathfinding : public Action {
public:
    ActionVehiclePathfinding(TransportManager* transportManager, VehicleVOPtr vehicle,
                             GameFieldObjectPtr startRoad, GameFieldObjectPtr finishRoad, int maxPathLength,
                             bool fromFinish);

    void onActionStart() override;
    void onActionKilled() override;

    /// Null when none was found.
    const PathPtr& path() const { return _path; }

private:
    void OnPathFound(const PathPtr& path);

    TransportManager* _transportManager;
    VehicleVOPtr _vehicle;
    GameFieldObjectPtr _startRoad;
    GameFieldObjectPtr _finishRoad;
    int _maxPathLength;
    bool _fromFinish;
    PathPtr _path;
};

} // namespace brumvale
