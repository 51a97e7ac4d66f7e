// Speeding up a trip, collecting what a vehicle or a guest brings, cancelling a trip, and the HUD's trip
// timer.

#include "gameplay/controller/game_controller.h"

#include "content/catalogue/car_data.h"
#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/records/trip_vo.h"
#include "content/rules/trips.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/actions/action.h"
#include "foundation/actions/action_manager.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/report.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/manager/mission_manager.h"
#include "shop/free_oil/free_oil_manager.h"
#include "shop/marketing/marketing_manager.h"
#include "transport/actions/action_use_vehicle.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/i_home_hud.h"
#include "ui/window/windows_manager.h"

#include <limits>

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

IHomeHud& Hud() {
    return UserInterface::Instance().GetHomeHud();
}

/// Flies what a special vehicle has delivered to the building that it serves, which takes it in.
void Deliver(VehicleVO& vehicle, GameField& field) {
    // The products depend on the vehicle's DynamicType and DynamicCount as well as on its recipe.
    // Recipe() is dereferenced here with no test of its own, so a caller must make sure first that
    // there is one, as collectRevenueFromVehicle does.
    const PriceList products = vehicle.Recipe()->GetProducts(vehicle.DynamicType, vehicle.DynamicCount);
    const GameFieldObjectPtr building = field.getObjectByObjectId(vehicle.GarageId);
    // A missing building ends only the delivery. The caller goes on to report the collection and
    // calls OnRewardCollected, so the vehicle does not stay stuck with products that nobody can
    // take in.
    if (!building || !building->buildingData()) {
        engine::LogError("Target building with id {} not found while collecting bonuses from special vehicle",
                         vehicle.GarageId);
        return;
    }
    // The building takes the whole list in one call, while the bonuses are added product by
    // product: a list of three products makes one AddDeliveredItems call and three bonus calls.
    building->buildingData()->AddDeliveredItems(products);
    for (const PriceVO& product : products) {
        BonusManager::Instance().AddSpecialVehicleBonus(building, product.item, static_cast<int>(product.cnt),
                                                        &vehicle);
    }
}

} // namespace

// Returns true once the speed-up is paid for and reported. Both refusals, a vehicle that cannot be
// sped up and too little money, come before the first change, so they leave the balance, the
// vehicle's state and the server as they were.
bool GameController::vehicleSpeedUpForMoney(const Vehicle& vehicle) {
    engine::LogInfo("Vehicle speedup for money {}", vehicle->ToString());
    if (!vehicle->CanSpeedup()) {
        return false;
    }
    const int price = vehicle->speedUpPriceMoney();
    // Holding exactly the price is enough: with a price of 5, a balance of 5 goes through and
    // leaves 0, while a balance of 4 opens the bank window instead.
    if (getResourceValue(Globals::RESOURCE_MONEY) < price) {
        VantrelGUI::instance().openBankWindow(true, Globals::RESOURCE_MONEY);
        return false;
    }
    WindowsManager::Instance().CloseWindow();
    AudioManager::PlaySpeedUp();
    MissionManager::Current().onSpeedUpTrip(vehicle->MainCargoLibraryItemId());
    modifyResourceValue(Globals::RESOURCE_MONEY, -price);
    vehicle->setState(VehicleVO::STATE_SPEEDED_UP_REAL);
    Report(Packet::METHOD_VEHICLE_SPEEDUP_FOR_REAL,
           {{Packet::FIELD_OID, vehicle->vehicleId()}, {Packet::FIELD_ADDITIONAL_PARAMS, price}, Optime()});
    return true;
}

bool GameController::vehicleSpeedUpForOil(const Vehicle& vehicle) {
    engine::LogInfo("Vehicle speedup for oil {}", vehicle->ToString());
    if (!vehicle->CanSpeedup()) {
        return false;
    }
    const int price = vehicle->speedUpPriceOil();
    AudioManager::PlaySpeedUp();
    MissionManager::Current().onSpeedUpTrip(vehicle->MainCargoLibraryItemId());
    // During free oil nothing is taken from the player, yet the report below still carries the
    // full price: with a price of 12 the balance stays as it is and the server is sent 12.
    if (!GetFreeOilManager().IsActive()) {
        modifyResourceValue(Globals::RESOURCE_OIL, -price);
    }
    vehicle->setState(VehicleVO::STATE_SPEEDED_UP_OIL);
    WindowsManager::Instance().CloseWindow();
    Report(Packet::METHOD_VEHICLE_SPEEDUP_FOR_OIL,
           {{Packet::FIELD_OID, vehicle->vehicleId()}, {Packet::FIELD_ADDITIONAL_PARAMS, price}, Optime()});
    return true;
}

