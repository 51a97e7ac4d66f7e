/*
 * Takes vehicles through whole trips and checks their states, the stock that is held and the exact
 * commands sent. The fixture stands in for the driving: Depart and Arrive make the calls of a
 * leaving and a returning vehicle, so a test can go from Loaded to Depart, or from a vehicle
 * stored as already out to Arrive and Tap, with no journey played. Reading Sent() also empties it,
 * so a check covers only what happened since the last read. The tests share the farm, the stock
 * and the trip list that the fixture sets up.
 */
#include "content/catalogue/car_data.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "field/roads/road_data.h"
#include "foundation/actions/action_manager.h"
#include "foundation/time/time_manager.h"
#include "shop/free_oil/free_oil_manager.h"
#include "support/game_test.h"
#include "transport/actions/action_use_vehicle.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/stored_vehicle.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"
#include "windows/inventory/inventory_window.h"
#include "windows/trips/trips_window.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using Globals = VantrelGlobals;

/// The starting farm with a van in its garage, and what the van's first trip (ten wheat) needs.
class TripsTest : public GameTest {
protected:
    TripsTest() {
        // Twice what the first trip takes, so that setting ten aside leaves ten and taking the
        // whole stock would show. The oil goes from 30 to 29 with one fuelling.
        Hold("item_wheat", 20);
        Hold(Globals::RESOURCE_OIL, 30);
    }

    static TransportManager& Transport() { return TransportManager::Current(); }

    // Builds the vehicle from its stored text and hands it to transport::TransportManager, while
    // the queries go through Transport(). In the texts used here a second field of 1 makes a
    // vehicle that is already out, the third field is its send time and the fourth the number of
    // its trip.
    static VehicleVOPtr Own(std::string_view stored, std::string_view id = "1001") {
        const VehicleVOPtr vehicle = ReadStoredVehicle(id, stored);
        transport::TransportManager::Instance().AddVehicle(vehicle);
        return vehicle;
    }

    // For the farm van, index 0 is the trip for ten wheat and index 1 the one for eight corn.
    static TripVOPtr Trip(const VehicleVOPtr& vehicle, int index = 0) {
        return vehicle->libraryItem()->carData->availableTrips.at(index);
    }

    /// Fuelled and loaded, as a send from the garage leaves it.
    VehicleVOPtr Loaded() {
        const VehicleVOPtr van = Own("farm_van|0|0");
        game().TrySendItemWithoutDialog(Trip(van), van, false);
        // Read only to empty the list, so that a test's first check begins with the departure.
        Sent();
        return van;
    }

    /// What the departure does as the vehicle sets off from its garage's road.
    static void Depart(const VehicleVOPtr& vehicle) {
        vehicle->LeaveRoad();
        vehicle->vehicleSprite()->removeFromParent();
        // The time is set before onVehicleSend and the state changes after it, so the handler sees
        // a vehicle that has its send time but is not yet on duty.
        vehicle->sendTime = TimeManager::Instance().UnixTime();
        game().onVehicleSend(vehicle);
        vehicle->setState(VehicleVO::STATE_ON_DUTY);
    }

    /// What the arrival does as the vehicle reaches the road of its garage.
    static void Arrive(const VehicleVOPtr& vehicle) {
        // The vehicle must have a garage with a road beside it, since the road is used at once.
        // The sprite is put on that road before the return is reported, which leaves the vehicle
        // ready for a tap to collect.
        const GameFieldObjectPtr road =
            Transport().getRoadNearGarage(vehicle, Transport().getGarageForVehicle(vehicle));
        road->roadData()->addVehicleSpriteToFieldObject(vehicle->vehicleSprite());
        transport::TransportManager::Instance().OnVehicleReturned(vehicle);
    }

    void Tap(const VehicleVOPtr& vehicle) {
        game().OnVehicleClick(vehicle);
        // Runs the queued use to its end, so that the state can be checked straight after the tap.
        FinishUses();
    }
};

TEST_F(TripsTest, ANewPlayerIsGivenTheDeliveryTruckOnce) {
    const transport::TransportManager& facade = transport::TransportManager::Instance();
    ASSERT_TRUE(facade.IsSpecialTransportExists());
    const VehicleVOPtr truck = facade.GetFreeSpecialVehicle();
    // This id is the oid=1 in the commands of the delivery test.
    EXPECT_EQ(truck->vehicleId(), 1u);
    EXPECT_EQ(truck->libraryItem()->id, "truck_02");
    // Initializing a second time must not give another truck, and a second gift would show as a
    // command.
    transport::TransportManager::Instance().OnGameInitialized();
    EXPECT_THAT(Sent(), testing::IsEmpty());
}

