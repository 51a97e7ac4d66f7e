#pragma once

#include "field/fwd.h"
#include "transport/actions/action_move_vehicle_animation.h"

namespace brumvale {

class ActionVehiclePathfinding;

/// A vehicle coming home from its trip along the path that the search before it found. Only one vehicle
/// stands on the road before a garage: the others queue behind it piece by piece. Arrivals set off one second
/// apart, so that a burst of them comes home as a line and not as a heap.
class ActionArrivalVehicleAnimation : public ActionMoveVehicleAnimation {
public:
    /// At most this many seconds apart.
    static constexpr double kSecondsBetweenArrivals = 1;

    ActionArrivalVehicleAnimation(TransportManager* transportManager, VehicleVOPtr vehicle,
                                  GameFieldObjectPtr garage,
                                  std::shared_ptr<ActionVehiclePathfinding> pathfinding, double speed);
    ~ActionArrivalVehicleAnimation() override;

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    void onActionKilled() override;

    /// The delay that the next arrival will get.
    static double StartQueueTimer();
    double startTimer() const { return _startTimer; }
    bool inGarageQueue() const { return _inGarageQueue; }

protected:
    bool checkMoveAllowed() override;

    virtual void OnPathNotFound();
    virtual void onVehicleArrivedOnFinish();
    virtual void OnVehicleArrivingInterrupted();

    /// Walking back from the end, the first piece that is free and still on the field.
    const PathVO* getLastNodeBeforeQueue() const;

    GameFieldObjectPtr _garage;

private:
    /// The garage still has the road in front of it by which the vehicle comes in.
    bool GarageStillReachable() const;
    /// Gives back its place in the line of arrivals, once.
    void LeaveStartQueue();
    /// Releases the booking of the piece if it is this vehicle's.
    void LeaveRoad(const PathVO* node);

    bool _inGarageQueue = false;
    bool _soundPlayed = false;
    double _startTimer = 0;
    bool _inStartQueue = true;
    std::shared_ptr<ActionVehiclePathfinding> _pathfinding;
};

} // namespace brumvale
