// Sending a vehicle from its garage, letting it come home when its time is up, and collecting it.

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/records/trip_vo.h"
#include "content/rules/trips.h"
#include "content/texts/vantrel_texts.h"
#include "field/geometry/direction.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "fieldview/popups/state_pop_up.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/actions/action.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/collections_utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_manager.h"
#include "transport/facade/transport_manager.h"
#include "transport/garages/garage.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"
#include "windows/trips/trips_window_vehicle_item.h"

#include <utility>

namespace brumvale {

namespace {

using Globals = VantrelGlobals;

/// A speed-up in the first moments of a session is the one that the player left before, and needs no
/// showing.
constexpr double kSecondsBeforeFocusOnSpeedUp = 30;

// The reference must not be to an element of the list it leaves, since the erase would overwrite
// or destroy it before the push. The push happens even if that list did not hold the vehicle.
void Move(const VehicleVOPtr& vehicle, VehicleList& from, VehicleList& to) {
    std::erase(from, vehicle);
    to.push_back(vehicle);
}

void AbortObligatoryTutorial() {
    TutorialManager& tutorial = TutorialManager::instance();
    if (tutorial.isCurrTutorialObligatory()) {
        tutorial.abortCurrentTutorialEvents();
    }
}

} // namespace

// ---- sending

bool TransportManager::sendVehicle(const VehicleVOPtr& vehicle, const TripVOPtr& trip, bool interactive) {
    if (vehicle->state() != VehicleVO::STATE_IDLE) {
        engine::LogError("Invalid vehicle state");
    }
    // A null trip casts to null as well, so the case without a trip falls through to its own
    // branch further down. For a recipe the adapter names the building; otherwise the vehicle's
    // garage is looked up.
    const auto* recipeTrip = dynamic_cast<const TripRecipeAdapter*>(trip.get());
    const GameFieldObjectPtr garage =
        recipeTrip ? recipeTrip->GetGameFieldObject() : getGarageForVehicle(vehicle);
    if (!garage) {
        engine::LogError("Garage not found for vehicle {} ({})", vehicle->vehicleId(),
                         vehicle->libraryItem()->id);
        return false;
    }
    vehicle->ReinitializeSprite();
    // Air vehicles are attached to the garage itself and need no road; the search for a free piece
    // and a way out is for the rest.
    if (GarageType::IsAirVehicle(vehicle->garageType())) {
        garage->AddAttachedVehicleSprite(vehicle->vehicleSprite());
    } else {
        const GameFieldObjectPtr road = getRoadNearGarage(vehicle, garage);
        // Keeps a blocked piece apart from a missing one, as the player gets a different message
        // for each.
        const bool taken = road && road->roadData() && road->roadData()->isContainVehicle();
        if (!road || !road->roadData() || taken) {
            if (interactive) {
                ExplainNoRoad(garage, taken);
            }
            return false;
        }
        // Asked before parking, so that a vehicle without a way out does not occupy the piece by
        // the garage.
        if (!getFinishRoadOfDeparture(vehicle, garage)) {
            if (interactive) {
                ExplainNoWayOut(garage);
            }
            return false;
        }
        ParkOn(vehicle, road);
    }
    if (recipeTrip) {
        vehicle->SetTripWithRecipe(garage->objectId(), recipeTrip->Recipe ? recipeTrip->Recipe->Id : 0,
                                   recipeTrip->DynamicType, recipeTrip->DynamicCount);
    } else if (!trip) {
        // With no trip chosen yet, the vehicle is placed and waits for loading, and the controller
        // is not told of any fueling.
        setVehicleWaitingForAction(vehicle);
        vehicle->setState(VehicleVO::STATE_WAITING_FOR_LOADING);
        return true;
    } else {
        const int index = CollectionsUtils::IndexOf(vehicle->libraryItem()->carData->availableTrips, trip);
        if (index < 0) {
            engine::LogWarning("New vehicle deployment method");
        }
        vehicle->SetTripWithCargoIndex(0, index);
    }
    // The trip is set by now, so whatever reacts to the changed list can find it.
    setVehicleWaitingForAction(vehicle);
    vehicle->setState(VehicleVO::STATE_WAITING_FOR_FUELING);
    if (GameController* controller = GameController::instance()) {
        controller->onVehicleReadyForFueling(vehicle);
    }
    return true;
}

// The road must have roadData, which sendVehicle checks. Once the vehicle is recorded on the
// piece, a further send that needs this piece finds it taken.
void TransportManager::ParkOn(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& road) {
    GameFieldObjectRoadData& piece = *road->roadData();
    VehicleSprite& sprite = *vehicle->vehicleSprite();
    // Across the road, so that it can turn either way; along it where the road runs one way only.
    if (piece.nw || piece.se) {
        sprite.setDirection(Direction::NW);
    }
    // Tested second, so it wins where both conditions hold: with nw and sw set, the sprite ends up
    // facing SW. With none of the four set it keeps the direction it had.
    if (piece.ne || piece.sw) {
        sprite.setDirection(Direction::SW);
    }
    piece.addVehicleSpriteToFieldObject(vehicle->vehicleSprite());
    piece.addVehicleOnRoad(vehicle);
    sprite.OnAddedToRoad();
}

void TransportManager::ExplainNoRoad(const GameFieldObjectPtr& garage, bool taken) const {
    VantrelGUI& gui = VantrelGUI::instance();
    gui.killHelpArrow();
    AbortObligatoryTutorial();
    WindowsManager::Instance().CloseWindow();
    AudioManager::PlayFaFa();
    // The building may go while the message is still open, so the callback holds it weakly and
    // does nothing once it is gone.
    const std::weak_ptr<GameFieldObject> building = garage;
    engine::Callback onClose = [building, taken] {
        const GameFieldObjectPtr target = building.lock();
        if (!target) {
            return;
        }
        if (taken) {
            TutorialManager::instance().showVehicleNearGarage(target);
        } else {
            VantrelGUI::instance().showHelpArrowOnFieldObject(nullptr, target, false);
        }
    };
    gui.openMessageWindow(
        "", taken ? VantrelTexts::TXT_NO_ENOUGH_SPACE_NEAR_THE_GARAGE : VantrelTexts::TXT_PATH_NOT_FOUND,
        NPC::TRUCKER, true, std::move(onClose));
}

void TransportManager::ExplainNoWayOut(const GameFieldObjectPtr& garage) const {
    VantrelGUI& gui = VantrelGUI::instance();
    AbortObligatoryTutorial();
    AudioManager::PlayWrongAction();
    WindowsManager::Instance().CloseWindow();
    gui.openMessageWindow("", VantrelTexts::TXT_PATH_NOT_FOUND, NPC::TRUCKER, true);
    gui.showHelpArrowOnFieldObject(nullptr, garage, false);
    if (GameController* controller = GameController::instance()) {
        controller->viewPort().smoothTransitionCenterViewPortOn(garage->isoX(), garage->isoY());
    }
}

void TransportManager::setVehicleWaitingForAction(const VehicleVOPtr& vehicle) {
    Move(vehicle, _freeVehicles, _vehiclesWaitingForAction);
    OnVehiclesWaitingForActionChanged();
}

void TransportManager::setVehicleOnDuty(const VehicleVOPtr& vehicle) {
    // The change of the waiting list is reported while the vehicle is in neither list;
    // VEHICLE_GO_ON_DUTY follows once it is listed as on duty.
    std::erase(_vehiclesWaitingForAction, vehicle);
    OnVehiclesWaitingForActionChanged();
    _vehiclesOnDuty.push_back(vehicle);
    Announce(TransportsEvent::VEHICLE_GO_ON_DUTY, vehicle);
}

// ---- coming home

void TransportManager::CheckNextVehicleOnDuty() {
    if (_vehiclesOnDuty.empty()) {
        return;
    }
    // One vehicle is looked at per call, in turn. With three on duty the index goes 0, 1, 2 and
    // then back to 0; if the list shrinks from five to two while the index is 4, it also starts
    // again at 0.
    if (_idxObjects >= _vehiclesOnDuty.size()) {
        _idxObjects = 0;
    }
    // The list may change under the start of the drive.
    const VehicleVOPtr vehicle = _vehiclesOnDuty[_idxObjects++];
    if (MayStartHome(*vehicle)) {
        startArrivingActionForVehicle(vehicle);
        if (vehicle->speedupUsed() && engine::Time().real > kSecondsBeforeFocusOnSpeedUp) {
            UserInterface::Instance().FocusOnSpeedUpVehicle(vehicle);
        }
    }
    if (vehicle->vehiclesWindowItem) {
        vehicle->vehiclesWindowItem->FillProgressBar();
    }
}

bool TransportManager::MayStartHome(const VehicleVO& vehicle) const {
    const bool timeUp =
        vehicle.state() == VehicleVO::STATE_ON_DUTY && vehicle.timeLeft() <= rules::kTripDueSeconds;
    // A speed-up is enough by itself, whatever the state and the time left, but a running action
    // or a wait for a path still blocks the start.
    if (!(timeUp || vehicle.speedupUsed()) || vehicle.activeAction || vehicle.isWaitingForPath) {
        return false;
    }
    const Garage* garage = getGarageByType(vehicle.garageType());
    if (!garage) {
        return true;
    }
    switch (vehicle.garageType()) {
    case GarageType::HELIPAD:
        return true;
    case GarageType::PORT:
        // One ship lies at the port at a time.
        return garage->vehiclesOnField() == 0;
    case GarageType::AEROSTAT:
        // Its flight is its whole trip, and brings it home by itself.
        return false;
    default:
        // The remaining types share one limit, since the list of arriving vehicles is not kept per
        // garage. A vehicle that is refused is asked again on its next turn.
        return std::ssize(_arrivingGroundVehiclesIds) < MAX_ARRIVING_GROUND_VEHICLES;
    }
}

void TransportManager::CountOnField(const VehicleVOPtr& vehicle) {
    // The set makes a vehicle count once: a second insert reports false. One without a garage is
    // not entered, so UncountOnField later leaves the numbers alone.
    if (vehicle->garage && _countedOnField.insert(vehicle).second) {
        vehicle->garage->setVehiclesOnField(vehicle->garage->vehiclesOnField() + 1);
    }
}

void TransportManager::UncountOnField(const VehicleVOPtr& vehicle) {
    // The entry is dropped even if the garage is gone, and a vehicle that was not counted changes
    // nothing. That is why CancelTrip can call this at any stage of a trip.
    if (_countedOnField.erase(vehicle) != 0 && vehicle->garage) {
        vehicle->garage->setVehiclesOnField(vehicle->garage->vehiclesOnField() - 1);
    }
}

void TransportManager::onVehicleReturned(const VehicleVOPtr& vehicle) {
    // A vehicle that is not on duty is taken for one just bought, which has its own finish and
    // brings no reward.
    if (!CollectionsUtils::Contains(_vehiclesOnDuty, vehicle)) {
        onBuyingVehicleArrivedFinish(vehicle);
        return;
    }
    Move(vehicle, _vehiclesOnDuty, _vehiclesWithReward);
    vehicle->setState(VehicleVO::STATE_READY_TO_COLLECT_REWARD);
    vehicle->vehicleSprite()->setStatePopUp(StatePopUp::ICON_COMPLETE, StatePopUp::BG_YELLOW, true,
                                            vehicle->IsSpecial() ? vehicle->DynamicType.value_or("") : "");
    // From here a missing garage or road ends the method early: the vehicle is already listed with
    // its reward, but VEHICLE_RETURNED is not announced.
    const GameFieldObjectPtr garage = getGarageForVehicle(vehicle);
    if (!garage) {
        engine::LogError("can't find garage for vehicle {}", vehicle->vehicleId());
        return;
    }
    if (GarageType::IsAirVehicle(vehicle->garageType())) {
        garage->AddAttachedVehicleSprite(vehicle->vehicleSprite());
    } else {
        const GameFieldObjectPtr road = getRoadNearGarage(vehicle, garage);
        if (!road) {
            engine::LogError("no road near of garage");
            return;
        }
        if (!road->roadData()) {
            engine::LogError("Road near garage already killed");
            return;
        }
        GameFieldObjectRoadData& piece = *road->roadData();
        // Tested before the general case so that the log can tell this vehicle from another one on
        // the piece.
        if (piece.vehicle<VehicleVO>() == vehicle) {
            engine::LogError("Nearest road for this garage is busy by same vehicle");
        } else if (piece.isContainVehicle()) {
            engine::LogError("Nearest road for this garage is busy");
        }
        piece.addVehicleOnRoad(vehicle);
    }
    Announce(TransportsEvent::VEHICLE_RETURNED, vehicle);
}

void TransportManager::OnArrivingVehicleInterrupted(const VehicleVOPtr& vehicle) {
    // Undoes the start of the arrival. The vehicle is not taken off _vehiclesOnDuty here, so
    // CheckNextVehicleOnDuty can start it home again on a later turn.
    RefreshArrivingGroundVehicles(vehicle, false);
    UncountOnField(vehicle);
    vehicle->setState(VehicleVO::STATE_ON_DUTY);
}

// ---- collecting and cancelling

// The lists that it moves between may hold its last owner.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TransportManager::onRewardCollected(VehicleVOPtr vehicle) {
    Move(vehicle, _vehiclesWithReward, _freeVehicles);
    vehicle->setState(VehicleVO::STATE_IDLE);
    vehicle->vehicleSprite()->removeStatePopUp();
    RefreshArrivingGroundVehicles(vehicle, false);
    vehicle->LeaveRoad();
    // For a ship this frees the port, as MayStartHome lets the next one in at a count of 0. The
    // trip is cleared before the announcement, so listeners find an idle vehicle without one.
    UncountOnField(vehicle);
    vehicle->ClearTrip();
    Announce(TransportsEvent::REWARD_COLLECTED, vehicle);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as above
void TransportManager::CancelTrip(VehicleVOPtr vehicle) {
    // The whole drive ends, and at once: its search or movement cancelled alone would let the drive go on
    // without a path, and one left for the queue's next tick could still put the vehicle on duty.
    if (const ActionPtr drive = std::exchange(vehicle->drive, {}).lock()) {
        // The vehicle's link to the drive has been emptied before this, so code that runs during
        // the cancelling finds none there.
        drive->cancelAction();
        drive->cancelActionImpl();
    }
    // The copy keeps the action alive should its own cancelling clear activeAction.
    if (const ActionPtr action = vehicle->activeAction) {
        action->cancelAction();
    }
    vehicle->activeAction = nullptr;
    // Nothing is waiting for a path any more: a later road change must not send it off.
    vehicle->isWaitingForPath = false;
    // Must come before ClearTrip and STATE_IDLE, because what has to be given back is read from
    // the vehicle's state and main cargo.
    ReleaseReservations(*vehicle);
    // Only a vehicle that has been counted on the field, on its way home or back with its reward, leaves it.
    UncountOnField(vehicle);
    // Done before the push to _freeVehicles at the end, so that the vehicle does not stand in two
    // lists at once.
    RemoveFromStateLists(vehicle);
    PutAway(vehicle);
    vehicle->ClearTrip();
    vehicle->setState(VehicleVO::STATE_IDLE);
    _freeVehicles.push_back(vehicle);
}

void TransportManager::ReleaseReservations(VehicleVO& vehicle) const {
    GameController* controller = GameController::instance();
    if (!controller || vehicle.npc() || vehicle.guest()) {
        return;
    }
    if (vehicle.IsOilReserved) {
        controller->cancelReserve(Globals::RESOURCE_OIL, static_cast<std::uint32_t>(vehicle.Oil()));
        // Cleared so that a second call does not give the same oil back twice. Cargo has no such
        // flag here and goes by the state, which CancelTrip changes afterwards.
        vehicle.IsOilReserved = false;
    }
    // A vehicle that is loading has its cargo set aside until it leaves.
    if (vehicle.state() == VehicleVO::STATE_LOADING && vehicle.MainCargo()) {
        controller->cancelReserve(vehicle.MainCargo()->item, vehicle.MainCargo()->cnt);
    }
}

} // namespace brumvale
