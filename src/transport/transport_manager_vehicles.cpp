/*
 * Keeps the register of the player's vehicles: one list of them all, plus lists that sort them by
 * state. Adding a vehicle files it by the state it has at that moment, links it to its catalogue
 * item and its garage, and raises the item's counter; removing it undoes these steps. A bought
 * vehicle is set to the buying state, drives in, and on arrival moves to the free list and is put
 * away.
 */
#include "content/catalogue/library_item.h"
#include "field/object/game_field_object.h"
#include "foundation/actions/action.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/collections_utils.h"
#include "missions/manager/mission_manager.h"
#include "transport/facade/transport_manager.h"
#include "transport/garages/garage.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {

namespace {

// Both lists change together, so a vehicle is never left in neither. The reference must not point
// into the source list, because erasing would shift the element it names; the caller here passes
// its own copy.
void Move(const VehicleVOPtr& vehicle, VehicleList& from, VehicleList& to) {
    std::erase(from, vehicle);
    to.push_back(vehicle);
}

void CelebrateFirstOfItsKind(const LibraryItemPtr& item) {
    const MissionManager* missions = MissionManager::instance();
    // The counter already includes the new vehicle: the first of a kind gives 1 and opens the
    // window, a second gives 2 and does not.
    if (item->counter == 1 && missions && missions->tutorialComplete) {
        AudioManager::PlayGrandOpen();
        VantrelGUI::instance().openNewVehicleWindow(item, true, true);
    }
}

} // namespace

void TransportManager::addVehicle(const VehicleVOPtr& vehicle) {
    const LibraryItemPtr item = vehicle->libraryItem();
    _vehicles.push_back(vehicle);
    item->registerLink(vehicle.get());
    const int state = vehicle->state();
    if (state == VehicleVO::STATE_IDLE) {
        _freeVehicles.push_back(vehicle);
    } else if (VehicleVO::IsStoredOnDuty(state)) {
        _vehiclesOnDuty.push_back(vehicle);
        Announce(TransportsEvent::VEHICLE_GO_ON_DUTY, vehicle);
    } else if (state == VehicleVO::STATE_READY_TO_COLLECT_REWARD) {
        _vehiclesWithReward.push_back(vehicle);
    } else if (state == VehicleVO::STATE_BUYING) {
        _buyingVehicles.push_back(vehicle);
    } else {
        // Catches each state not named above, so no vehicle stays out of the state lists.
        _vehiclesWaitingForAction.push_back(vehicle);
        OnVehiclesWaitingForActionChanged();
    }
    if (Garage* garage = getGarageByType(vehicle->garageType())) {
        garage->addVehicle(vehicle);
    }
    ++item->counter;
}

// Takes the pointer by value: a reference into one of the lists would be lost as the vehicle is
// erased from them.
void TransportManager::removeVehicle(VehicleVOPtr vehicle) {
    // A vehicle that is not registered changes nothing, so a repeated call cannot lower the
    // counter twice.
    if (!CollectionsUtils::RemoveFirst(_vehicles, vehicle)) {
        return;
    }
    vehicle->libraryItem()->unregisterLink(vehicle.get());
    std::erase(_stuckShips, vehicle);
    RefreshArrivingGroundVehicles(vehicle, false);
    UncountOnField(vehicle);
    RemoveFromStateLists(vehicle);
    if (vehicle->garage) {
        vehicle->garage->removeVehicle(vehicle);
    }
    --vehicle->libraryItem()->counter;
    // Comes last, since the steps above still read the vehicle's item and garage.
    vehicle->kill();
}

void TransportManager::RemoveFromStateLists(const VehicleVOPtr& vehicle) {
    // Erasing from a list that lacks the vehicle does nothing, so its state need not be known
    // here.
    for (VehicleList* list : {&_freeVehicles, &_vehiclesWaitingForAction, &_vehiclesOnDuty,
                              &_vehiclesWithReward, &_buyingVehicles}) {
        std::erase(*list, vehicle);
    }
    OnVehiclesWaitingForActionChanged();
}

void TransportManager::PutAway(const VehicleVOPtr& vehicle) {
    RefreshArrivingGroundVehicles(vehicle, false);
    vehicle->LeaveRoad();
    const VehicleSpritePtr sprite = vehicle->vehicleSprite();
    sprite->removeStatePopUp();
    sprite->removeFromParent();
    // Only air vehicles stay in view, on their pad; for the others the work ends with the sprite
    // taken off the field.
    if (!GarageType::IsAirVehicle(vehicle->garageType())) {
        return;
    }
    if (const GameFieldObjectPtr pad = getGarageForVehicle(vehicle)) {
        vehicle->ReinitializeSprite();
        pad->AddAttachedVehicleSprite(sprite);
    }
}

void TransportManager::RefreshArrivingGroundVehicles(const VehicleVOPtr& vehicle, bool value) {
    if (value) {
        _arrivingGroundVehiclesIds.insert(vehicle);
    } else {
        _arrivingGroundVehiclesIds.erase(vehicle);
    }
}

void TransportManager::startBuyingAnimationActionForVehicle(VehicleVOPtr vehicle) {
    vehicle->isWaitingForPath = true;
    if (!getGarageByType(vehicle->garageType())) {
        engine::LogError("Vehicle does not belong to any garage");
    }
    // Set before the vehicle is registered, because addVehicle chooses the list by state.
    vehicle->setState(VehicleVO::STATE_BUYING);
    vehicle->ReinitializeSprite();
    RefreshArrivingGroundVehicles(vehicle, GarageType::IsGroundVehicle(vehicle->garageType()));
    if (!CollectionsUtils::Contains(_vehicles, vehicle)) {
        transport::TransportManager::Instance().AddVehicle(vehicle);
    }
    StartBuyingDrive(vehicle, getGarageForVehicle(vehicle));
}

void TransportManager::onBuyingVehicleArrivedFinish(VehicleVOPtr vehicle) {
    engine::LogInfo("Arrived finish");
    Move(vehicle, _buyingVehicles, _freeVehicles);
    vehicle->setState(VehicleVO::STATE_IDLE);
    PutAway(vehicle);
    CelebrateFirstOfItsKind(vehicle->libraryItem());
}

} // namespace brumvale
