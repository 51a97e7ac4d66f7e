#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "missions/fwd.h"
#include "transport/fwd.h"
#include "ui/window/window_contracts.h"
#include "ui/window/window_tab.h"
#include "windows/trips/recycled_rows.h"
#include "windows/trips/trips_window_trip_item.h"

#include <optional>
#include <string>

namespace brumvale {

/// The trips that the player's vehicles can make, or those of one vehicle, or the one special trip that a
/// building asks for.
class TripsWindowPaneTrips : public WindowTabPane, public IRefreshable {
public:
    void Build();
    /// All trips not switched off, or those of the vehicle's kind.
    void Initialize(const VehicleVOPtr& filterVehicle);
    /// Only the trip that the recipe makes for the vehicle; none without a vehicle or for a disabled recipe.
    void Initialize(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& gameFieldObject,
                    const RecipeNewPtr& recipe, const std::optional<std::string>& dynamicType,
                    int dynamicCount);
    /// The cargo at hand of every row.
    void Refresh() override;
    void ScrollToTrip(const TripVOPtr& trip);
    void showHelpArrowOn(const TripVOPtr& trip, MissionRequirement* requirement);

    const std::vector<TripVOPtr>& Trips() const { return _filteredTrips; }
    std::vector<TripsWindowTripItem*> Rows() const { return _rows.ActiveRows(); }

    void OnSendClick(TripsWindowTripItem& row);

private:
    void Bind(TripsWindowTripItem& row, int index);
    void Created(TripsWindowTripItem& row);
    void OnScrollChanged() { _rows.Layout(); }
    int IndexOf(const TripVOPtr& trip) const;

    engine::Handle<engine::ScrollView> _listScrollRect;
    RecycledRows<TripsWindowTripItem> _rows;
    std::weak_ptr<VehicleVO> _filterVehicle;
    std::vector<TripVOPtr> _filteredTrips;
};

} // namespace brumvale