void GameController::collectRevenueFromVehicle(const Vehicle& vehicle) {
    transport::TransportManager& transport = transport::TransportManager::Instance();
    // A special vehicle on a recipe is settled entirely in this branch. The early return keeps it
    // out of the cargo path, so neither onCollectRevenue nor OnRaceFinished is called for it.
    if (vehicle->IsSpecial() && vehicle->RecipeId() > 0 && vehicle->Recipe()) {
        Deliver(*vehicle, field());
        Report(Packet::MethodTransportCollect, {{Packet::FIELD_OID, vehicle->vehicleId()}, Optime()});
        // This comes last because Deliver and the report still read the recipe, the garage id and
        // the vehicle id from the vehicle.
        transport.OnRewardCollected(vehicle);
        return;
    }
    if (const CargoVO* cargo = vehicle->Cargo()) {
        // The coins are worked out once and used twice, so the bonus shown to the player and the
        // figure sent to the server agree.
        const int bonusCoins = GetBonusCoinsForCargo(cargo);
        BonusManager::Instance().GenerateBonusForVehicle(*vehicle, bonusCoins);
        // The cargo position is sent counted from one, so CargoIndex() 0 goes out as 1.
        // onVehicleSend numbers it the same way, and the two must stay in step.
        Report(Packet::METHOD_VEHICLE_COLLECT, {{Packet::FIELD_OID, vehicle->vehicleId()},
                                                {Packet::FIELD_CARGO, vehicle->CargoIndex() + 1},
                                                {Packet::FieldBonusCoins, bonusCoins},
                                                Optime()});
        // The cargo lives in the catalogue, which outlasts the vehicle's trip.
        const CargoVO& delivered = *cargo;
        // The cargo reference is taken before this call, so the missions below can be told what
        // was delivered without asking the vehicle for its cargo again.
        transport.OnRewardCollected(vehicle);
        MissionManager::Current().onCollectRevenue(vehicle, delivered);
    } else {
        // Its trip is no longer in the catalogue, so it brings nothing; it is still freed for the next one,
        // and the server, which keeps no trip for it either, is told that it is idle.
        engine::LogWarning("Vehicle {} came back from a trip that no longer exists", vehicle->vehicleId());
        transport.CancelTrip(vehicle);
    }
    // Reached after a normal trip and after one that has gone from the catalogue, but not after a
    // recipe delivery.
    MarketingManager::Instance().OnRaceFinished();
}

int GameController::GetBonusCoinsForCargo(const CargoVO* cargo) const {
    // A null cargo is worth 0 coins. Otherwise the cargo's price is turned into trip coins, which
    // are then adjusted to the player's level.
    return cargo ? Globals::GetTripBonusCoinsForLevel(rules::TripCoins(cargo->price), _playerSelf->level) : 0;
}

void GameController::collectGuestVehicle(const Vehicle& vehicle) {
    // The action is looked at only for a vehicle that has a guest and is ready for its reward. In
    // every other case the result is null and the call does nothing.
    const ActionPtr waiting = vehicle->guest() && vehicle->state() == VehicleVO::STATE_GUEST_READY_FOR_REWARD
                                  ? vehicle->activeAction
                                  : nullptr;
    if (!waiting || waiting->isPaused()) {
        return;
    }
    // The pause doubles as a mark that the collection has begun. Another call made while the
    // action is still paused returns above, so a second tap does not queue a second use of the
    // same vehicle.
    waiting->pauseAction();
    ActionManager::instance().startAction(std::make_shared<ActionUseVehicle>(vehicle, false),
                                          Globals::USE_ACTION_QUEUE);
}

void GameController::collectRevenueFromGuestVehicle(const Vehicle& vehicle) {
    const PriceList bonus = BonusManager::Instance().GenerateBonusForGuestVehicle(*vehicle);
    // The server is told once for the visit, even if the bonus list is empty, whereas the missions
    // are told once for each entry in it.
    Report(Packet::METHOD_VEHICLE_COLLECT_GUEST, {Optime()});
    for (const PriceVO& entry : bonus) {
        MissionManager::Current().onCollectRevenueGuest(vehicle, entry);
    }
}

void GameController::TryCancelTripByCargoId(const std::optional<std::string>& itemId) {
    // Cancelling takes the vehicle off the list, hence the copy and the stop at the first.
    const VehicleList waiting = TransportManager::Current().getVehiclesWaitingForActions();
    // With no item id the first vehicle that has any cargo is cancelled. With an id, vehicles are
    // passed over until one matches: for waiting cargoes A, B and B and the id B, only the second
    // vehicle is cancelled.
    for (const VehicleVOPtr& vehicle : waiting) {
        if (TryCancelTrip(vehicle, itemId)) {
            return;
        }
    }
}

bool GameController::TryCancelTrip(const Vehicle& vehicle, const std::optional<std::string>& itemId) {
    // A trip's own cargo comes first and a recipe's main cargo second. A vehicle that has neither
    // was sent out without a trip, and TryCancelTrip refuses it, which lets the search above go on
    // to the next one.
    const std::optional<std::string> cargoId =
        vehicle->Cargo() ? std::optional(vehicle->Cargo()->id)
                         : (vehicle->Recipe() ? vehicle->MainCargoLibraryItemId() : std::nullopt);
    if (!cargoId || (itemId && itemId != cargoId)) {
        return false;
    }
    // The manager gives back the oil that was set aside for the trip. The server never heard of the trip.
    TransportManager::Current().CancelTrip(vehicle);
    return true;
}

void GameController::handlerTripsChanged() {
    VehicleVOPtr next;
    double least = std::numeric_limits<double>::max();
    for (const VehicleVOPtr& vehicle : TransportManager::Current().getVehiclesOnDuty()) {
        const double left = vehicle->timeLeft();
        // Vehicles that have arrived or were sped up are left out. With 0, 15 and 40 left, and the
        // one at 15 sped up, the vehicle at 40 is chosen. On a tie the earlier one in the list
        // stays.
        if (left > 0 && !vehicle->speedupUsed() && left < least) {
            least = left;
            next = vehicle;
        }
    }
    // The HUD is called even when no vehicle qualifies, and then gets null, so a timer from an
    // earlier trip is not left without an update.
    Hud().ShowTripTimer(next);
}

} // namespace brumvale
