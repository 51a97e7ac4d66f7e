// Bringing a vehicle out to its garage, fuelling and loading it, and reporting it as it sets off.

#include "gameplay/controller/game_controller.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/inventory.h"
#include "content/player/player_self.h"
#include "content/records/trip_vo.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/common/report.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/help/tutorial_manager.h"
#include "missions/manager/mission_manager.h"
#include "missions/tutorial/tutorial_manager.h"
#include "shop/free_oil/free_oil_manager.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

TransportManager& Transport() {
    return TransportManager::Current();
}

void CloseTopWindow() {
    WindowsManager::Instance().CloseWindow();
}

/// The first vehicle of the trip's kind in the list.
VehicleVOPtr FirstOfKind(const VehicleList& vehicles, const TripVO& trip) {
    // Kinds are compared by catalogue id, so two vehicles of one kind are interchangeable here and
    // the order of the list decides between them. Null means that the list holds none.
    const auto found = std::ranges::find_if(
        vehicles, [&](const VehicleVOPtr& vehicle) { return vehicle->libraryItem()->id == trip.vehicleId; });
    return found == vehicles.end() ? nullptr : *found;
}

/// A vehicle of the trip's kind that is busy: back with a reward, on duty, waiting or being bought.
VehicleVOPtr BusyOfKind(const TripVO& trip) {
    const TransportManager& transport = Transport();
    // The order of the lists is the order of preference. If one vehicle of the kind is back with a
    // reward and another is still on duty, the one with the reward is returned, as the player can
    // free it at once.
    for (const VehicleList* list : {&transport.getVehiclesWithReward(), &transport.getVehiclesOnDuty(),
                                    &transport.getVehiclesWaitingForActions(), &transport.buyingVehicle()}) {
        if (VehicleVOPtr vehicle = FirstOfKind(*list, trip)) {
            return vehicle;
        }
    }
    return nullptr;
}

/// A vehicle of the trip's kind that has come out of its garage and waits there for oil or cargo for a trip
/// of its own, not a delivery, when none is free.
VehicleVOPtr WaitingOfKind(const TripVO& trip) {
    // A free vehicle is preferred to taking a waiting one off its present trip, so the search is
    // not even begun while one is free.
    if (FirstOfKind(Transport().freeVehicles(), trip)) {
        return nullptr;
    }
    for (const VehicleVOPtr& vehicle : Transport().getVehiclesWaitingForActions()) {
        const int state = vehicle->state();
        // The Recipe() test leaves deliveries alone, and the state test leaves out vehicles that
        // are already being fuelled or loaded, whose trip must not be swapped under them.
        if (vehicle->libraryItem()->id == trip.vehicleId && !vehicle->Recipe() &&
            (state == VehicleVO::STATE_WAITING_FOR_FUELING ||
             state == VehicleVO::STATE_WAITING_FOR_LOADING)) {
            return vehicle;
        }
    }
    return nullptr;
}

/// Whether the player can point at it where it stands, rather than in the trips window.
bool StandsAtGarage(const VehicleVO& vehicle) {
    // SayAllOnDuty uses the answer to choose between an arrow on the vehicle itself and the trips
    // window opened on it. A new state falls under the default and so leads to the window.
    switch (vehicle.state()) {
    case VehicleVO::STATE_READY_TO_COLLECT_REWARD:
    case VehicleVO::STATE_WAITING_FOR_FUELING:
    case VehicleVO::STATE_FUELING:
    case VehicleVO::STATE_WAITING_FOR_LOADING:
    case VehicleVO::STATE_LOADING:
        return true;
    default:
        return false;
    }
}

void SayAllOnDuty(const VehicleVOPtr& busy) {
    AudioManager::PlayFaFa();
    // The message may stay open for a while. A weak pointer keeps the callback from holding on to
    // a vehicle that is removed in the meantime.
    const std::weak_ptr<VehicleVO> weak = busy;
    NpcSays(NPC::TRUCKER, VantrelTexts::TXT_ALL_VEHICLES_ON_DUTY, [weak] {
        const VehicleVOPtr vehicle = weak.lock();
        // The lesson is asked first, even if the vehicle has gone. When it shows an arrow of its
        // own, nothing further is pointed at, so the two do not compete.
        if (tutorial::TutorialManager::Instance().ShowNextTutorialArrow() || !vehicle) {
            return;
        }
        TutorialManager::instance().abortCurrentTutorialEvents();
        if (StandsAtGarage(*vehicle)) {
            VantrelGUI::instance().showHelpArrowOnVehicle(nullptr, vehicle, false);
        } else {
            UserInterface::Instance().ShowTripsWindowOnVehicle(vehicle, true, nullptr);
        }
    });
}

