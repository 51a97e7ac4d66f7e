/*
 * Moves a vehicle's picture along a linked list of path nodes, one step from `_currNode` to
 * `_nextNode` at a time. An update first handles arrival and the start of a fade-out, then sets
 * the target speed, accelerates towards it and advances, and last steps the fade and tests for the
 * end. `_vehicle->speed` is the target, while the action's own `speed` is the current value.
 * Driving and fading end separately: `_movingFinished` stops the movement, and the action finishes
 * when no fade is left running.
 */
#include "transport/actions/action_move_vehicle_animation.h"

#include "engine/scene/clock.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "transport/actions/drive_geometry.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brumvale {

ActionMoveVehicleAnimation::ActionMoveVehicleAnimation(TransportManager* transportManager,
                                                       VehicleVOPtr vehicle, PathPtr path, bool fadeIn,
                                                       bool fadeOut, double speed)
    : _transportManager(transportManager), _vehicle(std::move(vehicle)), _path(std::move(path)),
      _defaultSpeed(speed), _fadeIn(fadeIn), _fadeOut(fadeOut) {
    if (!_vehicle) {
        engine::LogError("Автомобиль не задан");
        throw std::invalid_argument("A drive needs a vehicle");
    }
    _vehicle->speed = speed;
}

// The pointer leads into the vector that `_path` holds, so that vector must stay alive and
// unchanged during the drive. An index out of range gives null.
const PathVO* ActionMoveVehicleAnimation::Node(int index) const {
    return _path && index >= 0 && index < std::ssize(*_path) ? &(*_path)[index] : nullptr;
}

void ActionMoveVehicleAnimation::onActionStart() {
    StartDriving();
}

void ActionMoveVehicleAnimation::StartDriving() {
    if (!_vehicle) {
        return;
    }
    // A vehicle has one owner at a time, so a drive does not start while another action still
    // holds it.
    if (const ActionPtr owner = _vehicle->activeAction) {
        engine::LogError("Vehicle already has an activeAction {}", static_cast<const void*>(owner.get()));
        return;
    }
    _vehicle->activeAction = shared_from_this();
    if (!_path || _path->empty()) {
        engine::LogWarning("ActionMoveVehicleAnimation Путь не задан или пуст.");
        return;
    }
    _fadeStarted = false;
    _speedupUsed = false;
    _fadeAlpha = 0;
    _fadeMultiplier = 0;
    _currNodeIdx = 0;
    _progress = 0;
    _distX = 0;
    _distY = 0;
    _currNode = Node(0);
    _nextNode = _currNode->next;
    vehicleNodeChanged(_currNode, _nextNode);
    _lastIdx = static_cast<int>(_path->size()) - 1;
    if (_fadeIn) {
        fade(1);
    }
}

// Locks both ends of the step, turns the picture towards the next piece and hangs it there.
// Without a next piece it stands still under the current one.
void ActionMoveVehicleAnimation::vehicleNodeChanged(const PathVO* currNode, const PathVO* nextNode) {
    const VehicleSpritePtr& sprite = _vehicle->vehicleSprite();
    if (nextNode && sprite->parent()) {
        sprite->removeFromParent();
    }
    _roadLocks.Hold(currNode->road);
    GameFieldObjectRoadData* attachTo = currNode->road.get();
    const GameFieldObject* current = currNode->road->gameFieldObject().get();
    const GameFieldObject* next = nextNode ? nextNode->road->gameFieldObject().get() : nullptr;
    if (nextNode && current && next) {
        _roadLocks.Hold(nextNode->road);
        const drive_geometry::StepDistance step = drive_geometry::FaceStep(*sprite, *current, *next);
        _distX = step.x;
        _distY = step.y;
        attachTo = nextNode->road.get();
    } else {
        drive_geometry::StandStill(*sprite);
    }
    attachTo->addVehicleSpriteToFieldObject(sprite);
    sprite->OnAddedToRoad();
}

