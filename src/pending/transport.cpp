// Drives, trips, passing traffic and the vehicles' pictures are not built yet: a vehicle that is bought is in
// its garage at once, and stays there.

#include "gameplay/controller/game_controller.h"
#include "transport/actions/action_use_vehicle.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "windows/inventory/warehouse.h"

namespace brumvale {

void TransportManager::StartBuyingDrive(const VehicleVOPtr& vehicle, const GameFieldObjectPtr&) {
    vehicle->isWaitingForPath = false;
    onBuyingVehicleArrivedFinish(vehicle);
}

void TransportManager::startDepartureActionForVehicle(VehicleVOPtr) {}
void TransportManager::startArrivingActionForVehicle(VehicleVOPtr) {}
void TransportManager::ResumeFlights() {}
void TransportManager::CheckNextVehicleOnDuty() {}

void TransportManager::UpdateLights() {}
void TransportManager::CreateTraffic() {}
void TransportManager::UpdateTraffic() {}
void TransportManager::OnTrafficRoadAdded(int, int) {}
void TransportManager::OnTrafficRoadRemoved(int, int) {}
void TransportManager::DismissGuestShips() {}

// While there is no special vehicle, no window offers a delivery.
void transport::TransportManager::GrantStartingVehicle() {}

VehicleSpritePtr VehicleSprite::Create(const VehicleVOPtr& vehicle) {
    return std::make_shared<VehicleSprite>(vehicle, Direction::SW);
}
void VehicleSprite::setHighlighted(bool) {}
void VehicleSprite::OnAddedToRoad() {}
void VehicleSprite::kill() {
    removeFromParent();
}
void VehicleSprite::UpdateLights() {}
float VehicleSprite::ArrowOffsetX() const {
    return 0;
}
float VehicleSprite::ArrowOffsetY() const {
    return 0;
}
engine::Vec3 VehicleSprite::HelpArrowPosition() const {
    return {};
}
void VehicleSprite::removeStatePopUp() {}
void VehicleSprite::SetStatePopupVisible(bool) {}
void VehicleSprite::setStatePopUpProgress(double) {}
double VehicleSprite::getStatePopUpProgress() const {
    return 0;
}

ActionUseVehicle::ActionUseVehicle(VehicleVOPtr, bool) {}
void ActionUseVehicle::onActionStart() {
    finishAction();
}

bool CanSendGoods() {
    return false;
}
void GameController::OnCargoSelected(const Vehicle&, const TripVOPtr&) {}
void GameController::TrySendItemWithoutDialog(const TripVOPtr&, const Vehicle&, bool) {}
void GameController::FindGarageAndShowPopUp(const TripVOPtr&, bool, MissionRequirement*) {}
void GameController::collectGuestVehicle(const Vehicle&) {}
void GameController::TryCancelTripByCargoId(const std::optional<std::string>&) {}
void GameController::ShowVehiclesStatePopups(bool) {}
void GameController::OnVehiclesWaitingForActionChanged() {}
void GameController::handlerTripsChanged() {}
void GameController::PrepareCarForTheTrip(const GameFieldObjectPtr&, const Vehicle&) {}
bool GameController::vehicleSpeedUpForMoney(const Vehicle&) {
    return false;
}
bool GameController::vehicleSpeedUpForOil(const Vehicle&) {
    return false;
}

} // namespace brumvale