void SayNoVehicleOfKind(const std::string& vehicleId) {
    AudioManager::PlayFaFa();
    // The id is copied into the callback, which runs after this function has returned and cannot
    // rely on the reference passed in.
    NpcSays(NPC::TRUCKER, VantrelTexts::TXT_NO_VEHICLE_OF_THAT_TYPE, [vehicleId] {
        TutorialManager::instance().abortCurrentTutorialEvents();
        UserInterface::Instance().ShowShopWindow(vehicleId, nullptr, true, false);
    });
}

/// What the vehicle has to be loaded with: a trip's cargo or a recipe's main ingredient.
std::optional<PriceVO> CargoToLoad(const VehicleVO& vehicle) {
    // A trip's cargo takes precedence over a recipe. For a recipe both the main cargo and its item
    // id must be present. Without either source the result is empty, which
    // onVehicleReadyForLoading shows in the same way as cargo that is out of stock.
    if (vehicle.Cargo()) {
        return PriceVO(vehicle.Cargo()->id, vehicle.Cargo()->cnt);
    }
    if (vehicle.Recipe() && vehicle.MainCargo() && vehicle.MainCargoLibraryItemId()) {
        return PriceVO(*vehicle.MainCargoLibraryItemId(), vehicle.MainCargo()->cnt);
    }
    return std::nullopt;
}

} // namespace

void GameController::PrepareCarForTheTrip(const GameFieldObjectPtr& garage, const Vehicle& vehicle) {
    // The road piece by the garage holds the vehicle that has come out, so it has to be cleared
    // before another can be sent there.
    const GameFieldObjectPtr road = Transport().getRoadNearGarage(vehicle, garage);
    // No road, no road data and an empty road all give a null other, which counts as a clear way.
    // Finding the vehicle itself there is no obstacle either.
    if (const auto other = road && road->roadData() ? road->roadData()->vehicle<VehicleVO>() : nullptr;
        other && other != vehicle) {
        // A vehicle that is in the middle of something is not moved: the player is pointed to it
        // and nothing changes for the one asked for. An idle one is simply taken back by the
        // CancelTrip below.
        if (other->state() != VehicleVO::STATE_IDLE) {
            AudioManager::PlayFaFa();
            VantrelGUI::instance().showHelpArrowOnVehicle(nullptr, other, false);
            return;
        }
        Transport().CancelTrip(other);
    }
    // A vehicle that already has something under way gives it up first, so that it can be sent out
    // afresh.
    if (vehicle->state() != VehicleVO::STATE_IDLE) {
        Transport().CancelTrip(vehicle);
    }
    // It is sent with no trip, since the player has yet to pick a cargo. OnCargoSelected sends it
    // again with the chosen trip.
    Transport().sendVehicle(vehicle, nullptr, false);
    vehicle->vehicleSprite()->setStatePopUp(StatePopUp::ICON_LOAD, StatePopUp::BG_YELLOW);
    WindowsManager::Instance().SetBackgroundColor({1, 1, 1, 0});
    UserInterface::Instance().ShowCargoSelectPopup(garage, vehicle, {this, &GameController::OnCargoSelected});
}

void GameController::OnCargoSelected(const Vehicle& vehicle, const TripVOPtr& trip) {
    CloseTopWindow();
    // Closing the popup without a choice gives a null trip. The vehicle then stays outside its
    // garage, as PrepareCarForTheTrip left it.
    if (trip) {
        // The earlier sending without a trip has to be undone before the vehicle is sent with one.
        // Naming the vehicle in the next call also makes sure that this one goes, and not another
        // free one of its kind.
        Transport().CancelTrip(vehicle);
        TrySendItemWithoutDialog(trip, vehicle, false);
    }
}