void ActionMoveVehicleAnimation::onActionUpdate() {
    if (!_path || !_vehicle) {
        return;
    }
    // The flag is set before finishMove, which uses it to tell an arrival from a drive cut short.
    // An override may end the action there, hence the test that follows.
    if (!_nextNode && !_arrivedAtFinish) {
        _arrivedAtFinish = true;
        if (!_movingFinished) {
            finishMove();
        }
        if (!isStarted()) {
            return;
        }
    }
    const VehicleSpritePtr& sprite = _vehicle->vehicleSprite();
    // On a path of 6 pieces `_lastIdx` is 5, so the fade-out starts at index 3. The alpha test
    // keeps a fade-out that has reached 0 from starting again.
    if (_fadeOut && !_fadeStarted && _lastIdx - _currNodeIdx <= FADE_DURATION && sprite->alpha() > 0) {
        fade(-1);
    }
    const double dt = engine::Time().delta;
    if (!_movingFinished) {
        if (!_speedupUsed && _vehicle->speedupUsed()) {
            speedup();
        }
        checkSpeedLimit();
        Accelerate(_vehicle->speed, dt);
        Advance(dt);
    }
    StepFade(dt);
    TryToFinish();
}

// The gain grows with the square of the gap but has a floor, so the target is reached. From 0
// towards 1 it starts at 3 a second and ends near 0.9, with the limit at 0.3. Braking takes off 3
// a second, and an excess of up to 0.1 snaps to the target.
void ActionMoveVehicleAnimation::Accelerate(double target, double dt) {
    if (speed < target) {
        // A vehicle that is fading in appears already at full speed.
        if (_fadeStarted && _fadeMultiplier > 0) {
            speed = target;
        } else {
            speed += 3 * dt * std::max<double>(accelerationLimit, (target - speed) * (target - speed));
        }
    } else if (speed > target + 0.1) {
        speed -= 10 * dt * accelerationLimit;
    } else {
        speed = target;
    }
}

void ActionMoveVehicleAnimation::Advance(double dt) {
    if (!_currNode) {
        return;
    }
    const bool braking = !_fadeOut && _nextNode && _nextNode == Node(_lastIdx) && _progress > 0.5;
    if (braking) {
        // Over the second half of the last step `u` runs from 0 to 1 and the rate falls from
        // `speed` to 0.1. At speed 1 and progress 0.75, `u` is 0.5 and the rate 0.325. The
        // remaining 0.1 lets the step reach its end.
        const double u = 2 * (_progress - 0.5);
        _progress += (speed + (speed - 0.1) * u * (u - 2)) * dt;
    } else {
        _progress += speed * dt;
    }
    if (_progress >= 1) {
        // Whatever goes beyond 1 is dropped, so one update crosses at most one piece.
        _progress = 0;
        // The next piece was locked when this step began, so the vehicle still holds a lock after
        // this release.
        _roadLocks.Release(_currNode->road);
        _currNode = _nextNode;
        ++_currNodeIdx;
        _nextNode = _currNode ? _currNode->next : nullptr;
        if (!_currNode) {
            return;
        }
        if (checkMoveAllowed()) {
            vehicleNodeChanged(_currNode, _nextNode);
        } else {
            _roadLocks.Hold(_currNode->road);
            // Equal nodes mark a vehicle that is held: its picture is not moved, and as
            // `_nextNode` is not null this does not count as arrival. If the driving has not
            // ended, the check is repeated when the progress next reaches 1.
            _nextNode = _currNode;
        }
    } else if (_nextNode != _currNode) {
        PlaceSprite();
    }
}

void ActionMoveVehicleAnimation::PlaceSprite() {
    drive_geometry::PlaceOnStep(*_vehicle->vehicleSprite(), {_distX, _distY}, _progress);
}

