#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "field/fwd.h"
#include "foundation/core/singleton.h"
#include "transport/fwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumvale::transport {

/// The entry to transport for the rest of the game; it outlives sessions. It passes a vehicle's life on to
/// the manager of the player's field, and adds the special vehicles, which deliver items to buildings.
class TransportManager : public Singleton<TransportManager> {
public:
    void Initialize();
    void AfterLibraryLoaded() {}
    void OnGameInitialized();
    /// Forgets the session's vehicles, trips and listeners.
    void Kill();
    void UpdateLights();

    void AddVehicle(const VehicleVOPtr& vehicle);
    void RemoveVehicle(VehicleVOPtr vehicle);

    bool IsAnyActiveTrips() const;
    /// The vehicle whose trip ends next, or null.
    VehicleVOPtr GetNearestTrip() const;
    /// Makes the vehicle idle and tells the server.
    void CancelTrip(VehicleVOPtr vehicle);
    void OnVehicleReturned(const VehicleVOPtr& vehicle);
    void OnArrivingVehicleInterrupted(const VehicleVOPtr& vehicle);
    void OnVehicleSend(const VehicleVOPtr& vehicle);

    void OnVehicleStateChanged(const VehicleVOPtr& vehicle, int oldState, int newState);
    engine::Signal<const VehicleVOPtr&> VehicleStateChanged;

    // Special vehicles. Whatever gives one gives null when there is none.
    bool IsSpecialTransportExists() const { return !_specialVehicles.empty(); }
    bool IsSpecialTransportAvailable() const { return GetFreeSpecialVehicle() != nullptr; }
    VehicleVOPtr GetFreeSpecialVehicle() const;
    VehicleVOPtr GetAnySpecialVehicle() const;
    VehicleVOPtr GetSpecialTransportForBuilding(const GameFieldObjectPtr& object) const;
    bool IsSpecialTransportUsedForBuilding(const GameFieldObjectPtr& object) const;
    bool IsSpecialItemOnWay(const GameFieldObjectPtr& object, std::string_view itemId) const;
    /// The same arguments give the same trip for the whole session.
    TripRecipeAdapterPtr GetTripRecipeAdapter(const LibraryItemPtr& vehicleItem,
                                              const GameFieldObjectPtr& object, const RecipeNewPtr& recipe,
                                              const std::optional<std::string>& dynamicType,
                                              int dynamicCount);

private:
    void GrantStartingVehicle();

    VehicleList _specialVehicles;
    std::vector<TripRecipeAdapterPtr> _recipeTrips;
};

} // namespace brumvale::transport
