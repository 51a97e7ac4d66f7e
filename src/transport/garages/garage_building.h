#pragma once

#include "engine/core/signal.h"
#include "transport/fwd.h"

#include <cstdint>

namespace brumvale {

/// The vehicles that are parked in one garage building.
class GarageBuilding : public engine::Tracked {
public:
    GarageBuilding(std::uint32_t id, int capacity) : _id(id), _capacity(capacity) {}

    /// The building's object id.
    std::uint32_t Id() const { return _id; }
    int Capacity() const { return _capacity; }
    const VehicleList& Vehicles() const { return _vehicles; }
    int FreeSpace() const { return _capacity - static_cast<int>(_vehicles.size()); }
    int VehiclesOnDutyCount() const;

    /// Throws when the vehicle is parked in a building already.
    void AddVehicle(const VehicleVOPtr& vehicle);
    /// Throws when it is not parked in this one.
    void RemoveVehicle(VehicleVOPtr vehicle);

    /// A vehicle has come, gone or changed its state.
    engine::Signal<GarageBuilding&> VehiclesStateChanged;

private:
    void VehicleOnStateChanged() { OnVehiclesStateChanged(); }
    void OnVehiclesStateChanged();

    std::uint32_t _id;
    int _capacity;
    VehicleList _vehicles;
};

} // namespace brumvale