void ActionMoveVehicleAnimation::StepFade(double dt) {
    if (!_fadeStarted) {
        return;
    }
    if (_fadeMultiplier == 0) {
        _fadeStarted = false;
        return;
    }
    // The fade follows the target speed: at 1 the alpha changes by 0.5 a second and takes 2
    // seconds, at HIGH_SPEED a sixth of a second.
    _fadeAlpha += _vehicle->speed * dt / FADE_DURATION * _fadeMultiplier;
    if (_fadeAlpha <= 0 || _fadeAlpha >= 1) {
        _fadeAlpha = _fadeMultiplier > 0 ? 1 : 0;
        _fadeStarted = false;
        _fadeMultiplier = 0;
    }
    const VehicleSpritePtr& sprite = _vehicle->vehicleSprite();
    sprite->setAlpha(_fadeAlpha);
    if (_fadeAlpha == 0) {
        sprite->removeFromParent();
    }
}

void ActionMoveVehicleAnimation::fade(int multiplier) {
    _fadeStarted = true;
    _fadeMultiplier = multiplier > 0 ? 1 : -1;
    _fadeAlpha = multiplier > 0 ? 0 : 1;
    _vehicle->vehicleSprite()->setAlpha(_fadeAlpha);
}

void ActionMoveVehicleAnimation::speedup() {
    _speedupUsed = true;
    _vehicle->speed = HIGH_SPEED;
}

// Runs in each update that drives, overwriting the target, so a speed-up lasts through its flag.
// Pedestrians come before the car ahead; behind a car at speed 0.8 the target is 0.4, and with
// none, given as -1, it is 1.
void ActionMoveVehicleAnimation::checkSpeedLimit() {
    if (_speedupUsed) {
        _vehicle->speed = HIGH_SPEED;
        return;
    }
    const double leaderSpeed =
        _transportManager
            ? drive_geometry::LeaderSpeed(*_vehicle, _transportManager->npcVehiclesActive(), kLeaderDistance)
            : -1;
    const GameFieldObjectRoadData* next = _nextNode ? _nextNode->road.get() : nullptr;
    if (next && next->isCrosswalk() && next->havePedestrian()) {
        _vehicle->speed = kCrosswalkSpeed;
    } else {
        _vehicle->speed = leaderSpeed >= 0 ? leaderSpeed / 2 : 1.0;
    }
}

bool ActionMoveVehicleAnimation::NextRoadIsInPlace() const {
    if (!_nextNode) {
        return true;
    }
    const GameFieldObjectPtr piece = _nextNode->road->gameFieldObject();
    // The node keeps the coordinates from the search, so a piece that was moved since no longer
    // matches them.
    return piece && piece->isoX() == _nextNode->x && piece->isoY() == _nextNode->y;
}

bool ActionMoveVehicleAnimation::checkMoveAllowed() {
    if (NextRoadIsInPlace()) {
        return true;
    }
    finishMove();
    return false;
}

// After an arrival no new fade is started, so the action can finish in the same update unless a
// fade is already running.
void ActionMoveVehicleAnimation::finishMove() {
    _movingFinished = true;
    if (!_arrivedAtFinish) {
        fade(-1);
    }
}

void ActionMoveVehicleAnimation::TryToFinish() {
    if (_movingFinished && !_fadeStarted) {
        finishAction();
    }
}

void ActionMoveVehicleAnimation::onActionFinish() {
    if (!_vehicle) {
        return;
    }
    if (_vehicle->activeAction && _vehicle->activeAction.get() != this) {
        engine::LogError("VEHICLE: {}Incorrect vehicle activeAction onFinish this {} old {}",
                         _vehicle->vehicleId(), static_cast<const void*>(this),
                         static_cast<const void*>(_vehicle->activeAction.get()));
    }
    _vehicle->activeAction = nullptr;
    _roadLocks.ReleaseAll();
}

void ActionMoveVehicleAnimation::onActionKilled() {
    // If another action has taken the vehicle by now, its ownership is left in place.
    if (_vehicle && _vehicle->activeAction.get() == this) {
        _vehicle->activeAction = nullptr;
    }
    _roadLocks.ReleaseAll();
    _vehicle = nullptr;
    _path = nullptr;
    // The node pointers lead into the path, so they are dropped together with it.
    _currNode = nullptr;
    _nextNode = nullptr;
}

} // namespace brumvale