TEST_F(TripsTest, ATripSetsAsideItsFuelAndCargoAndSpendsThemAsItLeaves) {
    const VehicleVOPtr van = Loaded();
    EXPECT_EQ(van->state(), VehicleVO::STATE_LOADING);
    EXPECT_TRUE(van->IsOilReserved);
    // Fuel and cargo are out of reach while the van still waits to leave: 30 - 1 = 29 oil and 20 -
    // 10 = 10 wheat.
    EXPECT_EQ(Held(Globals::RESOURCE_OIL), 29);
    EXPECT_EQ(Held("item_wheat"), 10);
    EXPECT_THAT(Transport().getVehiclesWaitingForActions(), ElementsAre(van));

    Depart(van);
    // Read from the inventory itself, not through Held. The departure spends what was set aside
    // and nothing on top of it, so the oil is 29 and not 28.
    EXPECT_EQ(player().inventory.getItem(Globals::RESOURCE_OIL).value(), 29);
    EXPECT_EQ(player().inventory.getItem("item_wheat").value(), 10);
    EXPECT_FALSE(van->IsOilReserved);
    EXPECT_THAT(Transport().getVehiclesOnDuty(), ElementsAre(van));
    // The cargo field carries the number of the trip, not an amount, and the first trip is 1
    // although Trip() counts from 0.
    EXPECT_THAT(Sent(), ElementsAre("vehicle_send oid=1001 cargo=1 optime"));
}

TEST_F(TripsTest, TheCargoChosenAtTheGarageIsSentAtOnce) {
    const VehicleVOPtr van = Own("farm_van|0|0");
    const GameFieldObjectPtr garage = Transport().getGarageForVehicle(van);
    game().PrepareCarForTheTrip(garage, van);
    // A vehicle can wait for loading before a trip has been chosen, so code that meets this state
    // must expect a null Trip().
    EXPECT_EQ(van->state(), VehicleVO::STATE_WAITING_FOR_LOADING);
    EXPECT_EQ(van->Trip(), nullptr);

    // With oil and wheat in stock, choosing the cargo fuels and loads the van in one go, with no
    // tap in between.
    game().OnCargoSelected(van, Trip(van));
    EXPECT_EQ(van->state(), VehicleVO::STATE_LOADING);
    EXPECT_EQ(van->MainCargo(), PriceVO("item_wheat", 10));
    EXPECT_THAT(Transport().getVehiclesWaitingForActions(), ElementsAre(van));
}

TEST_F(TripsTest, TapsFuelAndLoadAWaitingVehicleOrSayWhatIsMissing) {
    const VehicleVOPtr van = Own("farm_van|0|0");
    // Going straight to the manager assigns the trip without fuelling or loading, which is left to
    // the taps. The first one only fuels, so the van goes on waiting.
    ASSERT_TRUE(Transport().sendVehicle(van, Trip(van, 1), false));
    Tap(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_WAITING_FOR_LOADING);
    EXPECT_EQ(Held(Globals::RESOURCE_OIL), 29);

    // Eight corn are needed, and there are none.
    Tap(van);
    // The failed loading must leave the state alone and must not charge for the fuel a second
    // time.
    EXPECT_EQ(van->state(), VehicleVO::STATE_WAITING_FOR_LOADING);
    EXPECT_EQ(Held(Globals::RESOURCE_OIL), 29);
    Hold("item_corn", 8);
    Tap(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_LOADING);
    EXPECT_EQ(Held("item_corn"), 0);
}

