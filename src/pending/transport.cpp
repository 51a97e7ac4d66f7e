// Trips, passing traffic and their windows are not built yet: a vehicle that is bought drives in to its
// garage and stays there.

#include "gameplay/controller/game_controller.h"
#include "pending/not_open_yet.h"
#include "transport/actions/action_use_vehicle.h"
#include "transport/facade/transport_manager.h"
#include "transport/garages/garage.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "windows/inventory/warehouse.h"
#include "windows/trips/trips_window_vehicle_item.h"

namespace brumvale {

// Coming home and the trips' reports are still to be written: a drive home that ends changes nothing yet.
void TransportManager::onVehicleReturned(VehicleVOPtr) {}
void TransportManager::OnArrivingVehicleInterrupted(VehicleVOPtr) {}
void TransportManager::CountOnField(const VehicleVOPtr& vehicle) {
    if (vehicle->garage) {
        vehicle->garage->setVehiclesOnField(vehicle->garage->vehiclesOnField() + 1);
    }
}
void transport::TransportManager::OnVehicleReturned(const VehicleVOPtr&) {}
void transport::TransportManager::OnArrivingVehicleInterrupted(const VehicleVOPtr&) {}
void transport::TransportManager::OnVehicleSend(const VehicleVOPtr&) {}
void GameController::onVehicleSend(const Vehicle&) {}
void TransportManager::onNPCVehicleReturned(const VehicleVOPtr&) {}
void TransportManager::CheckNextVehicleOnDuty() {}

void TransportManager::CreateTraffic() {}
void TransportManager::UpdateTraffic() {}
void TransportManager::OnTrafficRoadAdded(int, int) {}
void TransportManager::OnTrafficRoadRemoved(int, int) {}
void TransportManager::DismissGuestShips() {}

// While there is no special vehicle, no window offers a delivery.
void transport::TransportManager::GrantStartingVehicle() {}

ActionUseVehicle::ActionUseVehicle(VehicleVOPtr, bool) {}
void ActionUseVehicle::onActionStart() {
    finishAction();
}

void TripsWindowVehicleItem::Refresh() {}
void TripsWindowVehicleItem::FillProgressBar() {}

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

void UserInterface::ShowTripPopup(const VehicleVOPtr&, const GameFieldObjectPtr&) {}
void UserInterface::ShowGaragePopup(const GameFieldObjectPtr&, const VehicleVOPtr&, MissionRequirement*) {
    SayNotOpenYet();
}
void UserInterface::ShowCargoSelectPopup(const GameFieldObjectPtr&, const VehicleVOPtr&,
                                         engine::Delegate<const VehicleVOPtr&, const TripVOPtr&>) {}
void UserInterface::ShowTripsWindowOnVehicle(const VehicleVOPtr&, bool, MissionRequirement*) {}
void UserInterface::OpenNewVehicleWindow(const LibraryItemPtr&, bool, bool) {}

} // namespace brumvale
