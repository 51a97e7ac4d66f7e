/*
 * These tests read stored vehicle entries, written as fields between bars, and check the vehicles
 * that come out of them through the transport manager and its facade. Own and ReadStoredVehicle
 * take such entries in, and the manager then sorts the vehicles into lists by their state. Trips,
 * cargo and the counter of owned vehicles belong to the library item, so a test that edits the
 * item changes what the manager finds afterwards.
 */
#include "content/globals/vantrel_globals.h"
#include "content/records/trip_vo.h"
#include "transport/transport_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VehicleTest = TransportTest;

// The last field counts trips from one: 2 picks the second trip, the one that carries item_flour.
std::string VanSentAt(double time) {
    return fmt::format("van|1|{}|2", time);
}

TEST_F(VehicleTest, StoredVehiclesGetTheirTripsAndLists) {
    const VehicleVOPtr carrier = Own("1005", VanSentAt(Now()));
    EXPECT_EQ(carrier->MainCargo(), PriceVO("item_flour", 4));
    EXPECT_THAT(carrier->Reward(), ElementsAre(PriceVO("item_coin", 50)));

    // In this longer entry the fifth field is the garage id and the last two are the reward and
    // its count, which gives 512 and three planks.
    const VehicleVOPtr special = Own("999", "courier|21|5|0|512|7|item_planks|3");
    EXPECT_TRUE(special->IsSpecial() && special->speedupUsed());
    EXPECT_EQ(special->GarageId, 512u);
    EXPECT_THAT(special->Reward(), ElementsAre(PriceVO("item_planks", 3)));

    // The van has no trip 9, so it is left without a trip and with no time to wait, but its state
    // still keeps it among the vehicles on duty.
    const VehicleVOPtr lost = Own("1000", "van|1|5|9");
    const VehicleVOPtr back = Own("1001", "van|2|5|2");
    const VehicleVOPtr waiting = Own("1002", "van|6|5");
    const VehicleVOPtr idle = Own("1003", "van|0|0");
    EXPECT_FALSE(lost->IsSpecial() || lost->Trip() || back->Trip());
    EXPECT_EQ(lost->timeLeft(), 0);
    // The lists keep the order in which the vehicles were added, not that of their ids: 1005 comes
    // before 999 and 1000.
    EXPECT_THAT(manager.getVehiclesOnDuty(), ElementsAre(carrier, special, lost));
    EXPECT_THAT(manager.getVehiclesWithReward(), ElementsAre(back));
    EXPECT_THAT(manager.getVehiclesWaitingForActions(), ElementsAre(waiting));
    EXPECT_THAT(manager.freeVehicles(), ElementsAre(idle));
    // The courier has an item of its own, so the five are carrier, lost, back, waiting and idle.
    EXPECT_EQ(Item("van")->counter, 5);
    EXPECT_EQ(facade.GetNearestTrip(), carrier);
}

TEST_F(VehicleTest, AnEntryThatIsSkippedStillTakesItsId) {
    for (const char* stored : {"", "unknown|0|0", "rock|0|0", "van", "van|x|0", "van|1|0", "van|1|0|1|-4"}) {
        EXPECT_EQ(ReadStoredVehicle("2000", stored), nullptr) << stored;
    }
    // Seven entries are refused but four warnings come; the other three are skipped without this
    // one.
    EXPECT_EQ(log.TakeWarnings("malformed vehicle"), 4);
    const auto bought = std::make_shared<VehicleVO>(Item("van"));
    bought->generateObjectId();
    // No entry under 2000 gave a vehicle, yet the generator goes on from 2001, so a new vehicle
    // cannot share an id with a skipped entry.
    EXPECT_EQ(bought->vehicleId(), 2001u);
    // The reader answers an entry for a rock with null, but the constructor throws for the same
    // item.
    EXPECT_THROW(VehicleVO(Item("rock")), std::invalid_argument);
}

TEST_F(VehicleTest, TimeAndSpeedUpPricesFollowTheClockAndTheBooster) {
    const VehicleVOPtr van = Own("1001", VanSentAt(Now() - 300));
    EXPECT_DOUBLE_EQ(van->progress(), 0.5);
    EXPECT_EQ(van->speedUpPriceOil(), 8);
    EXPECT_GE(van->speedUpPriceMoney(), 1);
    EXPECT_TRUE(van->CanSpeedup());

    // Sent 300 ago and half done, the trip takes 600. Half of that is the 300 already spent, so
    // the job is finished without the clock moving.
    VantrelGlobals::BOOST_MULTIPLIER_VEHICLES_TIME_LEFT = 0.5;
    EXPECT_TRUE(van->JobFinished());
    EXPECT_EQ(van->speedUpPriceOil(), 1);
    // At 1 the van is only halfway again, so the finished job further down comes from the state
    // and not from the time.
    VantrelGlobals::BOOST_MULTIPLIER_VEHICLES_TIME_LEFT = 1;

    van->setState(VehicleVO::STATE_SPEEDED_UP_OIL);
    EXPECT_EQ(van->speedUpPriceOil() + van->speedUpPriceMoney(), 0);
    van->setState(VehicleVO::STATE_ANIMATING_RETURN);
    EXPECT_TRUE(van->JobFinished() && !van->CanSpeedup());
    van->setState(VehicleVO::STATE_IDLE);
    EXPECT_FALSE(van->speedupUsed());
}

