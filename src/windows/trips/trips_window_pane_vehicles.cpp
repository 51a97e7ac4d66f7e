/*
 * Lists the player's vehicles in a scrolling list and places help arrows on their rows. Initialize
 * takes a snapshot of the vehicles into _filteredVehicles and resets the rows to its size, and
 * Bind reads that snapshot by index. A vehicle whose state changes later keeps its place until
 * Initialize runs again, while UpdateTimers redraws just the active rows.
 */
#include "windows/trips/trips_window_pane_vehicles.h"

#include "missions/help/tutorial_arrow.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "windows/common/help_arrow.h"
#include "windows/trips/trips_window_layout.h"

namespace brumvale {

void TripsWindowPaneVehicles::Build() {
    _listScrollRect = MountTripsList(node());
    _rows.Attach(*_listScrollRect, kTripsListRowSize, {this, &TripsWindowPaneVehicles::Bind});
    _listScrollRect->Scrolled.Add({this, &TripsWindowPaneVehicles::OnScrollChanged});
}

void TripsWindowPaneVehicles::Initialize() {
    _filteredVehicles.clear();
    for (const VehicleVOPtr& vehicle : TransportManager::Current().vehicles()) {
        // An idle special vehicle is dropped; an idle ordinary one stays, and so does a special
        // one in any other state.
        if (!(vehicle->IsSpecial() && vehicle->state() == VehicleVO::STATE_IDLE)) {
            _filteredVehicles.push_back(vehicle);
        }
    }
    _rows.Reset(static_cast<int>(_filteredVehicles.size()));
}

void TripsWindowPaneVehicles::Bind(TripsWindowVehicleItem& row, int index) {
    row.node().SetName("Vehicle" + std::to_string(_filteredVehicles[index]->vehicleId()));
    // No garage is given here, so the row's Send button passes a null garage on.
    row.Initialize(_filteredVehicles[index], nullptr);
}

void TripsWindowPaneVehicles::UpdateTimers() {
    for (TripsWindowVehicleItem* row : Rows()) {
        row->Refresh();
    }
}

int TripsWindowPaneVehicles::IndexOf(const VehicleVOPtr& vehicle) const {
    const auto found = std::ranges::find(_filteredVehicles, vehicle);
    return found == _filteredVehicles.end() ? -1 : static_cast<int>(found - _filteredVehicles.begin());
}

void TripsWindowPaneVehicles::ScrollToVehicle(const VehicleVOPtr& vehicle) {
    _rows.ScrollTo(IndexOf(vehicle));
}

void TripsWindowPaneVehicles::showHelpArrowOn(const VehicleVOPtr& vehicle, MissionRequirement* requirement,
                                              bool useReal) {
    ScrollToVehicle(vehicle);
    TripsWindowVehicleItem* row = _rows.RowAt(IndexOf(vehicle));
    // Null when the vehicle has no row or its state offers nothing to point at, such as a reward
    // ready to collect.
    engine::Node* element = row ? row->GetButtonForHelp(useReal) : nullptr;
    if (!element) {
        return;
    }
    const int state = vehicle->state();
    const bool out = state == VehicleVO::STATE_ON_DUTY || state == VehicleVO::STATE_ANIMATING_OUT;
    // useReal matters only while the vehicle is out: on duty with useReal false gives
    // SpeedupForOilButton, whereas an idle vehicle gives Vehicle either way. The row's speed-up
    // handlers check against these same two button targets.
    const TargetTypeEnum target = !out      ? TargetTypeEnum::Vehicle
                                  : useReal ? TargetTypeEnum::SpeedupForMoneyButton
                                            : TargetTypeEnum::SpeedupForOilButton;
    const engine::Vec2 point = TutorialArrow::GetPosition(engine::Widget::Of(*element), RotationEnum::Right);
    HelpArrow().ShowOnScrollRect(requirement, *_listScrollRect,
                                 engine::Widget::Of(_listScrollRect->content()).ToLocal(point), target,
                                 IsTutorialStep(requirement), RotationEnum::Right, std::weak_ptr(vehicle));
}

} // namespace brumvale
