/*
 * Starts a loaded vehicle's trip and drives it out along a path that a separate pathfinding action
 * has already found. The start takes over that path, puts the vehicle on duty, stamps and reports
 * the trip, and then hands the driving to the base class. While the picture drives out the state
 * is STATE_ANIMATING_OUT, and the finish turns it back to STATE_ON_DUTY. `_left` tells a finish
 * after a real departure from one where the vehicle never moved.
 */
#include "transport/actions/action_departure_vehicle_animation.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "field/roads/road_data.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/time/time_manager.h"
#include "gameplay/controller/game_controller.h"
#include "transport/actions/action_vehicle_pathfinding.h"
#include "transport/actions/drive_effects.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {

namespace {

constexpr double kDepartureSpeed = 1;

} // namespace

// The base gets no path yet, because the search's result is read when the action starts.
ActionDepartureVehicleAnimation::ActionDepartureVehicleAnimation(
    TransportManager* transportManager, VehicleVOPtr vehicle,
    std::shared_ptr<ActionVehiclePathfinding> pathfinding)
    : ActionMoveVehicleAnimation(transportManager, std::move(vehicle), nullptr, false, true, kDepartureSpeed),
      _pathfinding(std::move(pathfinding)) {}

void ActionDepartureVehicleAnimation::onActionStart() {
    if (_pathfinding) {
        _path = _pathfinding->path();
        _pathfinding = nullptr;
    }
    // This test comes before the one on the state, so the player hears of a missing path while the
    // vehicle is still loaded and unsent.
    if (!_path || _path->empty()) {
        OnPathNotFound();
        finishAction();
        return;
    }
    if (_vehicle->state() != VehicleVO::STATE_LOADING) {
        finishAction();
        return;
    }
    _vehicle->setState(VehicleVO::STATE_ON_DUTY);
    // The state and the send time are set before the report, so onVehicleSend sees a vehicle
    // already on its trip.
    _vehicle->sendTime = Game::Facade::GetTimeManager()->UnixTime();
    if (GameController* game = GameController::instance()) {
        game->onVehicleSend(_vehicle);
    }
    // The report runs other code that may end this action or change the vehicle's state. In that
    // case `_left` is still false, and the finish leaves the vehicle alone.
    if (!isStarted() || _vehicle->state() != VehicleVO::STATE_ON_DUTY) {
        finishAction();
        return;
    }
    StartDriving();
    _left = true;
    _vehicle->isWaitingForPath = false;
    _vehicle->setState(VehicleVO::STATE_ANIMATING_OUT);
    _nearGarage = true;
    DriveEffects::PlayEngineStart(_vehicle->libraryItem()->carData->engine);
}

void ActionDepartureVehicleAnimation::onActionUpdate() {
    ActionMoveVehicleAnimation::onActionUpdate();
    if (!isStarted() || !_vehicle || !_currNode) {
        return;
    }
    if (_nearGarage) {
        // The first node has no predecessor. Once the vehicle has moved on to the second, `prev`
        // is the piece at the garage, which is then let go once.
        if (!_currNode->prev) {
            return;
        }
        ReleaseGarageRoad();
    }
    if (_vehicle->timeLeft() <
        VantrelGlobals::BOOST_MULTIPLIER_VEHICLES_TIME_LEFT * 0.5 * _vehicle->Duration()) {
        speedup();
    }
}

void ActionDepartureVehicleAnimation::ReleaseGarageRoad() {
    _nearGarage = false;
    const GameFieldObjectRoadDataPtr& road = _currNode->prev->road;
    // The piece may be assigned to another vehicle by now, so just this vehicle's own claim is
    // removed.
    if (road->vehicle() == _vehicle) {
        road->removeVehicleFromRoad(_vehicle);
    }
}

void ActionDepartureVehicleAnimation::OnPathNotFound() {
    AudioManager::PlayFaFa();
    VantrelGUI::instance().openMessageWindow("", VantrelTexts::TXT_PATH_NOT_FOUND, "trucker", true);
    engine::LogWarning("Path not found. Vehicle waiting add new road");
}

void ActionDepartureVehicleAnimation::onActionFinish() {
    const VehicleVOPtr vehicle = _vehicle;
    ActionMoveVehicleAnimation::onActionFinish();
    if (!vehicle || !_left) {
        // One without a path stays loaded and shown where it stands, and leaves when the roads change; one
        // that was not loaded keeps its place in the line of those waiting at the garage.
        return;
    }
    // Covers a drive that ends past its first piece before an update has released that piece.
    if (_nearGarage && _currNode && _currNode->prev) {
        ReleaseGarageRoad();
    }
    vehicle->setState(VehicleVO::STATE_ON_DUTY);
    vehicle->vehicleSprite()->removeFromParent();
}

void ActionDepartureVehicleAnimation::onActionKilled() {
    ActionMoveVehicleAnimation::onActionKilled();
    _pathfinding = nullptr;
}

} // namespace brumvale
