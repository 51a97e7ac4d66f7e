#pragma once

#include "engine/core/handle.h"
#include "field/fwd.h"
#include "foundation/actions/action.h"
#include "transport/actions/drive_geometry.h"
#include "transport/actions/road_locks.h"
#include "transport/fwd.h"

#include <vector>

namespace brumvale {

/// A passing car's wander: it fades in on a random road, drives from piece to piece choosing each next one at
/// random for 20 to 39 steps, keeps its distance to the passing car ahead, creeps past pedestrians on
/// crosswalks, turns back once at a dead end, keeps to the one-way lanes of the main road, and fades out
/// again, back to the traffic's pool. The pieces that it stands on or drives to cannot be removed meanwhile.
class ActionNPCNoPathVehicleAnimation : public Action {
public:
    /// Seconds that a fade takes.
    static constexpr int FADE_DUR = 2;
    /// The least acceleration term, and the factor of the braking rate.
    static constexpr float ACCELERATION_LIMIT = 0.3f;
    /// The fewest and one past the most steps that a wander takes.
    static constexpr int kMinSteps = 20;
    static constexpr int kMaxSteps = 40;
    /// Steps left once it has joined the main road in its driving direction.
    static constexpr int kStepsOnMainRoad = 8;
    /// Fewer steps left than this start the fade-out.
    static constexpr int kFadeOutSteps = 3;
    /// Beyond this column no passing car may start.
    static constexpr int kMaxTargetX = 52;
    /// Above this distance, in world units, the car ahead does not count.
    static constexpr double kLeaderDistance = 130;
    /// The speed at which it creeps onto a crosswalk with pedestrians on it.
    static constexpr float kCrosswalkSpeed = 0.01f;

    ActionNPCNoPathVehicleAnimation(TransportManager* transportManager, VehicleVOPtr vehicle);

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override;
    /// A wander cut short ends as one that has run its course.
    void onActionCanceled() override { onActionFinish(); }
    void onActionKilled() override;

    const GameFieldObjectRoadDataPtr& currRoad() const { return _currRoad; }
    const GameFieldObjectRoadDataPtr& nextRoad() const { return _nextRoad; }
    int stepsTaken() const { return _idxRoad; }
    int stepsAllowed() const { return _maxIdxRoad; }
    int deadEnds() const { return _deadEndCounter; }
    float speed() const { return _speed; }

private:
    /// A random side neighbour other than `prev` that does not lead against a lane of the main road.
    GameFieldObjectRoadDataPtr GetNext(const GameFieldObjectRoadData& curr,
                                       const GameFieldObjectRoadData* prev);
    /// Hangs the picture on the step from `curr` to `next`, or on `curr` without one.
    void OnRoadDataChanged(const GameFieldObjectRoadDataPtr& curr, const GameFieldObjectRoadDataPtr& next);
    float GetSpeedLimit() const;
    void Accelerate(float target, double dt);
    /// Moves on to the next piece at the end of a step.
    void TakeNextStep();
    void StepFade(double dt);

    /// Null once the session that started the walk has ended.
    engine::Handle<TransportManager> _transportManager;
    VehicleVOPtr _vehicle;
    GameFieldObjectRoadDataPtr _currRoad;
    GameFieldObjectRoadDataPtr _nextRoad;
    drive_geometry::StepDistance _dist;
    float _progress = 0;
    float _speed = 1;
    float _fade = 0;
    int _idxRoad = 0;
    int _maxIdxRoad = 0;
    int _deadEndCounter = 0;
    bool _readyToFinish = false;
    std::vector<GameFieldObjectRoadDataPtr> _neighborRoads;
    RoadLocks _roadLocks;
};

} // namespace brumvale
