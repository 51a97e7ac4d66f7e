/*
 * Reads the two revenue requirements from their mission nodes and runs the trip tutorial for the
 * player's own deliveries. showHelp looks at the vehicles afresh and chooses what to point at: a
 * vehicle tied to the cargo, else another that could carry it, else the shop. Where the next step
 * depends on a vehicle or on the trips window, the help subscribes to an event of the tutorial
 * manager, and the handler calls showHelp again. No step number is stored, so the state of the
 * vehicles alone decides where the tutorial goes on.
 */
#include "missions/requirements/cargo_revenue_requirements.h"

#include "content/catalogue/library.h"
#include "content/player/player_self.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/help_targets.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/help/tutorial_manager.h"
#include "missions/tutorial/tutorial_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"
#include "windows/trips/trips_window.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace brumvale {
namespace {

/// From this level on, a vehicle on its trip is shown in its pop-up rather than pointed out at its garage.
constexpr int kLevelForTripPopup = 5;

/// The catalogue id that "value" names, for the requirement's own type; none for another type.
std::optional<std::string> ReadItemId(const MissionRequirement& requirement, const pugi::xml_node& node,
                                      std::string_view ownType) {
    // Needs reqType, so callers run the base parse first. Another type returns before "value" is
    // looked at, so nothing is thrown for it.
    if (requirement.reqType != ownType) {
        return std::nullopt;
    }
    std::string value = node.attribute("value").value();
    // pugixml gives an empty string for a missing attribute, so a node without "value" goes
    // through the same lookup.
    if (!Library::instance().getItemById(value)) {
        throw std::runtime_error("Item not found in library '" + value + "'");
    }
    return value;
}

// With no window open the cast gets null and gives null, so the answer is false.
bool IsTripsWindowOnTop() {
    return dynamic_cast<const TripsWindow*>(WindowsManager::Instance().WindowOnTop()) != nullptr;
}

bool OnDisplay(const VehicleVOPtr& vehicle) {
    const VehicleSpritePtr& sprite = vehicle->vehicleSprite();
    return sprite && sprite->parent() && sprite->parent()->contains(sprite.get());
}

// Not the same class as the unqualified TutorialManager that the help also calls; this one carries
// the events subscribed to below.
tutorial::TutorialManager& Tutorial() {
    return tutorial::TutorialManager::Instance();
}

} // namespace

// ---- the player's own trips

MissionRequirement& MissionRequirementCollectRevenue::parseFromXML(const pugi::xml_node& node) {
    MissionRequirement::parseFromXML(node);
    id = ReadItemId(*this, node, TYPE_COLLECT_REVENUE_BY_ID);
    return *this;
}

int MissionRequirementCollectRevenue::getCountNeedToSend() const {
    // With 10 needed, 3 counted and two vehicles carrying 4 and 5, this gives 10 - 3 - 4 - 5 = -2,
    // returned as 0. Special vehicles and other main cargoes take nothing off.
    int need = cntNeeded() - static_cast<int>(cnt);
    const TransportManager& transport = TransportManager::Current();
    for (const VehicleList* vehicles : {&transport.getVehiclesOnDuty(), &transport.getVehiclesWithReward(),
                                        &transport.getVehiclesWaitingForActions()}) {
        for (const VehicleVOPtr& vehicle : *vehicles) {
            if (!vehicle->IsSpecial() && vehicle->MainCargo() && vehicle->MainCargo()->item == id) {
                need -= static_cast<int>(vehicle->MainCargo()->cnt);
            }
        }
    }
    return std::max(need, 0);
}

void MissionRequirementCollectRevenue::showHelp() {
    engine::LogWarning("ShowHelp {0}", reqId);
    // Once set it stays set: the handlers call showHelp again later, and STATE_ANIMATING_OUT
    // depends on it.
    _obligatory = _obligatory || IsTutorialStep(this);
    // Comes before the early returns, so the previous step is aborted even when this call has
    // nothing to show.
    Tutorial().AbortCurrentTutorialEvents();
    if (LeadHomeFromFriend(this) || !TransportManager::instance() || !id) {
        return;
    }
    // Asks the whole fleet, busy vehicles included. The result only chooses between helping with a
    // vehicle and buying one.
    if (TransportManager::getFirstVehicleWhichCanTransportCargoFromArray(
            TransportManager::Current().vehicles(), *id)) {
        if (!HelpWithVehicleCarrying(*id)) {
            HelpWithAnyVehicle(*id);
        }
    } else {
        HelpToBuyVehicle(*id);
    }
}