TEST_F(TripsTest, ATripWithoutAVehicleOfItsKindSaysSo) {
    // Asked from the trips window over the inventory: both close before the trucker says it.
    UserInterface& ui = UserInterface::Instance();
    WindowsManager& windows = WindowsManager::Instance();
    ui.ShowInventoryWindow();
    windows.OpenChild(ui.SingleWindow<TripsWindow>());
    Step(60);
    const TripVOPtr trip = Transport().getAvailableTripsByVehicleId("farm_truck", true).at(0);
    // Passing no vehicle leaves the game to look for one of the trip's kind. The farm has no
    // farm_truck yet, so the first message is the one for a missing kind.
    game().TrySendItemWithoutDialog(trip, nullptr, false);
    Step(60);
    EXPECT_TRUE(Shows(VantrelTexts::TXT_NO_VEHICLE_OF_THAT_TYPE));
    EXPECT_FALSE(windows.IsWindowInStack(ui.SingleWindow<TripsWindow>()));
    EXPECT_FALSE(windows.IsWindowInStack(ui.SingleWindow<InventoryWindow>()));
    WindowsManager::Instance().CloseAllWindows();
    Step(60);

    // Now there is a truck but it is out, so the reason given changes, and the busy truck must
    // stay on its trip.
    const VehicleVOPtr busy = Own(fmt::format("farm_truck|1|{}|1", kStartTime));
    game().TrySendItemWithoutDialog(trip, nullptr, false);
    EXPECT_TRUE(Shows(VantrelTexts::TXT_ALL_VEHICLES_ON_DUTY));
    EXPECT_EQ(busy->state(), VehicleVO::STATE_ON_DUTY);
}

TEST_F(TripsTest, CancellingATripGivesBackWhatWasSetAsideForIt) {
    // Fuelled: the oil. Loading, with no way out yet: the oil and the cargo.
    const VehicleVOPtr fuelled = Own("farm_van|0|0");
    Transport().sendVehicle(fuelled, Trip(fuelled), false);
    ASSERT_TRUE(game().FuelVehicle(fuelled));
    // Set by hand to stand for a vehicle that finds no way out. The cancelling has to clear it
    // together with the reserved oil.
    fuelled->isWaitingForPath = true;
    Transport().CancelTrip(fuelled);
    EXPECT_EQ(Held(Globals::RESOURCE_OIL), 30);
    EXPECT_FALSE(fuelled->IsOilReserved || fuelled->isWaitingForPath);
    EXPECT_THAT(Transport().freeVehicles(), testing::Contains(fuelled));

    const VehicleVOPtr loading = Loaded();
    // Finds the trip by what it carries, with no vehicle named. Both parts come back, 29 to 30 oil
    // and 10 to 20 wheat.
    game().TryCancelTripByCargoId("item_wheat");
    EXPECT_EQ(Held(Globals::RESOURCE_OIL), 30);
    EXPECT_EQ(Held("item_wheat"), 20);
    EXPECT_EQ(loading->state(), VehicleVO::STATE_IDLE);

    // With the fuel given back, a trip fuelled while oil is free costs none.
    game().GetFreeOilManager().Initialize(kStartTime, 1000);
    // One second into a period of 1000, so the free oil is active before Loaded fuels the van.
    game().GetFreeOilManager().UpdateTime(kStartTime + 1);
    const VehicleVOPtr again = Loaded();
    Depart(again);
    EXPECT_EQ(player().inventory.getItem(Globals::RESOURCE_OIL).value(), 30);
}

TEST_F(TripsTest, AVehicleBackFromItsTripIsCollectedWithItsRewardAndFadesIntoItsGarage) {
    const VehicleVOPtr van = Own("farm_van|1|0|1");
    Arrive(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_READY_TO_COLLECT_REWARD);
    // Read after the arrival, so that the difference can come only from the tap.
    const int coins = Held(Globals::RESOURCE_COINS);
    Tap(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_IDLE);
    EXPECT_THAT(Transport().freeVehicles(), testing::Contains(van));
    EXPECT_FALSE(van->road());
    EXPECT_FALSE(van->vehicleSprite()->parent());
    // The reward, and the bonus for the player's level.
    EXPECT_EQ(Held(Globals::RESOURCE_COINS), coins + 45 + 5);
    // The command names only the bonus of 5. The trip's own 45 coins are not in it.
    EXPECT_THAT(Sent(), ElementsAre("vehicle_collect oid=1001 cargo=1 bonus_coins=5 optime"));
}

TEST_F(TripsTest, AVehicleWhoseTripHasGoneIsFreedAndDoesNotHoldUpTheTaps) {
    // Trip number 9 is not among the van's trips, so there is no reward to work out when it comes
    // back.
    const VehicleVOPtr van = Own("farm_van|1|0|9");
    Arrive(van);
    // As the trips window's collect button does; a tap on the field would offer the van another trip.
    ActionManager::instance().startAction(std::make_shared<ActionUseVehicle>(van), Globals::USE_ACTION_QUEUE);
    FinishUses();
    EXPECT_EQ(van->state(), VehicleVO::STATE_IDLE);
    EXPECT_THAT(Transport().freeVehicles(), testing::Contains(van));
    // The lost trip is reported as cancelled, not collected, and the van is free again instead of
    // blocking the queue.
    EXPECT_THAT(Sent(), ElementsAre("transport_cancel oid=1001 optime"));
    EXPECT_EQ(log.TakeWarnings("no longer exists"), 1);
}

