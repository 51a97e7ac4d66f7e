/*
 * Drives a vehicle home and settles how several arrivals share the road. Each action takes a start
 * delay from a timer common to all arrivals and waits it out in onActionUpdate before the base
 * class moves the vehicle. checkMoveAllowed then decides piece by piece whether it may go on, must
 * wait or joins the queue before the garage. Finishing, being killed and destruction all give back
 * a start turn that is still held.
 */
#include "transport/actions/action_arrival_vehicle_animation.h"

#include "content/catalogue/library_item.h"
#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "foundation/sound/audio_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/help/tutorial_manager.h"
#include "transport/actions/action_vehicle_pathfinding.h"
#include "transport/actions/drive_effects.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

#include <cmath>

namespace brumvale {

namespace {

/// The engine's stop sound plays this many seconds before the trip is over.
constexpr double kStopSoundSecondsLeft = 2;

bool HelpArrowShown() {
    const auto* arrow = UserInterface::Instance().Find<TutorialArrow>();
    return arrow && arrow->Visible();
}

/// Shared by all arrivals of the process, sessions included.
struct ArrivalQueue : engine::System {
    // Grows by one interval for each arrival that joins the line and shrinks by one for each that
    // leaves it.
    double startQueueTimer = 0;
};

double& StartQueueTimerOf() {
    double& timer = engine::Scene::Get<ArrivalQueue>().startQueueTimer;
    // NaN or infinity would survive every later addition and subtraction, and an infinite delay
    // would never run down, so the timer starts again from zero.
    if (!std::isfinite(timer)) {
        timer = 0;
    }
    return timer;
}

} // namespace

ActionArrivalVehicleAnimation::ActionArrivalVehicleAnimation(
    TransportManager* transportManager, VehicleVOPtr vehicle, GameFieldObjectPtr garage,
    std::shared_ptr<ActionVehiclePathfinding> pathfinding, double speed)
    : ActionMoveVehicleAnimation(transportManager, std::move(vehicle), nullptr, true, false, speed),
      _garage(std::move(garage)), _pathfinding(std::move(pathfinding)) {
    // The reference changes the shared timer. Three arrivals made together from 0 get delays of 0,
    // 1 and 2 seconds and leave the timer at 3.
    double& queue = StartQueueTimerOf();
    _startTimer = queue;
    queue += kSecondsBetweenArrivals;
}

ActionArrivalVehicleAnimation::~ActionArrivalVehicleAnimation() {
    // One dropped before it could set off, with the queue of a drive that is cut short, gives back its turn.
    try {
        // An exception that escaped a destructor would end the program, so it is caught and
        // logged.
        LeaveStartQueue();
    } catch (const std::exception& error) {
        engine::LogError("An arrival could not give back its turn: {}", error.what());
    }
}

double ActionArrivalVehicleAnimation::StartQueueTimer() {
    return StartQueueTimerOf();
}

void ActionArrivalVehicleAnimation::LeaveStartQueue() {
    // The flag is lowered as it is read, so the several callers together give back one turn at
    // most. The timer is touched only while the scene still has the queue.
    if (std::exchange(_inStartQueue, false) && engine::Scene::Find<ArrivalQueue>()) {
        StartQueueTimerOf() -= kSecondsBetweenArrivals;
    }
}

void ActionArrivalVehicleAnimation::onActionStart() {
    // The path is taken here and not in the constructor, because the search runs before this
    // action and has its result only now.
    if (_pathfinding) {
        _path = _pathfinding->path();
        _pathfinding = nullptr;
    }
    StartDriving();
    if (!_path || _path->empty()) {
        OnPathNotFound();
        finishAction();
        return;
    }
    _vehicle->setState(VehicleVO::STATE_ANIMATING_RETURN);
    _vehicle->isWaitingForPath = false;
}

void ActionArrivalVehicleAnimation::onActionUpdate() {
    if (_inStartQueue) {
        // The vehicle moves in the same frame in which its delay runs out, and one with no delay
        // moves on its first update.
        if (_startTimer > 0) {
            _startTimer -= engine::Time().delta;
            if (_startTimer > 0) {
                return;
            }
        }
        LeaveStartQueue();
    }
    ActionMoveVehicleAnimation::onActionUpdate();
    // The base update may have ended the move or let go of the vehicle, and everything below needs
    // both.
    if (_movingFinished || !_vehicle) {
        return;
    }
    // A vehicle still on the road when its trip time is up hurries home. In the queue it drops
    // back to its default speed, and since _inGarageQueue is never lowered again, it does not
    // speed up a second time.
    if (!_speedupUsed && !_inGarageQueue && _vehicle->timeLeft() <= 0) {
        _speedupUsed = true;
        _vehicle->speed = HIGH_SPEED;
    }
    if (_inGarageQueue && _speedupUsed) {
        _speedupUsed = false;
        _vehicle->speed = _defaultSpeed;
    }
    if (!_soundPlayed && (_vehicle->timeLeft() <= kStopSoundSecondsLeft || _vehicle->speedupUsed())) {
        _soundPlayed = true;
        DriveEffects::PlayEngineStop(_vehicle->libraryItem()->carData->engine);
    }
}

// False holds the vehicle on its piece for now. Outside the queue it drives over pieces without
// booking them; once queued, it books the piece it stands on, and the arrivals behind it line up
// by those bookings.
bool ActionArrivalVehicleAnimation::checkMoveAllowed() {
    if (!_nextNode) {
        return true;
    }
    // A road or garage that went away during the drive ends the move at once.
    if (!NextRoadIsInPlace() || !GarageStillReachable()) {
        finishMove();
        return false;
    }
    const GameFieldObjectRoadDataPtr& current = _currNode->road;
    const GameFieldObjectRoadDataPtr& next = _nextNode->road;
    if (_inGarageQueue) {
        if (next->isContainVehicle()) {
            return false;
        }
        // In the queue a vehicle holds one piece at a time, so the old one is released as the next
        // is booked.
        LeaveRoad(_currNode);
        next->addVehicleOnRoad(_vehicle);
        return true;
    }
    if (next->isContainVehicle()) {
        // On a path A, B, C, D with D taken, C is the last free piece: the vehicle joins the queue
        // there and books C, so the next arrival joins at B. Anywhere else a taken piece only
        // makes it wait.
        if (_currNode != getLastNodeBeforeQueue()) {
            return false;
        }
        _inGarageQueue = true;
        current->addVehicleOnRoad(_vehicle);
        // Any help arrow on show, a tutorial step's or one that the player asked for, keeps its place.
        if (!HelpArrowShown() && !_speedupUsed) {
            AudioManager::PlayFaFa();
            TutorialManager::instance().showVehicleNearGarage(_garage);
        }
        return false;
    }
    // The last piece is booked before the vehicle enters it, so that the next arrival finds it
    // taken and queues.
    if (_nextNode == Node(_lastIdx)) {
        next->addVehicleOnRoad(_vehicle);
    }
    return true;
}

bool ActionArrivalVehicleAnimation::GarageStillReachable() const {
    // A ship comes home along its port's sea lane, which never joins the main road: the lane is its way in.
    if (_vehicle->garageType() == GarageType::PORT) {
        return _transportManager && _transportManager->getRoadNearGarage(_vehicle, _garage);
    }
    const auto* building = _garage ? _garage->buildingData().get() : nullptr;
    return building && building->nearestRoadConnectedToMain();
}

const PathVO* ActionArrivalVehicleAnimation::getLastNodeBeforeQueue() const {
    for (const PathVO* node = Node(_lastIdx); node; node = node->prev) {
        if (!node->road->isContainVehicle() && node->road->gameFieldObject()) {
            return node;
        }
    }
    engine::LogError("Что-то не так. Заняты все ноды!");
    // Null equals no current piece, so checkMoveAllowed just keeps the vehicle waiting.
    return nullptr;
}

void ActionArrivalVehicleAnimation::LeaveRoad(const PathVO* node) {
    // A booking held by another vehicle is left alone, so this may be called for pieces that were
    // never booked.
    if (node && _vehicle && node->road->vehicle() == _vehicle) {
        node->road->removeVehicleFromRoad(_vehicle);
    }
}

void ActionArrivalVehicleAnimation::onActionFinish() {
    const VehicleVOPtr vehicle = _vehicle;
    ActionMoveVehicleAnimation::onActionFinish();
    _movingFinished = true;
    LeaveStartQueue();
    // Both pieces are freed before the manager hears of the end, so a vehicle that has gone blocks
    // nobody.
    LeaveRoad(_currNode);
    LeaveRoad(_nextNode);
    if (!vehicle) {
        return;
    }
    vehicle->vehicleSprite()->setAlpha(1);
    if (_arrivedAtFinish) {
        onVehicleArrivedOnFinish();
    } else {
        OnVehicleArrivingInterrupted();
    }
}

void ActionArrivalVehicleAnimation::onVehicleArrivedOnFinish() {
    // This goes to the manager in the transport namespace, not to the _transportManager that the
    // action was given.
    transport::TransportManager::Instance().OnVehicleReturned(_vehicle);
}

void ActionArrivalVehicleAnimation::OnVehicleArrivingInterrupted() {
    transport::TransportManager::Instance().OnArrivingVehicleInterrupted(_vehicle);
}

// Only tells the player and the log; isWaitingForPath stays as it was.
void ActionArrivalVehicleAnimation::OnPathNotFound() {
    AudioManager::PlayFaFa();
    VantrelGUI::instance().openMessageWindow("", VantrelTexts::TXT_PATH_NOT_FOUND, "trucker", true);
    engine::LogInfo("Path not found. Vehicle waiting add new road");
}

// Unlike a finish, a kill reports neither an arrival nor an interruption.
void ActionArrivalVehicleAnimation::onActionKilled() {
    LeaveStartQueue();
    ActionMoveVehicleAnimation::onActionKilled();
    _garage = nullptr;
    _pathfinding = nullptr;
}

} // namespace brumvale
