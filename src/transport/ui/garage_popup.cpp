#include "transport/ui/garage_popup.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/catalogue/modifier_data.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "missions/requirements/cargo_revenue_requirements.h"
#include "missions/requirements/vehicle_requirements.h"
#include "missions/tutorial/tutorial_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/popup_anchor.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"

#include <algorithm>

namespace brumvale {
namespace {

constexpr float kRowWidth = 184.0f;
/// So many places show at once; the strip scrolls to the others.
constexpr int kMostRowsInView = 3;
/// The help arrow points at a vehicle's card from below: above it stands the pop-up's title.
constexpr RotationEnum kRowArrowSide = RotationEnum::Bottom;
constexpr std::string_view kServesBuildingSites = "TXT_SPECIAL_TRANSPORT_SERVES_SITES";

/// Out on a trip, on the way there or back, or sped up: as the vehicle itself says, whichever building's
/// record it is parked in.
bool OnTrip(const VehicleVO& vehicle) {
    return vehicle.IsOnDuty();
}

/// Whether the player can choose a cargo for it: a delivery truck only serves building sites, when one asks.
bool HasTripsOfItsOwn(const VehicleVO& vehicle) {
    return std::ranges::any_of(TransportManager::Current().availableTrips(), [&](const TripVOPtr& trip) {
        return trip->vehicle == vehicle.libraryItem() && !trip->disabled;
    });
}

bool TutorialBlocks() {
    return tutorial::TutorialManager::Instance().BlockedByTutorialArrow();
}

} // namespace

void UserInterface::ShowGaragePopup(const GameFieldObjectPtr& garageObject, const VehicleVOPtr& showVehicle,
                                    MissionRequirement* requirement) {
    auto& popup = SingleWindow<GaragePopup>();
    popup.Initialize(garageObject, showVehicle, requirement);
    Windows().OpenMain(popup);
}

void UserInterface::ShowTripsWindowOnVehicle(const VehicleVOPtr& vehicle, bool showArrow,
                                             MissionRequirement* req) {
    TransportManager* transport = TransportManager::instance();
    const GameFieldObjectPtr garage =
        vehicle && transport ? transport->getGarageForVehicle(vehicle) : nullptr;
    if (!garage) {
        return;
    }
    if (vehicle->IsSpecial()) {
        // A special vehicle has no place in a garage's strip: the arrow shows where it lives.
        if (showArrow) {
            GetTutorialArrow().ShowOnFieldObject(req, garage, IsTutorialStep(req));
        }
        return;
    }
    auto& popup = SingleWindow<GaragePopup>();
    popup.Initialize(garage, nullptr, req);
    Windows().OpenMain(popup);
    if (showArrow) {
        popup.ShowArrowOnVehicle(vehicle, req);
    }
}

void GaragePopup::Build() {
    using namespace kit;
    // The close button sits in the corner, over the padding: the title keeps clear of it on both sides.
    constexpr float kTitleSideRoom = 52.0f;
    const Element strip = ScrollRow(kRowWidth).Named("Vehicles").Into(_scrollRect);
    const Element title = Row(Heading().Named("Title")).Pad({kTitleSideRoom, 0});
    _anchor = MountPopup(
        Popup(Column(title, strip).Gap(skin::kSmallGap)).Add(CloseButton().Pin(anchor::kTopRight)));
    _cache.Attach(node(), _scrollRect->content());
}

void GaragePopup::Initialize(const GameFieldObjectPtr& garage, const VehicleVOPtr& showVehicle,
                             MissionRequirement* requirement) {
    using Self = GaragePopup;
    if (!garage) {
        throw std::invalid_argument("There is no garage to show");
    }
    _garage = garage;
    SetTitle(garage->libraryItem()->title);
    _missionRequirement = requirement;
    if (!requirement && MissionManager::instance() && !MissionManager::instance()->tutorialComplete) {
        _missionRequirement = HelpArrow().Requirement();
    }
    _cache.Clear();
    const TransportManager& transport = TransportManager::Current();
    _vehicles = transport.getVehiclesInGarage(garage);
    for (const VehicleVOPtr& vehicle : _vehicles) {
        GaragePopupItem& row = AddRow(vehicle, OnTrip(*vehicle), false);
        row.OnClick.Add({this, &Self::OnCarSelected});
        row.OnFindClick.Add({this, &Self::OnFind});
    }
    const LibraryItemPtr& item = garage->libraryItem();
    const int capacity = item->modifierData ? item->modifierData->capacity : 0;
    if (std::ssize(_vehicles) < capacity) {
        AddRow(nullptr, false, false).OnClick.Add({this, &Self::OnAddSlot});
    }
    _nextLibraryItem = Library::instance().getItemById(item->child_id);
    if (_nextLibraryItem) {
        GaragePopupItem& row = AddRow(nullptr, false, true);
        row.OnClick.Add({this, &Self::OnUpgrade});
        row.OnUpgradeClick.Add({this, &Self::OnUpgrade});
        row.SetUpgradeInfo(item);
    }
    FitStrip(static_cast<int>(_cache.Rows().size()));
    _anchor->PointAt(*garage);
    _showVehicle = showVehicle;
}

GaragePopupItem& GaragePopup::AddRow(const VehicleVOPtr& vehicle, bool onDuty, bool upgrade) {
    GaragePopupItem& row = _cache.Append(vehicle ? "Vehicle" : upgrade ? "Upgrade" : "FreePlace");
    // A reused row still has the listeners of its last use.
    row.OnClick.RemoveAllOf(this);
    row.OnFindClick.RemoveAllOf(this);
    row.OnUpgradeClick.RemoveAllOf(this);
    row.Initialize(vehicle, onDuty, upgrade);
    return row;
}

void GaragePopup::FitStrip(int rows) {
    const int shown = std::clamp(rows, 1, kMostRowsInView);
    const float width = shown * kRowWidth + (shown - 1) * skin::kGap + 2 * skin::kListMargin;
    kit::Element(_scrollRect->node()).Width(width);
}

std::vector<GaragePopupItem*> GaragePopup::VehicleRows() const {
    std::vector<GaragePopupItem*> rows = _cache.Rows();
    std::erase_if(rows, [](const GaragePopupItem* row) { return !row->isVehicleSlot(); });
    return rows;
}

GaragePopupItem* GaragePopup::RowOfKind(const LibraryItemPtr& vehicleItem) const {
    for (GaragePopupItem* row : VehicleRows()) {
        if (vehicleItem && row->libraryItem() == vehicleItem) {
            return row;
        }
    }
    return nullptr;
}

void GaragePopup::afterWindowShown() {
    for (GaragePopupItem* row : _cache.Rows()) {
        row->ShowAnimation();
        row->OnSetVisible();
    }
    _scrollRect->SetPosition(0);
    // The places have appeared: the arrow may come.
    MissionRequirement* requirement = _missionRequirement.get();
    if (const auto* send = dynamic_cast<MissionRequirementSendVehicle*>(requirement)) {
        if (GaragePopupItem* row = RowOfKind(Library::instance().getItemById(send->id))) {
            ShowArrowOnRow(*row, requirement, true);
        }
    } else if (dynamic_cast<MissionRequirementCollectRevenue*>(requirement)) {
        if (const std::vector<GaragePopupItem*> rows = VehicleRows(); !rows.empty()) {
            ShowArrowOnRow(*rows.front(), requirement, true);
        }
    }
    if (const VehicleVOPtr vehicle = _showVehicle.lock()) {
        if (GaragePopupItem* row = RowOfKind(vehicle->libraryItem())) {
            ShowArrowOnRow(*row, requirement, false);
        }
    }
}

void GaragePopup::ShowArrowOnVehicle(const VehicleVOPtr& vehicle, MissionRequirement* requirement) {
    GaragePopupItem* row = vehicle ? RowOfKind(vehicle->libraryItem()) : nullptr;
    if (!row) {
        return;
    }
    _scrollRect->Reveal(engine::Widget::Of(row->node()));
    HelpArrow().ShowOnGui(requirement, &row->node(), TargetTypeEnum::Any, false, kRowArrowSide);
}

void GaragePopup::ShowArrowOnRow(GaragePopupItem& row, MissionRequirement* requirement, bool obligatory) {
    _scrollRect->Reveal(engine::Widget::Of(row.node()));
    const engine::Vec2 edge = TutorialArrow::GetPosition(engine::Widget::Of(row.node()), kRowArrowSide);
    HelpArrow().ShowOnScrollRect(requirement, *_scrollRect,
                                 engine::Widget::Of(_scrollRect->content()).ToLocal(edge),
                                 TargetTypeEnum::Vehicle, obligatory, kRowArrowSide, row.Vehicle());
}

void GaragePopup::Hide() {
    Close();
}

void GaragePopup::onFaderClick() {
    HelpArrow().SetSuspended(true);
    Hide();
}

void GaragePopup::OnCarSelected(const VehicleVOPtr& vehicle) {
    const GameFieldObjectPtr garage = _garage.lock();
    HelpArrow().SetSuspended(true);
    Hide();
    if (!vehicle || !garage) {
        return;
    }
    // Decided by the vehicle's own state: a vehicle on a trip that is counted in another building's record
    // must still be found, not brought out again, which would cancel the trip that has been paid for.
    if (OnTrip(*vehicle) || vehicle->state() == VehicleVO::STATE_READY_TO_COLLECT_REWARD) {
        OnFind(vehicle);
    } else if (!HasTripsOfItsOwn(*vehicle)) {
        // Brought out to an empty choice of cargo, it would wait on the road for one that never comes, and be
        // busy when a building site sent for it.
        NpcSays(NPC::TRUCKER, VantrelTexts::Get(kServesBuildingSites));
    } else {
        GameController::Current().PrepareCarForTheTrip(garage, vehicle);
    }
}

void GaragePopup::OnFind(const VehicleVOPtr& vehicle) {
    HelpArrow().SetSuspended(true);
    Hide();
    if (!vehicle) {
        return;
    }
    const int state = vehicle->state();
    if (state == VehicleVO::STATE_ANIMATING_RETURN || state == VehicleVO::STATE_READY_TO_COLLECT_REWARD) {
        HelpArrow().ShowOnVehicle(nullptr, vehicle, false);
    } else {
        UserInterface::Instance().ShowTripPopup(vehicle, _garage.lock());
    }
}

void GaragePopup::OnAddSlot(const VehicleVOPtr& /*vehicle*/) {
    const GameFieldObjectPtr garage = _garage.lock();
    if (TutorialBlocks() || !garage) {
        return;
    }
    Hide();
    UserInterface::Instance().ShowShopWindowFromGarage(garage->libraryItem()->garageType());
}

void GaragePopup::OnUpgrade(const VehicleVOPtr& /*vehicle*/) {
    const GameFieldObjectPtr garage = _garage.lock();
    if (TutorialBlocks() || !garage) {
        return;
    }
    AudioManager::PlayClick();
    Close();
    GameController::Current().onUpgradeBuilding(garage, _nextLibraryItem);
}

} // namespace brumvale