TEST_F(TripsTest, ATripIsSpedUpForOilOrForMoneyAtItsPrice) {
    const VehicleVOPtr van = Own(fmt::format("farm_van|1|{}|4", kStartTime));
    // Taken before the call, while the trip is still under way, so that the charge and the command
    // can be compared with it.
    const int price = van->speedUpPriceOil();
    ASSERT_TRUE(game().vehicleSpeedUpForOil(van));
    EXPECT_EQ(van->state(), VehicleVO::STATE_SPEEDED_UP_OIL);
    EXPECT_EQ(Held(Globals::RESOURCE_OIL), 30 - price);
    // A vehicle that was sped up once refuses a second payment, and the exact list below shows
    // that no command goes out for it.
    EXPECT_FALSE(game().vehicleSpeedUpForMoney(van));
    EXPECT_THAT(Sent(), ElementsAre(fmt::format("vehicle_speedup_oil oid=1001 params={} optime", price)));

    // A second id, so that the command can be told from that of the first van.
    const VehicleVOPtr other = Own(fmt::format("farm_van|1|{}|4", kStartTime), "1002");
    // Without money the trip goes on as it was. The single command at the end shows that the
    // refusal sent nothing.
    Hold(Globals::RESOURCE_MONEY, 0);
    EXPECT_FALSE(game().vehicleSpeedUpForMoney(other));
    EXPECT_EQ(other->state(), VehicleVO::STATE_ON_DUTY);
    Hold(Globals::RESOURCE_MONEY, 100);
    const int money = other->speedUpPriceMoney();
    ASSERT_TRUE(game().vehicleSpeedUpForMoney(other));
    EXPECT_EQ(Held(Globals::RESOURCE_MONEY), 100 - money);
    EXPECT_THAT(Sent(), ElementsAre(fmt::format("vehicle_speedup_real oid=1002 params={} optime", money)));
}

TEST_F(TripsTest, TheDeliveryTruckBringsItsGoodsToTheBuildingItServes) {
    const GameFieldObjectPtr site = Add("solar_plant|12|10|1|0");
    const VehicleVOPtr truck = transport::TransportManager::Instance().GetFreeSpecialVehicle();
    const RecipeNewPtr recipe = truck->libraryItem()->carData->Recipes.front();
    // The adapter lets a recipe pass as a trip, so the same sendVehicle, fuelling and loading
    // serve both kinds of vehicle.
    const TripRecipeAdapterPtr trip = transport::TransportManager::Instance().GetTripRecipeAdapter(
        truck->libraryItem(), site, recipe, "item_cement", 0);
    truck->setLoadedObjectId(1);
    ASSERT_TRUE(Transport().sendVehicle(truck, trip, false));
    // The building that is served takes the place of the garage, and its id goes out in the
    // command.
    EXPECT_EQ(truck->GarageId, site->objectId());
    EXPECT_EQ(site->buildingData()->GetSpecialTransportState(),
              GameFieldObjectBuildingData::SpecialTransportState::Waiting);
    // Fuelling comes first, and a failure there skips the loading.
    ASSERT_TRUE(game().FuelVehicle(truck) && game().LoadVehicle(truck));
    Depart(truck);
    // The fields dyntype and dyncnt repeat the last two arguments given to the adapter.
    EXPECT_THAT(Sent(),
                ElementsAre(fmt::format("transport_send oid=1 garage={} recipe={} dyntype=item_cement "
                                        "dyncnt=0 optime",
                                        site->objectId(), recipe->Id)));
    Arrive(truck);
    Tap(truck);
    EXPECT_EQ(site->buildingData()->GetDeliveredItemCount("item_cement"), 1u);
    // The building goes from Waiting back to None once the goods are collected.
    EXPECT_EQ(site->buildingData()->GetSpecialTransportState(),
              GameFieldObjectBuildingData::SpecialTransportState::None);
    EXPECT_THAT(Sent(), ElementsAre("transport_collect oid=1 optime"));
}

} // namespace
} // namespace brumvale