void GameController::TrySendItemWithoutDialog(const TripVOPtr& trip, const Vehicle& selectedVehicle,
                                              bool fromMission) {
    if (!trip) {
        engine::LogWarning("TrySendItemWithoutDialog trip is null");
        return;
    }
    if (!selectedVehicle) {
        // One that stands at its garage still waiting for oil or cargo has not set out: the trip asked for
        // now is given to it, as when another cargo is chosen for it.
        if (const VehicleVOPtr waiting = WaitingOfKind(*trip)) {
            Transport().CancelTrip(waiting);
            // The call goes one level deep at most: the vehicle is now given, so this search is
            // skipped the second time.
            TrySendItemWithoutDialog(trip, waiting, fromMission);
            return;
        }
    }
    // A vehicle given by the caller is taken as it is, without comparing its kind with the trip's.
    // Otherwise the first free one of the right kind is used.
    const VehicleVOPtr vehicle =
        selectedVehicle ? selectedVehicle : FirstOfKind(Transport().freeVehicles(), *trip);
    if (!vehicle) {
        TutorialManager::instance().abortCurrentTutorialEvents();
        CloseTopWindow();
        // A busy vehicle means that the player owns the kind and has to wait or collect. With none
        // at all the player is led to the shop instead.
        if (const VehicleVOPtr busy = BusyOfKind(*trip)) {
            SayAllOnDuty(busy);
        } else {
            // The shop opens once the message is closed: the window below the one that asked goes too.
            CloseTopWindow();
            SayNoVehicleOfKind(trip->vehicleId);
        }
        return;
    }
    // If the vehicle cannot be sent, the window is left open and no oil or cargo is touched.
    if (!Transport().sendVehicle(vehicle, trip, true)) {
        return;
    }
    CloseTopWindow();
    // When oil is short the vehicle stays outside waiting for fuel, with the window for missing
    // oil open, and loading is not tried.
    if (!FuelVehicle(vehicle)) {
        return;
    }
    // A trip started from a mission stops after fuelling, and the arrow shows the player which
    // vehicle is to be loaded. Any other trip goes straight on to loading.
    if (fromMission) {
        VantrelGUI::instance().showHelpArrowOnVehicle(nullptr, vehicle, false);
    } else {
        LoadVehicle(vehicle);
    }
}

void GameController::FindGarageAndShowPopUp(const TripVOPtr& trip, bool showArrow, MissionRequirement* req) {
    if (!trip) {
        return;
    }
    // The search covers the whole vehicle list rather than the free ones, because a garage can be
    // shown while its vehicle is away. Only a player without the kind is sent to the shop.
    const VehicleVOPtr vehicle = FirstOfKind(Transport().vehicles(), *trip);
    if (!vehicle) {
        const std::string vehicleId = trip->vehicleId;
        NpcSays(NPC::TRUCKER, VantrelTexts::TXT_NO_VEHICLE_OF_THAT_TYPE, [vehicleId] {
            TutorialManager::instance().abortCurrentTutorialEvents();
            UserInterface::Instance().ShowShopWindow(vehicleId, nullptr, true, false);
        });
        return;
    }
    if (const GameFieldObjectPtr garage = Transport().getGarageForVehicle(vehicle)) {
        // The vehicle is handed over only when an arrow is wanted; null opens the same popup
        // without one.
        UserInterface::Instance().ShowGaragePopup(garage, showArrow ? vehicle : nullptr, req);
    }
}

bool GameController::FuelVehicle(const Vehicle& vehicle) {
    // This guard makes a repeated call harmless: after one success the state is waiting for
    // loading, so the oil cannot be set aside twice for one trip.
    if (vehicle->state() != VehicleVO::STATE_WAITING_FOR_FUELING) {
        return false;
    }
    const int oil = vehicle->Oil();
    const bool freeOil = GetFreeOilManager().IsActive();
    // Exactly enough oil is accepted: a trip that needs 10 goes ahead with 10 and opens the window
    // with 9. The state is unchanged on that refusal, so fuelling can be tried again later.
    if (!freeOil && getResourceValue(Globals::RESOURCE_OIL) < oil) {
        OpenNotEnoughResourceWindow(Globals::RESOURCE_OIL, oil, &vehicle->vehicleSprite()->node());
        return false;
    }
    AudioManager::PlayCarFueling();
    vehicle->setState(VehicleVO::STATE_FUELING);
    if (oil > 0 && !freeOil) {
        // The oil is set aside here, not spent. IsOilReserved remembers this until onVehicleSend
        // uses it up or gives it back. A trip fuelled while oil is free, or one that needs none,
        // leaves the flag alone.
        reserveValue(Globals::RESOURCE_OIL, static_cast<std::uint32_t>(oil));
        BonusManager::Instance().AddFlyingValueText(Globals::RESOURCE_OIL, -oil,
                                                    BonusManager::FieldToGui(*vehicle->vehicleSprite()), 1);
        vehicle->IsOilReserved = true;
    }
    // The state has to change before the call below, since the vehicle is from now on one that
    // OnTripCargoValueChanged refreshes and LoadVehicle accepts.
    vehicle->setState(VehicleVO::STATE_WAITING_FOR_LOADING);
    onVehicleReadyForLoading(vehicle);
    return true;
}

