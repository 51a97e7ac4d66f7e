/*
 * Shows vehicles as rows of one scrolling list, followed by a row for each free place when a
 * garage is given. Build has to run first, as it makes the widgets and row pools that the
 * Initialize calls fill; each of those starts by emptying the window. The garage is held weakly,
 * so whoever uses it locks it and copes with null, which is also its value when only a list of
 * vehicles is shown. The order of _vehicles is the order of the rows, and scrolling and help
 * arrows find a row by that index.
 */
#include "transport/ui/garage_window.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/catalogue/modifier_data.h"
#include "content/texts/vantrel_texts.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/tutorial/tutorial_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"
#include "windows/trips/trips_window_layout.h"

namespace brumvale {
void GarageWindow::Build() {
    using namespace kit;
    const Element list = ScrollColumn(kTripsListRowSize.x, kTripsListHeight).Into(_scrollRect);
    const Element upgrade = Button({}, Tone::Info, {this, &GarageWindow::UpgradeClickHandler})
                                .Named("UpgradeButton")
                                .Into(_upgradeButton);
    Mount(Dialog({}, Column(list, upgrade.AlignSelf(Align::Center))));
    // Both pools put their rows into the same scroll content, so vehicles and free places form one
    // column.
    _vehicleItemsCache.Attach(node(), _scrollRect->content());
    _freeSlotsCache.Attach(node(), _scrollRect->content());
}

void GarageWindow::Initialize() {
    // The vehicles of the last filling still point at their rows. They must let go before the pool
    // takes the rows back, and before _vehicles, the only list of them here, is cleared.
    for (const VehicleVOPtr& vehicle : _vehicles) {
        vehicle->vehiclesWindowItem = nullptr;
    }
    _vehicleItemsCache.Clear();
    _freeSlotsCache.Clear();
    _vehicles.clear();
    _garage.reset();
    SetTitle(VantrelTexts::TXT_VEHICLES_TITLE);
    _upgradeButton->SetTitle(VantrelTexts::TXT_UPGRADE_BTN);
    _upgradeButton->node().SetActive(false);
}

// The garage must not be null. It is stored before the rows are made, because AddVehicles hands it
// to each row, and the free places come last, because they are counted from the vehicles already
// listed.
void GarageWindow::Initialize(const GameFieldObjectPtr& garage) {
    Initialize();
    _garage = garage;
    SetTitle(garage->libraryItem()->title);
    // The button appears only if the catalogue has a next item for this garage.
    _upgradeButton->node().SetActive(Library::instance().NextLibraryItem(garage->libraryItem()) != nullptr);
    AddVehicles(TransportManager::Current().getVehiclesInGarage(garage));
    AddFreeSlots();
    _scrollRect->SetPosition(0);
}

void GarageWindow::Initialize(const VehicleList& vehicles) {
    Initialize();
    AddVehicles(vehicles);
    _scrollRect->SetPosition(0);
}

void GarageWindow::AddVehicles(const VehicleList& vehicles) {
    for (const VehicleVOPtr& vehicle : vehicles) {
        // Stored in step with the appended row, so that an index in _vehicles is also the index of
        // the row.
        _vehicles.push_back(vehicle);
        TripsWindowVehicleItem& row =
            _vehicleItemsCache.Append("Vehicle" + std::to_string(vehicle->vehicleId()));
        vehicle->vehiclesWindowItem = row;
        row.Initialize(vehicle, _garage.lock());
    }
}

int GarageWindow::GetGarageCapacity(const GameFieldObjectPtr& garage) {
    const auto& modifiers = garage ? garage->libraryItem()->modifierData : nullptr;
    return modifiers ? modifiers->capacity : 0;
}

void GarageWindow::AddFreeSlots() {
    // With a capacity of 5 and 3 vehicles, free runs 2, 1 and adds two rows. A full garage, an
    // overfull one or no garage gives zero or less and adds none.
    for (int free = GetGarageCapacity(_garage.lock()) - std::ssize(_vehicles); free > 0; --free) {
        _freeSlotsCache.Append("FreeSlot").BuyVehicleClick.Add({this, &GarageWindow::OnBuyVehicleClick});
    }
}

void GarageWindow::OnBuyVehicleClick() {
    // Locked into a local, because the garage is still needed for its type after the window has
    // closed.
    const GameFieldObjectPtr garage = _garage.lock();
    if (tutorial::TutorialManager::Instance().BlockedByTutorialArrow() || !garage) {
        return;
    }
    Close();
    UserInterface::Instance().ShowShopWindowFromGarage(garage->libraryItem()->garageType());
}

void GarageWindow::UpgradeClickHandler() {
    // The window closes even if the garage is gone; only the upgrade needs it.
    const GameFieldObjectPtr garage = _garage.lock();
    WindowsManager::Instance().CloseWindow();
    if (garage) {
        GameController::Current().onUpgradeBuildingClicked(garage);
    }
}

// Returns -1 for a vehicle that is not listed, which callers must handle before using it as an
// index.
int GarageWindow::IndexOf(const VehicleVOPtr& vehicle) const {
    const auto found = std::ranges::find(_vehicles, vehicle);
    return found == _vehicles.end() ? -1 : static_cast<int>(found - _vehicles.begin());
}

// Stops a scroll in progress first, so that it does not carry the list on from the new position.
// Index 3 scrolls by three row heights; an unlisted vehicle counts as 0 and shows the top.
void GarageWindow::ScrollToVehicle(const VehicleVOPtr& vehicle) {
    _scrollRect->StopMovement();
    _scrollRect->SetPosition(kTripsListRowSize.y * static_cast<float>(std::max(0, IndexOf(vehicle))));
}

void GarageWindow::ShowHelpArrowOnElement(const VehicleVOPtr& vehicle, MissionRequirement* requirement) {
    if (!vehicle) {
        return;
    }
    // Under another window the row cannot be pointed at, so the arrow is left suspended with what
    // it needs to find the vehicle later.
    if (!WindowsManager::Instance().IsWindowOnTopAndActive(*this)) {
        HelpArrow().ShowSuspended(requirement, engine::Handle<engine::Component>(*this),
                                  TargetTypeEnum::Vehicle, std::weak_ptr(vehicle));
        return;
    }
    const int index = IndexOf(vehicle);
    const std::vector<TripsWindowVehicleItem*> rows = VehicleRows();
    // An unlisted vehicle gives -1 and so no row, and then no arrow is shown.
    TripsWindowVehicleItem* row = index >= 0 && index < std::ssize(rows) ? rows[index] : nullptr;
    engine::Node* button = row ? row->GetButtonForHelp(false) : nullptr;
    if (!button) {
        return;
    }
    const TargetTypeEnum target = vehicle->state() == VehicleVO::STATE_ON_DUTY
                                      ? TargetTypeEnum::SpeedupForOilButton
                                      : TargetTypeEnum::Vehicle;
    const engine::Vec2 point = TutorialArrow::GetPosition(engine::Widget::Of(*button), RotationEnum::Right);
    // The point is converted to the scroll content's own coordinates, in which the arrow over a
    // scroll view is placed.
    HelpArrow().ShowOnScrollRect(requirement, *_scrollRect,
                                 engine::Widget::Of(_scrollRect->content()).ToLocal(point), target,
                                 IsTutorialStep(requirement), RotationEnum::Right, std::weak_ptr(vehicle));
}

void GarageWindow::ShowHelpOnUpgradeButton(MissionRequirement* requirement, bool obligatory) {
    PointAtBuildingButton(requirement, _upgradeButton->node(), TargetTypeEnum::BuildingUpgradeButton,
                          obligatory, _garage.lock());
}

} // namespace brumvale
