#pragma once

#include "field/fwd.h"
#include "transport/garages/garage_building.h"

#include <deque>
#include <optional>
#include <string>

namespace brumvale {

/// The player's vehicles and finished buildings of one GarageType. Each vehicle is either parked in one of
/// the buildings or queued for the next one that is linked.
class Garage : public engine::Tracked {
public:
    explicit Garage(int garageType) : _garageType(garageType) {}
    /// The PlayerSelf::GarageFactory.
    static std::shared_ptr<Garage> Create(int garageType) { return std::make_shared<Garage>(garageType); }

    int garageType() const { return _garageType; }
    int Capacity() const { return _capacity; }
    void SetCapacity(int capacity) { _capacity = capacity; }
    /// May be negative.
    int FreeSpace() const { return _capacity - VehiclesCount(); }
    /// The building that the player can build next for this type; none when the catalogue has none.
    std::optional<std::string> libraryItemId() const;

    /// In the order in which they were added.
    const VehicleList& vehicles() const { return _vehicles; }
    int VehiclesCount() const { return static_cast<int>(_vehicles.size()); }
    void addVehicle(const VehicleVOPtr& vehicle);
    /// The place that it frees is not filled from the queue.
    void removeVehicle(VehicleVOPtr vehicle);
    /// Those that are on their way home or wait there with a reward.
    int vehiclesOnField() const { return _vehiclesOnField; }
    void setVehiclesOnField(int count);

    /// In the order in which they were linked.
    const GameFieldObjects& buildingFieldObjects() const { return _buildingFieldObjects; }
    /// How many vehicles the building holds.
    static int PlacesIn(const GameFieldObject& building);
    /// Queued vehicles move into it.
    void AddBuilding(const GameFieldObjectPtr& building);
    /// Its vehicles join the queue, even if another building has room.
    void RemoveBuilding(GameFieldObjectPtr building);
    /// The buildings stay in link order, on which the parking depends: this changes nothing.
    void sortBuildingsById() {}
    static int sortByObjectId(const GameFieldObject& a, const GameFieldObject& b);

    /// Each of these may find none.
    GarageBuilding* GetGarageBuildingWithFreeSpace() const;
    GarageBuilding* GetGarageBuilding(const GameFieldObject& gameFieldObject) const;
    GameFieldObjectPtr GetGameFieldObjectById(std::uint32_t id) const;
    GameFieldObjectPtr getLastAddedBuilding() const;

private:
    void GarageBuildingOnVehiclesStateChanged(GarageBuilding& record);

    int _garageType;
    int _capacity = 0;
    int _vehiclesOnField = 0;
    VehicleList _vehicles;
    GameFieldObjects _buildingFieldObjects;
    /// One for each of the buildings, at the same index.
    std::vector<std::unique_ptr<GarageBuilding>> _garageBuildings;
    std::deque<VehicleVOPtr> _unassignedVehicles;
};

} // namespace brumvale
