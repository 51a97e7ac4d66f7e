/*
 * Drives one passing car over neighbouring road pieces without a searched path. The start picks a
 * road and a first neighbour, and after that each update moves the car along the step from
 * `_currRoad` to `_nextRoad` by `_progress`, which runs from 0 to 1. At 1 the next piece becomes
 * the current one and a new neighbour is drawn. `_roadLocks` holds both ends of the step, and each
 * way out releases them. The action ends only when `_readyToFinish` is set and no fade is running.
 */
#include "transport/traffic/action_npc_no_path_vehicle_animation.h"

#include "content/globals/game_constants.h"
#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <algorithm>

namespace brumvale {

namespace {

constexpr int kLane1X = GameConstants::MAIN_ROAD_1_CELL_X;
constexpr int kLane2X = GameConstants::MAIN_ROAD_2_CELL_X;

bool OnMainRoadLane(const GameFieldObject& piece) {
    return piece.isoX() == kLane1X || piece.isoX() == kLane2X;
}

/// A step onto `to` that runs along a lane of the main road in its driving direction (+1) or against it (-1);
/// 0 for any other step.
int LaneHeading(const GameFieldObject& from, const GameFieldObject& to) {
    // The heading depends on the lane as well as on the direction: the first lane runs towards
    // higher y, the second towards lower y. A step from y 10 to y 12 therefore gives 1 on
    // `kLane1X` and -1 on `kLane2X`. Steps across the lanes keep their y and count as 0.
    if (to.isoY() == from.isoY() || !OnMainRoadLane(to)) {
        return 0;
    }
    const bool towardsHigherY = to.isoY() > from.isoY();
    return (to.isoX() == kLane1X) == towardsHigherY ? 1 : -1;
}

} // namespace

ActionNPCNoPathVehicleAnimation::ActionNPCNoPathVehicleAnimation(TransportManager* transportManager,
                                                                 VehicleVOPtr vehicle)
    : _transportManager(transportManager), _vehicle(std::move(vehicle)) {
    if (_vehicle) {
        _vehicle->speed = 1.0;
    }
}

void ActionNPCNoPathVehicleAnimation::onActionStart() {
    // These checks run before the vehicle is linked to this action and before a piece is held, so
    // a refused start has no lock to undo.
    const GameFieldObjectPtr target = _transportManager ? _transportManager->FindNextNPCTarget() : nullptr;
    if (!_vehicle || !target || !target->roadData()) {
        finishAction();
        return;
    }
    // The sea lane of a port is made of road pieces too, but no car drives there.
    if (target->groundSprite() && !target->groundSprite()->visible()) {
        engine::LogWarning("NPC road not visible (sea road)");
        finishAction();
        return;
    }
    // The limit itself is still accepted: column 52 passes, column 53 is refused.
    if (target->isoX() > kMaxTargetX) {
        engine::LogWarning("Wrong npc target position found");
        finishAction();
        return;
    }
    // The vehicle and this action now own each other. Finishing and killing must both clear this
    // link, or neither object would be freed.
    _vehicle->activeAction = shared_from_this();
    _progress = 0;
    _currRoad = target->roadData();
    _nextRoad = GetNext(*_currRoad, nullptr);
    if (!_nextRoad) {
        finishAction();
        return;
    }
    OnRoadDataChanged(_currRoad, _nextRoad);
    _idxRoad = 0;
    _maxIdxRoad = engine::AmbientRandomRange(kMinSteps, kMaxSteps);
    _deadEndCounter = 0;
    _readyToFinish = false;
    _fade = 1;
    // The fade adds to the picture's current alpha, so it has to start from 0 for the full
    // fade-in.
    _vehicle->vehicleSprite()->setAlpha(0);
}

GameFieldObjectRoadDataPtr ActionNPCNoPathVehicleAnimation::GetNext(const GameFieldObjectRoadData& curr,
                                                                    const GameFieldObjectRoadData* prev) {
    const GameFieldObjectPtr from = curr.gameFieldObject();
    if (!from) {
        return nullptr;
    }
    _neighborRoads.clear();
    for (const int side : {Direction::NW, Direction::NE, Direction::SE, Direction::SW}) {
        // Leaving out `prev` keeps the car from turning round at an ordinary step; `TakeNextStep`
        // makes that choice itself at a dead end.
        if (GameFieldObjectRoadDataPtr road = curr.Neighbour(side); road && road.get() != prev) {
            _neighborRoads.push_back(std::move(road));
        }
    }
    // Candidates are drawn without putting them back, so each neighbour is tried at most once and
    // the loop ends. Null means a dead end, or that what remained would lead against a lane.
    while (!_neighborRoads.empty()) {
        const auto at = _neighborRoads.begin() + engine::AmbientRandomRange(0, std::ssize(_neighborRoads));
        GameFieldObjectRoadDataPtr candidate = std::move(*at);
        _neighborRoads.erase(at);
        const GameFieldObjectPtr to = candidate->gameFieldObject();
        if (to && LaneHeading(*from, *to) >= 0) {
            return candidate;
        }
    }
    return nullptr;
}

void ActionNPCNoPathVehicleAnimation::OnRoadDataChanged(const GameFieldObjectRoadDataPtr& curr,
                                                        const GameFieldObjectRoadDataPtr& next) {
    const VehicleSpritePtr& sprite = _vehicle->vehicleSprite();
    if (sprite->parent()) {
        sprite->removeFromParent();
    }
    _roadLocks.Hold(curr);
    // With a next piece the picture hangs on that piece rather than on the current one, and
    // `_dist` is the offset that `PlaceOnStep` works from. Without one, the distance is cleared
    // and the car stands on the current piece.
    GameFieldObjectRoadData* attachTo = curr.get();
    const GameFieldObjectPtr current = curr->gameFieldObject();
    const GameFieldObjectPtr following = next ? next->gameFieldObject() : nullptr;
    if (current && following) {
        _roadLocks.Hold(next);
        _dist = drive_geometry::FaceStep(*sprite, *current, *following);
        attachTo = next.get();
    } else {
        _dist = {};
        drive_geometry::StandStill(*sprite);
    }
    attachTo->addVehicleSpriteToFieldObject(sprite);
    sprite->OnAddedToRoad();
}

void ActionNPCNoPathVehicleAnimation::onActionUpdate() {
    if (!_vehicle) {
        return;
    }
    const double dt = engine::Time().delta;
    if (!_currRoad) {
        _readyToFinish = true;
    } else if (!_readyToFinish) {
        const float target = GetSpeedLimit();
        // The vehicle shows the limit at once, while `_speed`, which moves the car, approaches it
        // gradually.
        _vehicle->speed = target;
        Accelerate(target, dt);
        _progress += static_cast<float>(_speed * dt);
        if (_progress < 1) {
            if (_currRoad != _nextRoad) {
                drive_geometry::PlaceOnStep(*_vehicle->vehicleSprite(), _dist, _progress);
            }
        } else if (_idxRoad + 1 < _maxIdxRoad) {
            TakeNextStep();
        } else {
            _readyToFinish = true;
        }
    }
    StepFade(dt);
    // Both conditions are needed: a car at its end waits until it has faded out, and one that has
    // faded early drives on unseen until its steps are used up.
    if (_fade == 0 && _readyToFinish) {
        finishAction();
    }
}

void ActionNPCNoPathVehicleAnimation::Accelerate(float target, double dt) {
    const auto step = static_cast<float>(dt);
    // The rate grows with the square of the gap but has a floor. From 0.01 towards 1 it is about 3
    // * 0.98 = 2.94 per second; with a gap of 0.2, the square 0.04 gives way to 0.3, so 0.9 per
    // second. Braking is a steady 3 per second, and a speed at most 0.1 above the target snaps to
    // it.
    if (_speed < target) {
        _speed += 3 * step * std::max(ACCELERATION_LIMIT, (target - _speed) * (target - _speed));
    } else if (_speed > target + 0.1f) {
        _speed -= 10 * ACCELERATION_LIMIT * step;
    } else {
        _speed = target;
    }
}

void ActionNPCNoPathVehicleAnimation::TakeNextStep() {
    _progress = 0;
    // The piece left behind must be released before `_currRoad` is overwritten. `prev` still keeps
    // it at hand, both to exclude it from the draw and to turn back to it.
    _roadLocks.Release(_currRoad);
    ++_idxRoad;
    const GameFieldObjectRoadDataPtr prev = std::exchange(_currRoad, _nextRoad);
    _nextRoad = GetNext(*_currRoad, prev.get());
    const GameFieldObjectPtr current = _currRoad->gameFieldObject();
    if (_nextRoad) {
        OnRoadDataChanged(_currRoad, _nextRoad);
        const GameFieldObjectPtr next = _nextRoad->gameFieldObject();
        // A car that has joined the main road in its driving direction leaves the field soon.
        if (_maxIdxRoad - _idxRoad > kStepsOnMainRoad && current && next &&
            LaneHeading(*current, *next) > 0) {
            _idxRoad = _maxIdxRoad - kStepsOnMainRoad;
        }
    } else if (_deadEndCounter == 0 && current && !OnMainRoadLane(*current)) {
        _nextRoad = prev;
        OnRoadDataChanged(_currRoad, _nextRoad);
        _deadEndCounter = 1;
    } else {
        _readyToFinish = true;
        _fade = -1;
    }
    // With 20 steps allowed the fade-out begins at step 18, when 2 are left.
    if (_fade != -1 && _maxIdxRoad - _idxRoad < kFadeOutSteps) {
        _fade = -1;
    }
}

float ActionNPCNoPathVehicleAnimation::GetSpeedLimit() const {
    if (_nextRoad && _nextRoad->isCrosswalk() && _nextRoad->havePedestrian()) {
        return kCrosswalkSpeed;
    }
    // A negative result stands for no car ahead and gives full speed. Otherwise the car takes half
    // the leader's speed, so a leader at 1 gives 0.5 and a standing one gives 0.
    const double leader =
        _transportManager
            ? drive_geometry::LeaderSpeed(*_vehicle, _transportManager->npcVehiclesActive(), kLeaderDistance)
            : -1;
    return leader >= 0 ? static_cast<float>(leader / 2) : 1.0f;
}

void ActionNPCNoPathVehicleAnimation::StepFade(double dt) {
    if (_fade == 0) {
        return;
    }
    const VehicleSpritePtr& sprite = _vehicle->vehicleSprite();
    const double alpha = sprite->alpha() + dt * (1.0 / FADE_DUR) * _fade;
    if (_fade < 0 && alpha <= 0) {
        sprite->setAlpha(0);
        _fade = 0;
    } else if (_fade > 0 && alpha >= 1) {
        sprite->setAlpha(1);
        _fade = 0;
    } else {
        sprite->setAlpha(alpha);
    }
}

void ActionNPCNoPathVehicleAnimation::onActionFinish() {
    _roadLocks.ReleaseAll();
    if (!_vehicle) {
        return;
    }
    const VehicleVOPtr vehicle = _vehicle;
    // The link is cleared only if it still points here, so another action that holds the vehicle
    // is left alone.
    if (vehicle->activeAction.get() == this) {
        vehicle->activeAction = nullptr;
    }
    const VehicleSpritePtr& sprite = vehicle->vehicleSprite();
    sprite->removeFromParent();
    // The fade-out leaves the picture at 0; it is made opaque again before the vehicle goes back
    // for reuse.
    sprite->setAlpha(1);
    if (_transportManager) {
        _transportManager->onNPCVehicleReturned(vehicle);
    }
}

// Unlike a finish, this does not hand the vehicle back to the manager; it only releases the pieces
// and drops the references.
void ActionNPCNoPathVehicleAnimation::onActionKilled() {
    if (_vehicle && _vehicle->activeAction.get() == this) {
        _vehicle->activeAction = nullptr;
    }
    _roadLocks.ReleaseAll();
    _vehicle = nullptr;
    _currRoad = nullptr;
    _nextRoad = nullptr;
    _neighborRoads.clear();
}

} // namespace brumvale
