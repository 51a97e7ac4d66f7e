/*
 * Keeps a guest standing with a collect bubble while a countdown runs in updates. At its end the
 * wait either finishes or, with automatic collecting on, asks the game to collect the guest.
 * Finishing and cancelling share one clean-up.
 */
#include "transport/actions/action_guest_vehicle_waiting.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "transport/actions/drive_effects.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

ActionGuestVehicleWaiting::ActionGuestVehicleWaiting(VehicleVOPtr vehicle) : _vehicle(std::move(vehicle)) {}

void ActionGuestVehicleWaiting::onActionStart() {
    if (!_vehicle) {
        finishAction();
        return;
    }
    if (_vehicle->activeAction && _vehicle->activeAction.get() != this) {
        engine::LogError("Incorrect vehicle activeAction onStart {}", _vehicle->ToString());
    }
    // ActionUseVehicle finds this wait through the vehicle's activeAction and its ready-for-reward
    // state, so both must be set for a tap to reach it.
    _vehicle->activeAction = shared_from_this();
    _vehicle->vehicleSprite()->setStatePopUp(StatePopUp::ICON_COLLECT, StatePopUp::BG_YELLOW, true);
    _vehicle->setState(VehicleVO::STATE_GUEST_READY_FOR_REWARD);
    Announce();
}

void ActionGuestVehicleWaiting::Announce() const {
    const LibraryItemPtr& item = _vehicle->libraryItem();
    if (!item || _vehicle->garageType() != GarageType::PORT) {
        AudioManager::PlayFaFa();
    } else {
        DriveEffects::PlayShipEngine(item->carData->engine);
    }
}

void ActionGuestVehicleWaiting::onActionUpdate() {
    // From 600, the first 599 updates return here and the 600th, which brings the count to 0, goes
    // on.
    if (--_delay >= 1) {
        return;
    }
    if (!VantrelGlobals::BOOST_GUESTS_AUTOMATIC_ENABLED) {
        // Updates go on after the countdown until something finishes the wait, so the flag keeps
        // the collection from being asked for again.
        finishAction();
    } else if (!std::exchange(_autoCollected, true)) {
        if (GameController* game = GameController::instance()) {
            game->collectGuestVehicle(_vehicle);
        }
    }
}

void ActionGuestVehicleWaiting::Leave() {
    // A start without a vehicle finishes at once and comes through here too.
    if (!_vehicle) {
        return;
    }
    if (_vehicle->activeAction && _vehicle->activeAction.get() != this) {
        engine::LogError("Incorrect vehicle activeAction onFinish {}", _vehicle->ToString());
    }
    if (const VehicleSpritePtr& sprite = _vehicle->vehicleSprite()) {
        sprite->removeStatePopUp();
    }
    _vehicle->activeAction = nullptr;
}

void ActionGuestVehicleWaiting::onActionKilled() {
    _vehicle = nullptr;
}

} // namespace brumvale
