/*
 * Guides the player through buying, owning and sending vehicles of one catalogue id. Small queries
 * over the transport manager's lists pick the first vehicle or trip that fits, and the sending
 * help tries them from the most urgent state to the least. Nothing is cached between calls except
 * whether the buying help has opened the shop; the owned count is taken anew from the linked
 * vehicles.
 */
#include "missions/requirements/vehicle_requirements.h"

#include "content/catalogue/library.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/help_targets.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/help/tutorial_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/requirement_marks.h"
#include "missions/tutorial/tutorial_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

#include <algorithm>

namespace brumvale {
namespace {

// A vehicle without a library item belongs to no kind.
bool IsOf(const VehicleVO& vehicle, const std::string& vehicleId) {
    return vehicle.libraryItem() && vehicle.libraryItem()->id == vehicleId;
}

template <class Wanted>
VehicleVOPtr FirstOf(const VehicleList& vehicles, const std::string& vehicleId, Wanted wanted) {
    // The kind is tested before the caller's condition, and list order decides between several
    // matches. Entries are dereferenced directly, so the lists must hold no null pointers.
    const auto found = std::ranges::find_if(
        vehicles, [&](const VehicleVOPtr& vehicle) { return IsOf(*vehicle, vehicleId) && wanted(*vehicle); });
    return found == vehicles.end() ? nullptr : *found;
}

VehicleVOPtr FirstOf(const VehicleList& vehicles, const std::string& vehicleId) {
    return FirstOf(vehicles, vehicleId, [](const VehicleVO&) { return true; });
}

bool InState(const VehicleVO& vehicle, std::initializer_list<int> states) {
    return std::ranges::find(states, vehicle.state()) != states.end();
}

TransportManager& Transport() {
    return TransportManager::Current();
}

} // namespace

// ---- buying and owning

void MissionRequirementBuyVehicle::showHelp() {
    if (LeadHomeFromFriend(this)) {
        return;
    }
    // The shop opens by itself only once: a tutorial step asks again whenever every window is closed, also
    // when they are closed for a quit, and opening it then would make closing go on for ever. Afterwards the
    // arrow shows the way in.
    const bool shopOpen = UserInterface::Instance().IsShopWindowInStack();
    // In a tutorial step the first call opens the shop, and a second call with the shop closed
    // draws the arrow instead. If the shop is still in the stack, or outside the tutorial, it is
    // opened on the item again.
    if (_shopOpenedByHelp && !shopOpen && IsTutorialStep(this)) {
        ShowArrowOnHud(this, "UseMode/ShopButton", TargetTypeEnum::ShopButton, true);
        return;
    }
    _shopOpenedByHelp = true;
    VantrelGUI::instance().openShopWindow(id.value_or(""), this, true, false);
}

void MissionRequirementHaveVehicle::onMissionStarted() {
    // An unchanged count marks nothing. False queues only the state check, without a report to the
    // server.
    if (update()) {
        MarkMissionModified(*this, false);
    }
}

bool MissionRequirementHaveVehicle::update() {
    const LibraryItemPtr item = id ? Library::instance().getItemById(*id) : nullptr;
    // Without a known item the former count is kept rather than set to zero.
    if (!item) {
        return false;
    }
    const auto vehicles = item->linkedObjects<VehicleVO>();
    // The count is replaced, not added to, so it can also fall. Three linked vehicles with one
    // guest give 2: a former count of 2 reports no change, a former 3 becomes 2.
    const auto owned = static_cast<std::uint32_t>(std::ranges::count_if(
        vehicles, [](const VehicleVO* vehicle) { return !vehicle->guest() && !vehicle->npc(); }));
    if (owned == cnt) {
        return false;
    }
    cnt = owned;
    return true;
}

// ---- sending: the queries

VehicleVOPtr MissionRequirementSendVehicle::GetBuyingVehicleById(const std::string& vehicleId) const {
    return FirstOf(Transport().buyingVehicle(), vehicleId,
                   [](const VehicleVO& vehicle) { return vehicle.state() == VehicleVO::STATE_BUYING; });
}

VehicleVOPtr
MissionRequirementSendVehicle::getFuelingOrLoadingVehicleById(const std::string& vehicleId) const {
    // Fuelling and loading are both waits for the player, so one query serves both; a vehicle in
    // the middle of loading is left to GetLoadingVehicleById.
    return FirstOf(Transport().getVehiclesWaitingForActions(), vehicleId, [](const VehicleVO& vehicle) {
        return InState(vehicle, {VehicleVO::STATE_WAITING_FOR_FUELING, VehicleVO::STATE_WAITING_FOR_LOADING});
    });
}

VehicleVOPtr MissionRequirementSendVehicle::GetLoadingVehicleById(const std::string& vehicleId) const {
    return FirstOf(Transport().getVehiclesWaitingForActions(), vehicleId,
                   [](const VehicleVO& vehicle) { return vehicle.state() == VehicleVO::STATE_LOADING; });
}

VehicleVOPtr MissionRequirementSendVehicle::getFreeVehicleById(const std::string& vehicleId) const {
    return FirstOf(Transport().freeVehicles(), vehicleId);
}

VehicleVOPtr MissionRequirementSendVehicle::getVehicleById(const std::string& vehicleId) const {
    return FirstOf(Transport().vehicles(), vehicleId);
}

std::vector<VehicleVOPtr> MissionRequirementSendVehicle::getVehiclesById(const std::string& vehicleId) const {
    std::vector<VehicleVOPtr> found;
    std::ranges::copy_if(Transport().vehicles(), std::back_inserter(found),
                         [&](const VehicleVOPtr& vehicle) { return IsOf(*vehicle, vehicleId); });
    return found;
}

TripVOPtr MissionRequirementSendVehicle::GetTripForVehicle(const std::string& vehicleId) const {
    const GameController& game = GameController::Current();
    for (const TripVOPtr& trip : Transport().getAvailableTripsByVehicleId(vehicleId, true)) {
        // Holding exactly the cargo needed is enough: a trip for 5 fits when 5 are held, not when
        // 4 are.
        if (game.getResourceValue(trip->cargoId) >= static_cast<int>(trip->cnt)) {
            return trip;
        }
    }
    return nullptr;
}

// ---- sending: the help

void MissionRequirementSendVehicle::showHelp() {
    if (!id || LeadHomeFromFriend(this)) {
        return;
    }
    // Any vehicle of the kind on the field goes to the detailed help; what follows is for a player
    // who has none there yet.
    if (GameController::Current().getResourceValueOnField(*id) != 0) {
        HelpWithVehiclesOnField(*id);
        return;
    }
    const bool tutorial = IsTutorialStep(this);
    if (tutorial) {
        // Only the tutorial points at a vehicle still being bought. Otherwise the player gets the
        // message and the shop.
        if (const VehicleVOPtr buying = GetBuyingVehicleById(*id)) {
            VantrelGUI::instance().showHelpArrowOnVehicle(this, buying, tutorial, 0);
            return;
        }
    }
    // In the tutorial too, with none on its way, the vehicle has to be bought first.
    TruckerSays(VantrelTexts::TXT_NO_VEHICLE_OF_THAT_TYPE);
    VantrelGUI::instance().openShopWindow(*id, this, true, false);
}

void MissionRequirementSendVehicle::HelpWithVehiclesOnField(const std::string& vehicleId) {
    VantrelGUI& gui = VantrelGUI::instance();
    const bool tutorial = IsTutorialStep(this);
    // A vehicle waiting for the player comes first, because one action there moves a trip forward
    // at once.
    if (const VehicleVOPtr waiting = getFuelingOrLoadingVehicleById(vehicleId)) {
        gui.showHelpArrowOnVehicle(this, waiting, tutorial, 0);
        return;
    }
    const VehicleVOPtr loading = GetLoadingVehicleById(vehicleId);
    // The trip being loaded is counted as if it were done. With 3 needed and 2 completed, 2 + 1 >=
    // 3, so no further trip is suggested; with 1 completed, 2 >= 3 is false and the help goes on.
    if (loading && static_cast<int>(cntCompleted()) + 1 >= cntNeeded()) {
        // The handler is needed only while the vehicle waits for a path, as its change to being on
        // duty is still to come.
        if (loading->isWaitingForPath) {
            tutorial::TutorialManager::Instance().OnVehicleStateChange.Event.Add(
                {this, &MissionRequirementSendVehicle::VehicleStateChangeHandler});
        }
        return;
    }
    if (const TripVOPtr trip = GetTripForVehicle(vehicleId)) {
        // The tutorial lets the player send the trip and points at the garage; without a garage
        // nothing is shown. Outside it the trip is sent directly.
        if (tutorial) {
            if (const GameFieldObjectPtr garage = FindFirstGarage()) {
                gui.tutorialArrow().ShowOnFieldObject(this, garage, tutorial);
            }
        } else {
            GameController::Current().TrySendItemWithoutDialog(trip, getFreeVehicleById(vehicleId), true);
        }
        return;
    }
    // Reached when no trip has enough cargo in stock: the player chooses a trip for the free
    // vehicle.
    if (const VehicleVOPtr free = getFreeVehicleById(vehicleId)) {
        UserInterface::Instance().ShowTripsWindowOnVehicle(free, true, this);
        return;
    }
    // The player has such vehicles but none is free, so the message is followed by pointing at
    // those on duty. With none in the list nothing is shown.
    if (getVehicleById(vehicleId)) {
        TruckerSays(VantrelTexts::TXT_ALL_VEHICLES_ON_DUTY);
        TutorialManager::instance().showVehicleOnDuty(getVehiclesById(vehicleId), this);
    }
}

void MissionRequirementSendVehicle::VehicleStateChangeHandler(const VehicleVOPtr& vehicle) {
    // Other state changes pass through here too and are ignored, as are changes after the mission
    // handle has become empty.
    if (!vehicle || vehicle->state() != VehicleVO::STATE_ON_DUTY || !mission) {
        return;
    }
    // All three flags are required: a tutorial mission that still shows its icon or its completion
    // keeps the normal trip time.
    if (mission->tutorial && mission->hideMissionComplete && mission->hideIcon) {
        vehicle->ResetDuration();
    }
}

} // namespace brumvale
