/*
 * Keeps the building's vehicle list and each vehicle's garageBuilding pointer in step, and turns
 * every arrival, departure and state change of a parked vehicle into one signal that carries the
 * building.
 */
#include "transport/garages/garage_building.h"

#include "foundation/util/collections_utils.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

int GarageBuilding::VehiclesOnDutyCount() const {
    return static_cast<int>(std::ranges::count_if(_vehicles, &VehicleVO::IsOnDuty));
}

void GarageBuilding::AddVehicle(const VehicleVOPtr& vehicle) {
    // Tested before anything changes, so a throw leaves vehicle and building as they were. Room is
    // not tested here: Garage looks at FreeSpace before it calls.
    if (vehicle->garageBuilding) {
        throw std::logic_error("Vehicle already assigned to another garageBuilding");
    }
    _vehicles.push_back(vehicle);
    vehicle->garageBuilding = this;
    vehicle->StateChanged.Add({this, &GarageBuilding::VehicleOnStateChanged});
    OnVehiclesStateChanged();
}

void GarageBuilding::RemoveVehicle(VehicleVOPtr vehicle) {
    if (vehicle->garageBuilding.get() != this) {
        throw std::logic_error("Vehicle not assigned to that garageBuilding");
    }
    CollectionsUtils::RemoveFirst(_vehicles, vehicle);
    vehicle->garageBuilding = nullptr;
    // Without this, the vehicle's later state changes would still be signalled for a building that
    // it has left.
    vehicle->StateChanged.RemoveAllOf(this);
    OnVehiclesStateChanged();
}

void GarageBuilding::OnVehiclesStateChanged() {
    engine::LogInfo("<color=cyan>GarageBuilding: </color> Vehicle state changed for garage {}", _id);
    VehiclesStateChanged.Emit(*this);
}

} // namespace brumvale
