#pragma once

#include "missions/fwd.h"
#include "transport/fwd.h"
#include "ui/window/window_tab.h"
#include "windows/trips/recycled_rows.h"
#include "windows/trips/trips_window_vehicle_item.h"

namespace brumvale {

/// The player's vehicles, with their states and the progress of their trips. A special vehicle is listed only
/// while it is out.
class TripsWindowPaneVehicles : public WindowTabPane {
public:
    void Build();
    void Initialize();
    /// Brings the timers of the rows in view up to date.
    void UpdateTimers();
    void ScrollToVehicle(const VehicleVOPtr& vehicle);
    void showHelpArrowOn(const VehicleVOPtr& vehicle, MissionRequirement* requirement, bool useReal);

    const VehicleList& Vehicles() const { return _filteredVehicles; }
    std::vector<TripsWindowVehicleItem*> Rows() const { return _rows.ActiveRows(); }

private:
    void Bind(TripsWindowVehicleItem& row, int index);
    void OnScrollChanged() { _rows.Layout(); }
    int IndexOf(const VehicleVOPtr& vehicle) const;

    engine::Handle<engine::ScrollView> _listScrollRect;
    RecycledRows<TripsWindowVehicleItem> _rows;
    VehicleList _filteredVehicles;
};

} // namespace brumvale
