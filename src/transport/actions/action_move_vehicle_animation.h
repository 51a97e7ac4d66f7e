#pragma once

#include "foundation/actions/action.h"
#include "transport/actions/road_locks.h"
#include "transport/fwd.h"
#include "transport/roads/path_vo.h"

namespace brumvale {

/// Drives a vehicle's picture from road piece to road piece along a found path, at a speed in pieces a second
/// that keeps its distance to the car ahead, stops for pedestrians and may fade in and out. The picture
/// always hangs under the piece that it drives to, so that it is drawn in that piece's place in the field's
/// depth. The pieces under it cannot be removed while it drives; one moved or removed ahead of it ends the
/// drive there.
class ActionMoveVehicleAnimation : public Action {
public:
    /// The speed of a sped-up vehicle.
    static constexpr int HIGH_SPEED = 12;
    /// A fade takes about as long as driving this many pieces, and a fade-out starts this many before the
    /// end.
    static constexpr int FADE_DURATION = 2;
    /// Above this distance, in world units, the car ahead does not count.
    static constexpr double kLeaderDistance = 130;
    /// The speed at which it creeps onto a crosswalk with pedestrians on it.
    static constexpr double kCrosswalkSpeed = 0.01;

    /// A null vehicle throws.
    ActionMoveVehicleAnimation(TransportManager* transportManager, VehicleVOPtr vehicle, PathPtr path,
                               bool fadeIn, bool fadeOut, double speed);

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    void onActionKilled() override;

    /// Drives at HIGH_SPEED from now on.
    void speedup();
    /// +1 fades in from nothing, anything else fades out from full.
    void fade(int multiplier);
    void vehicleNodeChanged(const PathVO* currNode, const PathVO* nextNode);
    /// Sets the vehicle's target speed.
    void checkSpeedLimit();

    const VehicleVOPtr& vehicle() const { return _vehicle; }
    const PathPtr& path() const { return _path; }
    const PathVO* currNode() const { return _currNode; }
    const PathVO* nextNode() const { return _nextNode; }
    int currNodeIdx() const { return _currNodeIdx; }
    double progress() const { return _progress; }
    bool speedupUsed() const { return _speedupUsed; }
    bool arrivedAtFinish() const { return _arrivedAtFinish; }
    bool movingFinished() const { return _movingFinished; }
    bool fadeStarted() const { return _fadeStarted; }

    /// The current speed.
    double speed = 0;
    /// The least acceleration term, and the rate of braking.
    float accelerationLimit = kAccelerationLimit;

protected:
    static constexpr float kAccelerationLimit = 0.3f;

    /// Whether it may drive onto the next piece; a refusal holds it where it is.
    virtual bool checkMoveAllowed();
    /// Ends the driving; unless it has arrived, it fades out where it is.
    virtual void finishMove();
    virtual void TryToFinish();

    /// Sets up the drive along `_path`; nothing moves without one.
    void StartDriving();
    /// The base's test: the next piece still lies where it was found.
    bool NextRoadIsInPlace() const;
    const PathVO* Node(int index) const;

    TransportManager* _transportManager;
    VehicleVOPtr _vehicle;
    PathPtr _path;
    const PathVO* _currNode = nullptr;
    const PathVO* _nextNode = nullptr;
    int _currNodeIdx = 0;
    double _progress = 0;
    bool _speedupUsed = false;
    double _defaultSpeed;
    bool _fadeStarted = false;
    double _fadeAlpha = 0;
    int _fadeMultiplier = 0;
    bool _fadeIn;
    bool _fadeOut;
    int _lastIdx = 0;
    double _distX = 0;
    double _distY = 0;
    bool _arrivedAtFinish = false;
    bool _movingFinished = false;
    /// The pieces that it is on or about to enter.
    RoadLocks _roadLocks;

private:
    void Accelerate(double target, double dt);
    void Advance(double dt);
    void PlaceSprite();
    void StepFade(double dt);
};

} // namespace brumvale
