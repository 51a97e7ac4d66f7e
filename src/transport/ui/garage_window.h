#pragma once

#include "field/fwd.h"
#include "missions/fwd.h"
#include "transport/fwd.h"
#include "transport/ui/garage_window_free_slot.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/building_windows.h"
#include "windows/common/row_pool.h"
#include "windows/trips/trips_window_vehicle_item.h"

namespace brumvale {

/// A list of a garage's vehicles, each in the row of the trips window, with a row for each free place and the
/// garage's upgrade.
class GarageWindow : public WindowWithCloseButton, public IWindowFieldObjectUpgrade {
public:
    void Build() override;
    /// Empties it.
    void Initialize();
    void Initialize(const GameFieldObjectPtr& garage);
    /// Only these vehicles, without free places.
    void Initialize(const VehicleList& vehicles);
    /// 0 for a building that keeps no vehicles.
    static int GetGarageCapacity(const GameFieldObjectPtr& garage);

    void ScrollToVehicle(const VehicleVOPtr& vehicle);
    void ShowHelpArrowOnElement(const VehicleVOPtr& vehicle, MissionRequirement* requirement);
    std::vector<TripsWindowVehicleItem*> VehicleRows() const { return _vehicleItemsCache.Rows(); }

    GameFieldObjectPtr GetGameFieldObject() const override { return _garage.lock(); }
    void UpgradeClickHandler() override;
    void ShowHelpOnUpgradeButton(MissionRequirement* requirement, bool obligatory) override;
    void OnBuyVehicleClick();

private:
    void AddVehicles(const VehicleList& vehicles);
    void AddFreeSlots();
    int IndexOf(const VehicleVOPtr& vehicle) const;

    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<ButtonWithText> _upgradeButton;
    RowPool<TripsWindowVehicleItem> _vehicleItemsCache;
    RowPool<GarageWindowFreeSlot> _freeSlotsCache;
    std::weak_ptr<GameFieldObject> _garage;
    VehicleList _vehicles;
};

} // namespace brumvale