bool GameController::LoadVehicle(const Vehicle& vehicle) {
    if (vehicle->state() != VehicleVO::STATE_WAITING_FOR_LOADING) {
        return false;
    }
    const std::optional<PriceVO>& cargo = vehicle->MainCargo();
    // A vehicle whose trip has gone from the catalogue has nothing to load, and goes nowhere.
    if (!cargo) {
        return false;
    }
    // std::cmp_less compares by value whatever the signedness of the two sides, so a negative
    // stock would count as too little and not wrap round to a huge number.
    if (std::cmp_less(getResourceValue(cargo->item), cargo->cnt)) {
        // The player buys what is short for this trip, so it goes as soon as it is bought.
        const std::weak_ptr<VehicleVO> waiting = vehicle;
        // Once the purchase is made the callback runs the whole method again, with its checks of
        // state and stock. A vehicle that was cancelled or has already been loaded by then is
        // therefore not loaded by mistake, and one that has been removed is skipped through the
        // weak pointer.
        OpenNotEnoughResourceWindow(cargo->item, static_cast<int>(cargo->cnt),
                                    &vehicle->vehicleSprite()->node(),
                                    {this, [this, waiting](int, int) {
                                         if (const VehicleVOPtr bought = waiting.lock()) {
                                             LoadVehicle(bought);
                                         }
                                     }});
        return false;
    }
    AudioManager::PlayCarLoading();
    // Leaving the waiting state before the cargo is set aside means that a second call is refused
    // by the guard at the top, so one trip reserves its cargo once.
    vehicle->setState(VehicleVO::STATE_LOADING);
    reserveValue(cargo->item, cargo->cnt);
    BonusManager::Instance().AddFlyingValueText(cargo->item, -static_cast<int>(cargo->cnt),
                                                BonusManager::FieldToGui(*vehicle->vehicleSprite()), 0);
    // The cargo stays reserved while the departure runs, and onVehicleSend turns the reservation
    // into actual use.
    Transport().startDepartureActionForVehicle(vehicle);
    return true;
}

void GameController::onVehicleReadyForFueling(const Vehicle& vehicle) {
    vehicle->vehicleSprite()->setStatePopUp(StatePopUp::ICON_FUEL, StatePopUp::BG_YELLOW);
    transport::TransportManager::Instance().OnVehicleReadyForFueling(vehicle);
}

void GameController::onVehicleReadyForLoading(const Vehicle& vehicle) {
    const std::optional<PriceVO> cargo = CargoToLoad(*vehicle);
    // The popup is yellow when the stock covers the load and red when it does not: for a load of
    // 20, a stock of 20 gives yellow and 19 gives red. A vehicle with no cargo to load also shows
    // red.
    const bool inStock = cargo && std::cmp_greater_equal(getResourceValue(cargo->item), cargo->cnt);
    vehicle->vehicleSprite()->setStatePopUp(StatePopUp::ICON_LOAD,
                                            inStock ? StatePopUp::BG_YELLOW : StatePopUp::BG_RED);
}

