/*
 * Fills a pop-up with the trips that one vehicle can make and hands the chosen one to the caller.
 * Initialize stores the vehicle and the callback, then builds the rows; a tap on a row fills the
 * details panel, whose send button leads back here to the callback. The vehicle is held weakly and
 * locked anew at each use, so a step must cope with its being gone. The tutorial arrow takes the
 * same path, from the first row to the send button, while the mission asks for a vehicle to be
 * sent.
 */
#include "windows/trips/vehicle_load_popup.h"

#include "content/catalogue/library.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/requirements/cargo_revenue_requirements.h"
#include "missions/requirements/vehicle_requirements.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/popup_anchor.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"
#include "windows/trips/trips_window_layout.h"
#include "windows/trips/vehicle_load_popup_trip_details.h"

namespace brumvale {
namespace {

constexpr int kRowsInView = 4;

} // namespace

void UserInterface::ShowCargoSelectPopup(const GameFieldObjectPtr& garage, const VehicleVOPtr& vehicleObject,
                                         engine::Delegate<const VehicleVOPtr&, const TripVOPtr&> callback) {
    auto& popup = SingleWindow<VehicleLoadPopup>();
    Windows().OpenMain(popup);
    popup.Initialize(garage, vehicleObject, std::move(callback));
}

void VehicleLoadPopup::Build() {
    using namespace kit;
    constexpr float kTitleSideRoom = 52.0f;
    // Four cards, the three gaps between them and a margin at each end; the width follows if
    // kRowsInView changes.
    constexpr float kStripWidth =
        kRowsInView * kCargoCardWidth + (kRowsInView - 1) * skin::kGap + 2 * skin::kListMargin;
    // As wide as its cards, up to four: a vehicle with fewer trips gets a narrower pop-up, not an empty end.
    const Element strip =
        ScrollRow(kAuto).MaxSize(kStripWidth).Justify(Align::Center).Named("Cargos").Into(_scrollRect);
    const Element column = Column(Row(Heading().Named("Title")).Pad({kTitleSideRoom, 0}), strip);
    // The panel takes the column's node as its parent, so the column has to exist first.
    _tripDetails = TemplatesList::Instantiate<VehicleLoadPopupTripDetails>(column.node());
    _anchor = MountPopup(Popup(column.Gap(skin::kSmallGap)).Add(CloseButton().Pin(anchor::kTopRight)));
    // Into has set _scrollRect by now; before the strip is built there is no content to attach the
    // rows to.
    _elements.Attach(node(), _scrollRect->content());
    _scrollRect->Scrolled.Add({this, &VehicleLoadPopup::OnScrollValueChanged});
}

void VehicleLoadPopup::Initialize(const GameFieldObjectPtr& garage, const VehicleVOPtr& vehicle,
                                  Callback callback) {
    SetTitle(VantrelTexts::TXT_SELECT_CARGO);
    // The same window serves each opening, so the details of an earlier trip could still be
    // showing.
    _tripDetails->node().SetActive(false);
    _callback = std::move(callback);
    _vehicle = vehicle;
    _elements.Clear();
    // Reads _vehicle, so the vehicle has to be stored before, and the rows of the last vehicle
    // cleared.
    AddRows();
    _scrollRect->SetPosition(0);
    SetCorrectPosition(garage);
}

void VehicleLoadPopup::AddRows() {
    const VehicleVOPtr vehicle = _vehicle.lock();
    if (!vehicle) {
        return;
    }
    GameController& game = GameController::Current();
    for (const TripVOPtr& trip : TransportManager::Current().availableTrips()) {
        // A trip names a kind of vehicle, not a single one: two vehicles with the same library
        // item are offered the same trips.
        if (trip->disabled || Library::instance().getItemById(trip->vehicleId) != vehicle->libraryItem()) {
            continue;
        }
        TripsPopupTripItem& row = _elements.Append(trip->cargoId);
        row.Trip = trip;
        row.SetLibraryItem(Library::instance().getItemById(trip->cargoId));
        // What the player has comes first, then the trip's own count. A trip is listed even if the
        // stock falls short of it.
        row.SetCount(game.getResourceValue(trip->cargoId), static_cast<int>(trip->cnt));
        row.Click = {this, &VehicleLoadPopup::OnCargoClick};
    }
}

void VehicleLoadPopup::SetCorrectPosition(const GameFieldObjectPtr& garage) {
    const VehicleVOPtr vehicle = _vehicle.lock();
    const VehicleSpritePtr sprite = vehicle ? vehicle->vehicleSprite() : nullptr;
    // A sprite without a parent is not placed on the field, so its position is of no use and the
    // garage serves instead. With neither of them the anchor is left as it was.
    if (sprite && sprite->parent()) {
        _anchor->PointAtWorld(engine::Vec2(sprite->HelpArrowPosition()));
    } else if (garage) {
        _anchor->PointAt(*garage);
    }
}

void VehicleLoadPopup::OnCargoClick(TripsPopupTripItem& row) {
    // A list that still glides would report its movement to OnScrollValueChanged, which would hide
    // the details just opened.
    _scrollRect->StopMovement();
    _tripDetails->SetData(row.Trip, {this, &VehicleLoadPopup::OnSendClick});
    _tripDetails->Show();
    MoveTutorialArrowToSend(row);
}

void VehicleLoadPopup::MoveTutorialArrowToSend(const TripsPopupTripItem& row) {
    TutorialArrow& arrow = HelpArrow();
    MissionRequirement* requirement = arrow.Requirement();
    const std::vector<TripsPopupTripItem*> rows = Rows();
    // The cast gives null both for another kind of requirement and for none at all. The check for
    // empty rows protects the call of front() below.
    if (!dynamic_cast<MissionRequirementSendVehicle*>(requirement) || !arrow.Visible() || rows.empty()) {
        return;
    }
    // The step is done only once the trip is sent: from the row that it points at, the arrow goes on to the
    // trip's send button; the details of another row send it back to its own. It points from the right, where
    // the details end, as from above it would cover the cargo counts of the cards.
    if (&row == rows.front()) {
        arrow.ShowOnGui(requirement, &_tripDetails->sendButton(), TargetTypeEnum::TripItem,
                        arrow.Obligatory(), RotationEnum::Right, std::weak_ptr<TripVO>(row.Trip));
    } else {
        ShowTutorialArrow();
    }
}

void VehicleLoadPopup::OnSendClick(const TripVOPtr& trip) {
    // Copies, since the caller closes and may reopen this pop-up.
    const Callback callback = _callback;
    const VehicleVOPtr vehicle = _vehicle.lock();
    if (callback) {
        // The callback runs even if the vehicle has gone meanwhile, and then gets a null vehicle.
        callback(vehicle, trip);
    }
}

void VehicleLoadPopup::OnScrollValueChanged() {
    // A change of position while the list is at rest leaves the details open.
    if (_scrollRect->moving()) {
        _tripDetails->node().SetActive(false);
    }
}

void VehicleLoadPopup::afterWindowShown() {
    _scrollRect->SetPosition(0);
    ShowTutorialArrow();
}

void VehicleLoadPopup::ShowTutorialArrow() {
    MissionRequirement* requirement = HelpArrow().Requirement();
    const std::vector<TripsPopupTripItem*> rows = Rows();
    // Sending a vehicle can start from the first row, whatever its cargo; collecting revenue needs
    // the row of one certain cargo. Any other requirement leaves the arrow untouched.
    if (dynamic_cast<MissionRequirementSendVehicle*>(requirement)) {
        if (!rows.empty()) {
            HelpArrow().ShowOnGui(requirement, &rows.front()->node(), TargetTypeEnum::InventoryButton, true,
                                  RotationEnum::Top);
        }
    } else if (const auto* revenue = dynamic_cast<MissionRequirementCollectRevenue*>(requirement)) {
        ShowTutorialArrowAndScroll(revenue->id.value_or(""));
    }
}

void VehicleLoadPopup::ShowTutorialArrowAndScroll(const std::string& cargoId) {
    for (TripsPopupTripItem* row : Rows()) {
        if (!row->libraryItem() || row->libraryItem()->id != cargoId) {
            continue;
        }
        // The row may lie outside the visible strip, so it is brought into view before the arrow
        // is placed.
        _scrollRect->Reveal(engine::Widget::Of(row->node()));
        const engine::Vec2 top =
            TutorialArrow::GetPosition(engine::Widget::Of(row->node()), RotationEnum::Top);
        // The point is turned into the content's own coordinates, where a row keeps its place
        // however far the list is scrolled.
        HelpArrow().ShowOnScrollRect(HelpArrow().Requirement(), *_scrollRect,
                                     engine::Widget::Of(_scrollRect->content()).ToLocal(top),
                                     TargetTypeEnum::Vehicle, false, RotationEnum::Top);
        return;
    }
}

void VehicleLoadPopup::beforeWindowHidden() {
    HelpArrow().SetVisible(false);
}

void VehicleLoadPopup::onFaderClick() {
    if (const VehicleVOPtr vehicle = _vehicle.lock()) {
        // Only this way out cancels the trip here; a vehicle that no longer exists just lets the
        // pop-up close.
        TransportManager::Current().CancelTrip(vehicle);
    }
    OnCloseClick();
}

} // namespace brumvale