TEST_F(VehicleTest, EveryAssignmentOfAStateIsHeardInOrder) {
    const VehicleVOPtr van = Own("1001", "van|0|0");
    std::string heard;
    // The listeners are added in the reverse of the order expected, so what is heard shows the
    // path of the event and not the order of adding.
    manager.addEventListener(TransportsEvent::VEHICLE_STATE_CHANGED, [&] { heard += "manager "; });
    facade.VehicleStateChanged.Add([&] { heard += "facade "; });
    van->StateChanged.Add([&] { heard += "vehicle "; });
    // The van is idle already: an assignment is announced even when it changes nothing.
    van->setState(VehicleVO::STATE_IDLE);
    // A killed facade falls silent, while the manager goes on hearing the vehicle without it.
    facade.Kill();
    van->setState(VehicleVO::STATE_IDLE);
    EXPECT_EQ(heard, "vehicle facade manager vehicle manager ");
}

TEST_F(VehicleTest, TripsAreOrderedByLevelAndFoundByCargoAndReward) {
    const auto& van = Item("van")->carData->availableTrips;
    const TripVOPtr lorry = Item("lorry")->carData->availableTrips.at(0);
    ASSERT_THAT(manager.availableTrips(), ElementsAre(van.at(0), van.at(1), lorry));
    EXPECT_TRUE(Item("item_flour")->transportable && !Item("item_bran")->transportable);

    EXPECT_EQ(manager.getAvailableTripByCargoId("item_flour"), van[1]);
    const VehicleVOPtr idleLorry = Own("1001", "lorry|0|0");
    const VehicleVOPtr busyVan = Own("1002", VanSentAt(Now()));
    // With the van busy and a lorry idle, the same cargo now gives the lorry's trip instead of
    // van[1].
    EXPECT_EQ(manager.getAvailableTripByCargoId("item_flour"), lorry);
    EXPECT_EQ(manager.getAvailableTripByCargoId("item_bran"), nullptr);
    EXPECT_THAT(TransportManager::getTripsWithBonus("item_planks", false), ElementsAre(van[0]));
    EXPECT_THAT(TransportManager::getVehiclesWithBonusFromArray(manager.vehicles(), "item_money"),
                ElementsAre(idleLorry));
    EXPECT_EQ(TransportManager::getVehicleWithActiveBonusOnDuty("item_coin"), busyVan);
    EXPECT_EQ(TransportManager::getVehicleWithCargoOnDuty("item_flour"), busyVan);
}

TEST_F(VehicleTest, ATripWithAnUnknownCargoKeepsItsIndexButIsNotOffered) {
    Item("van")->carData->availableCargo[0].id = "gone";
    manager.afterLibraryLoaded();
    EXPECT_EQ(log.TakeErrors("Wrong vehicle cargo van gone"), 1);
    EXPECT_EQ(manager.getAvailableTripsByVehicleId("van", false).size(), 1u);
    // The entry names trip 2. Were the bad trip dropped from the list, flour would move up to
    // place 1 and stored vans would lose their trip.
    EXPECT_EQ(Own("1001", VanSentAt(Now()))->MainCargoLibraryItemId(), "item_flour");
}

TEST_F(VehicleTest, ASpecialVehicleServesItsBuildingUntilTheTripIsCancelled) {
    const GameFieldObjectPtr mill = Build("mill_l1", 10, 10);
    // The mill's object id in the fifth field ties the courier to that building.
    const VehicleVOPtr courier = Own("1", fmt::format("courier|1|5|0|{}|7|item_planks|3", mill->objectId()));
    EXPECT_TRUE(facade.IsSpecialItemOnWay(mill, "item_planks"));
    EXPECT_FALSE(facade.IsSpecialItemOnWay(mill, "item_bran") || facade.IsSpecialTransportAvailable());
    EXPECT_EQ(TransportManager::getVehicleWithCargoOnDuty("item_bran"), nullptr);

    const auto delivery = [&](int count) {
        return facade.GetTripRecipeAdapter(Item("courier"), mill, courier->Recipe(), "item_planks", count);
    };
    // The count is part of what tells one adapter from another: the same count gives an equal one,
    // a different count does not.
    EXPECT_EQ(delivery(1), delivery(1));
    EXPECT_NE(delivery(1), delivery(2));

    // Cancelling keeps the courier but frees it: it no longer belongs to the mill and can be sent
    // again.
    manager.CancelTrip(courier);
    EXPECT_EQ(facade.GetSpecialTransportForBuilding(mill), nullptr);
    EXPECT_EQ(facade.GetFreeSpecialVehicle(), courier);
    EXPECT_THAT(manager.getVehiclesOnDuty(), IsEmpty());
}

TEST_F(VehicleTest, ABoughtVehicleWithoutARoadIsIdleAtOnceAndCanBeRemoved) {
    const GameFieldObjectPtr garage = Build("garage_l1", 10, 10);
    const auto van = std::make_shared<VehicleVO>(Item("van"));
    van->generateObjectId();
    // With no road to drive in on, the purchase ends within this call, so the van does not linger
    // in buyingVehicle.
    manager.startBuyingAnimationActionForVehicle(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_IDLE);
    EXPECT_THAT(manager.freeVehicles(), ElementsAre(van));
    EXPECT_THAT(manager.buyingVehicle(), IsEmpty());
    EXPECT_THAT(manager.getVehiclesInGarage(garage), ElementsAre(van));

    facade.RemoveVehicle(van);
    EXPECT_EQ(Item("van")->counter, 0);
    // The one pointer left is the test's own, so nothing else keeps a removed vehicle alive.
    EXPECT_EQ(van.use_count(), 1);
}

} // namespace
} // namespace brumvale