void GameController::onVehicleSend(const Vehicle& vehicle) {
    const auto oil = static_cast<std::uint32_t>(vehicle->Oil());
    const bool freeOil = GetFreeOilManager().IsActive();
    // Oil is settled at departure by what happened at fuelling and whether oil is free now.
    // Reserved oil is used up, or returned if oil is free. Unreserved oil is charged now unless it
    // is still free, up to what the player holds: for a trip of 12 and a stock of 7, 7 is taken
    // and the balance stops at 0.
    if (vehicle->IsOilReserved) {
        // Free oil that began after the vehicle was fuelled gives the fuel back.
        freeOil ? cancelReserve(Globals::RESOURCE_OIL, oil) : useReserve(Globals::RESOURCE_OIL, oil);
        // Cleared once the reservation is settled, so that it is not used or returned again on the
        // vehicle's next trip.
        vehicle->IsOilReserved = false;
    } else if (!freeOil && oil > 0) {
        // It was fuelled while the oil was free: what the player still holds of the fuel is burnt now.
        modifyResourceValue(Globals::RESOURCE_OIL,
                            -std::min(static_cast<int>(oil), getResourceValue(Globals::RESOURCE_OIL)));
    }
    // This completes the reservation made in LoadVehicle, so the item and the count must be the
    // same as they were there.
    if (const std::optional<PriceVO>& cargo = vehicle->MainCargo()) {
        useReserve(cargo->item, cargo->cnt);
    }
    // A recipe delivery is reported with its garage, recipe and dynamic values; a plain trip needs
    // just the vehicle and the cargo's position.
    if (vehicle->Recipe()) {
        Report(Packet::MethodTransportSend, {{Packet::FieldTransportId, vehicle->vehicleId()},
                                             {Packet::FieldGarageId, vehicle->GarageId},
                                             {Packet::FieldRecipeId, vehicle->RecipeId()},
                                             {Packet::FieldDynamicType, vehicle->DynamicType.value_or("")},
                                             {Packet::FieldDynamicCount, vehicle->DynamicCount},
                                             Optime()});
    } else {
        Report(Packet::METHOD_VEHICLE_SEND, {{Packet::FIELD_OID, vehicle->vehicleId()},
                                             {Packet::FIELD_CARGO, vehicle->CargoIndex() + 1},
                                             Optime()});
    }
    MissionManager::Current().onVehicleSend(vehicle);
    transport::TransportManager::Instance().OnVehicleSend(vehicle);
}

void GameController::OnVehiclesWaitingForActionChanged() {
    const bool waiting = !Transport().getVehiclesWaitingForActions().empty();
    // The flag mirrors whether the listener is registered. Going from no waiting vehicle to one
    // adds it, going from one to two changes nothing, and going back to none removes it, so it is
    // never added twice.
    if (waiting == _isInventoryListenerAddedForWaitingVehicles) {
        return;
    }
    Inventory& inventory = _playerSelf->inventory;
    if (waiting) {
        engine::LogInfo("GameController: Listening for inventory events");
        inventory.addEventListener(InventoryEvent::VALUE_CHANGED,
                                   {this, &GameController::OnTripCargoValueChanged});
    } else {
        engine::LogInfo("GameController: Stop listening for inventory events");
        // The listener is removed by naming the same object and method as when it was added, so
        // the two calls have to be changed together.
        inventory.removeEventListener(InventoryEvent::VALUE_CHANGED,
                                      {this, &GameController::OnTripCargoValueChanged});
    }
    _isInventoryListenerAddedForWaitingVehicles = waiting;
}

void GameController::OnTripCargoValueChanged(const FEvent& event) {
    // The cast is unchecked. It holds because this handler is registered for the inventory's
    // VALUE_CHANGED event, and it must not be bound to an event of another type.
    const auto& change = static_cast<const InventoryEvent&>(event);
    // A refreshed pop-up may change no list, but walk a copy all the same.
    const VehicleList waiting = Transport().getVehiclesWaitingForActions();
    for (const VehicleVOPtr& vehicle : waiting) {
        const std::optional<PriceVO> cargo = CargoToLoad(*vehicle);
        // Only vehicles that wait for the changed item and are ready to be loaded are refreshed,
        // which turns the popup from red to yellow or back as the stock crosses the amount needed.
        if (cargo && cargo->item == change.itemId &&
            vehicle->state() == VehicleVO::STATE_WAITING_FOR_LOADING) {
            onVehicleReadyForLoading(vehicle);
        }
    }
}

void GameController::ShowVehiclesStatePopups(bool show) {
    // Popups may be switched when there is no transport manager, and then there are none to
    // change.
    const TransportManager* transport = TransportManager::instance();
    if (!transport) {
        return;
    }
    for (const VehicleList* list :
         {&transport->getVehiclesWaitingForActions(), &transport->getVehiclesWithReward()}) {
        for (const VehicleVOPtr& vehicle : *list) {
            vehicle->vehicleSprite()->SetStatePopupVisible(show);
        }
    }
}

} // namespace brumvale