bool MissionRequirementCollectRevenue::HelpWithVehicleCarrying(const std::string& cargoId) {
    const TransportManager& transport = TransportManager::Current();
    VantrelGUI& gui = VantrelGUI::instance();
    // Cargo already on its way is taken off here, so no further trip is suggested when the
    // vehicles out now will bring enough.
    const int need = getCountNeedToSend();
    const TripVOPtr trip =
        TransportManager::getSmallestTripWhichCanTransportCargoFromArray(transport.freeVehicles(), cargoId);
    const VehicleVOPtr free =
        TransportManager::getFirstVehicleWhichCanTransportCargoFromArray(transport.freeVehicles(), cargoId);

    // The order of the checks is the priority: a vehicle waiting for the player, then a new trip,
    // then a reward to collect, then a vehicle still travelling. A waiting vehicle in a state not
    // named below falls through to the later checks.
    if (const VehicleVOPtr waiting = TransportManager::getVehicleWithCargoWaitingForAction(cargoId)) {
        const int state = waiting->state();
        if (state == VehicleVO::STATE_WAITING_FOR_FUELING || state == VehicleVO::STATE_WAITING_FOR_LOADING) {
            engine::LogWarning(
                "Vehicle waiting for action is found... Show arrow and wait for state change...");
            gui.showHelpArrowOnVehicle(this, waiting, _obligatory, 0);
            WaitForVehicle();
            return true;
        }
        // Nothing for the player to do yet, so there is no arrow, only the subscription that
        // brings the help back.
        if (state == VehicleVO::STATE_LOADING || state == VehicleVO::STATE_FUELING) {
            engine::LogWarning("Vehicle loading or fueling... skipping... and waiting for another state...");
            WaitForVehicle();
            return true;
        }
    }
    if (need > 0 && trip && free) {
        engine::LogWarning("Found vehicle ready for send... Show arrow on trip or trips button...");
        GameController::Current().FindGarageAndShowPopUp(trip, true, this);
        return true;
    }
    if (const VehicleVOPtr withReward = TransportManager::getVehicleWithCargoWithReward(cargoId)) {
        gui.showHelpArrowOnVehicle(this, withReward, _obligatory, 0);
        return true;
    }
    if (const VehicleVOPtr onDuty = TransportManager::getVehicleWithCargoOnDuty(cargoId)) {
        HelpWithVehicleOnDuty(onDuty);
        return true;
    }
    // A free vehicle gets this far only when nothing more need be sent or no trip was found. True
    // then keeps showHelp from going on to HelpWithAnyVehicle.
    return free != nullptr;
}

void MissionRequirementCollectRevenue::HelpWithVehicleOnDuty(const VehicleVOPtr& vehicle) {
    if (vehicle->state() == VehicleVO::STATE_ANIMATING_RETURN || vehicle->speedupUsed() ||
        vehicle->timeLeft() <= 0) {
        if (OnDisplay(vehicle)) {
            VantrelGUI::instance().showHelpArrowOnVehicle(this, vehicle, false, 0);
            WaitForVehicle();
        }
        return;
    }
    // At level 4 without the trips window the player gets the garage arrow further down; at level
    // 5, or with the window on top, the pop-up.
    if (IsTripsWindowOnTop() || GameController::Current().playerSelf().level >= kLevelForTripPopup) {
        // Without its garage there is nothing to open the pop-up over.
        if (const GameFieldObjectPtr garage = TransportManager::Current().getGarageForVehicle(vehicle)) {
            if (const auto camera = Game::Facade::GetCameraController()) {
                camera->SmoothLookAt(IsoMath::ObjectCenterWorld(*garage));
            }
            UserInterface::Instance().ShowTripPopup(vehicle, garage);
        }
        WaitForVehicle();
        return;
    }
    // The garage may have been upgraded; without one there is no arrow.
    if (const GameFieldObjectPtr garage = FindFirstGarage()) {
        VantrelGUI::instance().tutorialArrow().ShowOnFieldObject(this, garage, IsTutorialStep(this));
    }
    // Once the trips window has opened, showHelp runs again, finds it on top and, for a vehicle
    // still on its trip, takes the pop-up branch above.
    Tutorial().OnWindowShowFinish.Event.Add(
        {this, &MissionRequirementCollectRevenue::HandlerWindowShowFinish});
    WaitForVehicle();
}

