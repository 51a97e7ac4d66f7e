/*
 * Fills a scrolling list with trips and sends the one whose button is pressed. Each Initialize
 * rebuilds _filteredTrips and then resets the rows to its size; Bind later reads that vector by
 * index, so the two must change together. A press travels from a row's SendClick signal to
 * OnSendClick, which passes the tutorial check and the oil check before the game controller gets
 * the trip. The filter vehicle is held weakly and locked afresh for each row that is bound.
 */
#include "windows/trips/trips_window_pane_trips.h"

#include "content/catalogue/library.h"
#include "content/catalogue/recipes.h"
#include "content/records/trip_vo.h"
#include "engine/core/log.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "windows/common/help_arrow.h"
#include "windows/trips/oil_check.h"
#include "windows/trips/trips_window_layout.h"

namespace brumvale {

void TripsWindowPaneTrips::Build() {
    _listScrollRect = MountTripsList(node());
    _rows.Attach(*_listScrollRect, kTripsListRowSize, {this, &TripsWindowPaneTrips::Bind},
                 {this, &TripsWindowPaneTrips::Created});
    _listScrollRect->Scrolled.Add({this, &TripsWindowPaneTrips::OnScrollChanged});
}

void TripsWindowPaneTrips::Initialize(const VehicleVOPtr& filterVehicle) {
    _filterVehicle = filterVehicle;
    _filteredTrips.clear();
    // A null kind means no filter, so every trip that is not disabled passes; with a vehicle, the
    // trip's vehicleId must equal the id of its library item.
    const LibraryItemPtr kind = filterVehicle ? filterVehicle->libraryItem() : nullptr;
    for (const TripVOPtr& trip : TransportManager::Current().availableTrips()) {
        if (!trip->disabled && (!kind || trip->vehicleId == kind->id)) {
            _filteredTrips.push_back(trip);
        }
    }
    _rows.Reset(static_cast<int>(_filteredTrips.size()));
}

void TripsWindowPaneTrips::Initialize(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& gameFieldObject,
                                      const RecipeNewPtr& recipe,
                                      const std::optional<std::string>& dynamicType, int dynamicCount) {
    // Both members are emptied before the test, so a null vehicle or a disabled recipe leaves an
    // empty list rather than the trips of an earlier call.
    _filteredTrips.clear();
    _filterVehicle.reset();
    if (vehicle && recipe && !recipe->Disabled()) {
        _filteredTrips.push_back(transport::TransportManager::Instance().GetTripRecipeAdapter(
            vehicle->libraryItem(), gameFieldObject, recipe, dynamicType, dynamicCount));
        _filterVehicle = vehicle;
    }
    _rows.Reset(static_cast<int>(_filteredTrips.size()));
}

void TripsWindowPaneTrips::Created(TripsWindowTripItem& row) {
    // Subscribed here and not in Bind, because a row bound again to another index would gain a
    // second handler and send twice.
    row.SendClick.Add({this, &TripsWindowPaneTrips::OnSendClick});
}

void TripsWindowPaneTrips::Bind(TripsWindowTripItem& row, int index) {
    row.node().SetName(_filteredTrips[index]->vehicleId + ":" + _filteredTrips[index]->cargoId);
    // The lock gives null when no filter is set or the vehicle is gone; the row then has no
    // vehicle of its own to send.
    row.Initialize(_filteredTrips[index], _filterVehicle.lock());
}

void TripsWindowPaneTrips::Refresh() {
    for (TripsWindowTripItem* row : Rows()) {
        row->Refresh();
    }
}

// Compares pointers, not contents: another object describing the same trip is not found and gives
// -1.
int TripsWindowPaneTrips::IndexOf(const TripVOPtr& trip) const {
    const auto found = std::ranges::find(_filteredTrips, trip);
    return found == _filteredTrips.end() ? -1 : static_cast<int>(found - _filteredTrips.begin());
}

void TripsWindowPaneTrips::ScrollToTrip(const TripVOPtr& trip) {
    _rows.ScrollTo(IndexOf(trip));
}

void TripsWindowPaneTrips::showHelpArrowOn(const TripVOPtr& trip, MissionRequirement* requirement) {
    // Scrolling comes first so that the trip's row is laid out when RowAt looks for it; a trip
    // outside the list yields no row and no arrow.
    ScrollToTrip(trip);
    TripsWindowTripItem* row = _rows.RowAt(IndexOf(trip));
    if (!row) {
        return;
    }
    const engine::Vec2 point =
        TutorialArrow::GetPosition(engine::Widget::Of(row->node()), RotationEnum::Right);
    // The point is turned into the content's own coordinates, so it is relative to what scrolls
    // and not to the window.
    HelpArrow().ShowOnScrollRect(
        requirement, *_listScrollRect, engine::Widget::Of(_listScrollRect->content()).ToLocal(point),
        TargetTypeEnum::TripItem, IsTutorialStep(requirement), RotationEnum::Right, std::weak_ptr(trip));
}

void TripsWindowPaneTrips::OnSendClick(TripsWindowTripItem& row) {
    const TripVOPtr trip = row.Trip();
    if (!trip) {
        return;
    }
    engine::LogInfo("TripsWindow: SendClick {} {}", trip->vehicleId, trip->cargoId);
    if (!TargetChecker::Instance().Check(trip, TargetTypeEnum::TripItem)) {
        UserInterface::Instance().ShowVignetteOnArrowObject();
        return;
    }
    AudioManager::PlayClick();
    // The retry may run much later, when the row may have been destroyed, so it holds a handle and
    // tests it. It goes through OnSendClick from the top, repeating the tutorial and oil checks.
    const engine::Handle<TripsWindowTripItem> again = row;
    const auto retry = [this, again] {
        if (again) {
            OnSendClick(*again);
        }
    };
    if (!HasOilOrOffersRefill(static_cast<int>(trip->fuel), 0, &row.CargoElement(), {this, retry})) {
        tutorial::TutorialManager::Instance().AbortCurrentTutorialEvents();
        return;
    }
    GameController::Current().TrySendItemWithoutDialog(trip, row.Vehicle(), false);
}

} // namespace brumvale