void MissionRequirementCollectRevenue::HelpWithAnyVehicle(const std::string& cargoId) {
    TutorialManager::instance().abortCurrentTutorialEvents();
    const TransportManager& transport = TransportManager::Current();
    VantrelGUI& gui = VantrelGUI::instance();
    // Asks what a vehicle can carry, not what it carries now, so one that is out with other goods
    // matches too.
    const auto carrying = [&](const VehicleList& vehicles) {
        return TransportManager::getFirstVehicleWhichCanTransportCargoFromArray(vehicles, cargoId);
    };
    const auto allOnDuty = [] {
        AudioManager::PlayFaFa();
        TruckerSays(VantrelTexts::TXT_ALL_VEHICLES_ON_DUTY);
    };
    // A vehicle still being bought goes first and gets no "all on duty" message. If no list has a
    // match, nothing is shown.
    if (const VehicleVOPtr buying = carrying(transport.buyingVehicle())) {
        AudioManager::PlayFaFa();
        gui.showHelpArrowOnVehicle(this, buying, false, 0);
    } else if (const VehicleVOPtr withReward = carrying(transport.getVehiclesWithReward())) {
        allOnDuty();
        gui.showHelpArrowOnVehicle(this, withReward, false, 0);
    } else if (const VehicleVOPtr onDuty = carrying(transport.getVehiclesOnDuty())) {
        allOnDuty();
        // The step is dropped first, so that the arrow that the garage view shows stays.
        Tutorial().AbortCurrentTutorialEvents();
        UserInterface::Instance().ShowTripsWindowOnVehicle(onDuty, true, this);
    } else if (const VehicleVOPtr waiting = carrying(transport.getVehiclesWaitingForActions())) {
        allOnDuty();
        gui.showHelpArrowOnVehicle(this, waiting, false, 0);
    }
}

void MissionRequirementCollectRevenue::HelpToBuyVehicle(const std::string& cargoId) {
    TutorialManager::instance().abortCurrentTutorialEvents();
    AudioManager::PlayFaFa();
    TruckerSays(VantrelTexts::TXT_NO_VEHICLE_OF_THAT_TYPE);
    std::string vehicleId;
    // The first available trip with this cargo names the vehicle to offer. With no such trip the
    // id stays empty, and the shop is opened all the same.
    for (const TripVOPtr& trip : TransportManager::Current().availableTrips()) {
        if (trip->cargoId == cargoId) {
            vehicleId = trip->vehicleId;
            break;
        }
    }
    VantrelGUI::instance().openShopWindow(vehicleId, nullptr, true, false);
}

void MissionRequirementCollectRevenue::WaitForVehicle() {
    Tutorial().OnVehicleStateChange.Event.Add(
        {this, &MissionRequirementCollectRevenue::VehicleStateChangeHandler});
}

// Reacts to any vehicle, not only one with this cargo: `ours` decides only whether the trips
// window is closed.
void MissionRequirementCollectRevenue::VehicleStateChangeHandler(const VehicleVOPtr& vehicle) {
    if (!vehicle) {
        return;
    }
    const std::optional<std::string> cargo = vehicle->MainCargoLibraryItemId();
    // Two empty optionals compare equal, so the first test keeps a vehicle without cargo from
    // matching a requirement without an id.
    const bool ours = cargo && cargo == id;
    engine::LogWarning("TutorialManagerEvent: VehicleStateChanged {0} {1} {2}", vehicle->vehicleId(),
                       cargo.value_or("none"), ours);
    switch (vehicle->state()) {
    case VehicleVO::STATE_SPEEDED_UP_OIL:
    case VehicleVO::STATE_SPEEDED_UP_REAL:
    case VehicleVO::STATE_READY_TO_COLLECT_REWARD:
        // Closed before showHelp, which asks whether this window is on top when it chooses between
        // pop-up and garage arrow.
        if (ours && !vehicle->guest() && IsTripsWindowOnTop()) {
            WindowsManager::Instance().CloseWindow();
        }
        showHelp();
        break;
    case VehicleVO::STATE_ANIMATING_OUT:
        // The vehicle has set out: an obligatory tutorial follows it on its trip, while optional
        // help ends here.
        if (_obligatory) {
            showHelp();
        } else {
            Tutorial().AbortCurrentTutorialEvents();
        }
        break;
    case VehicleVO::STATE_IDLE:
        Tutorial().AbortCurrentTutorialEvents();
        break;
    // Other states, such as fuelling or loading, leave the subscription in place, so the help
    // keeps waiting.
    default:
        break;
    }
}

void MissionRequirementCollectRevenue::HandlerWindowShowFinish(IWindow* window) {
    // Other windows are ignored and the wait goes on.
    if (dynamic_cast<const TripsWindow*>(window)) {
        showHelp();
    }
}

// ---- what guests bring

MissionRequirement& MissionRequirementCollectRevenueGuest::parseFromXML(const pugi::xml_node& node) {
    MissionRequirement::parseFromXML(node);
    // A node of another type leaves the id empty, and getItemForIcon then has no icon to give.
    id = ReadItemId(*this, node, TYPE_COLLECT_REVENUE_GUEST_BY_ID);
    return *this;
}

} // namespace brumvale
