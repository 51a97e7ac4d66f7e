/*
 * Checks the manager's rules for a vehicle's trip, from being sent out to coming home with its
 * reward. Most tests build a garage or port, put vehicles into a chosen state through their stored
 * text, and call the manager's steps directly instead of playing frames. The thread through them
 * is the count of vehicles on the field: StartHome raises it, an interruption or a cancelled trip
 * lowers it, and MayStartHome refuses a vehicle while the limit is reached.
 */
#include "content/globals/vantrel_globals.h"
#include "content/records/trip_vo.h"
#include "transport/transport_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;

class ManagerTripsTest : public TransportTest {
protected:
    /// A garage by a street that leads to the main road.
    GameFieldObjectPtr GarageByTheRoad() {
        // The street has to be there before Build looks for roads. The piece at (-2, 8) from the
        // main road meets the one at (0, 8), and the two pieces laid here run along the whole
        // 4-cell side of the garage at (0, 10).
        LayMainRoad();
        Lay(0, 8);
        Lay(2, 8);
        return Build("garage_l2", 0, 10);
    }

    /// On duty with that much of its trip left; the van's trip takes 600 s.
    VehicleVOPtr OnDuty(std::string_view id, double timeLeft, std::string_view item = "van") {
        // The stored time is the start of the trip, worked back from the 600 s: with 21 s left the
        // trip began 579 s ago. The sum holds only for an item whose chosen trip also takes 600 s.
        return Own(id, fmt::format("{}|1|{}|2", item, Now() - 600 + timeLeft));
    }

    /// What an arrival does to the count as it starts.
    void StartHome(const VehicleVOPtr& vehicle) {
        // The state is set before the vehicle is counted, so both manager calls see it as already
        // returning.
        vehicle->setState(VehicleVO::STATE_ANIMATING_RETURN);
        manager.CountOnField(vehicle);
        manager.RefreshArrivingGroundVehicles(vehicle, GarageType::IsGroundVehicle(vehicle->garageType()));
    }
};

TEST_F(ManagerTripsTest, AVehicleIsDueWithTwentyOneSecondsLeftOrOnceSpedUp) {
    GarageByTheRoad();
    // The limit itself counts as due: 21.0 passes and 21.1 does not.
    EXPECT_TRUE(manager.MayStartHome(*OnDuty("1001", 21.0)));
    EXPECT_FALSE(manager.MayStartHome(*OnDuty("1002", 21.1)));
    // This trip has only just begun, so it is the stored state 22, not the time, that makes the
    // van due.
    EXPECT_TRUE(manager.MayStartHome(*Own("1003", fmt::format("van|22|{}|2", Now()))));

    // Both vans below have no time left, so each refusal comes from something else: a path search
    // under way for the first, a return already begun for the second.
    const VehicleVOPtr searching = OnDuty("1004", 0);
    searching->isWaitingForPath = true;
    EXPECT_FALSE(manager.MayStartHome(*searching));
    const VehicleVOPtr homeward = OnDuty("1005", 0);
    homeward->setState(VehicleVO::STATE_ANIMATING_RETURN);
    EXPECT_FALSE(manager.MayStartHome(*homeward));
}

TEST_F(ManagerTripsTest, FiveGroundVehiclesAtATimeComeHomeUntilOneIsCollected) {
    GarageByTheRoad();
    VehicleList due;
    for (int id = 1001; id <= 1006; ++id) {
        due.push_back(OnDuty(std::to_string(id), 0));
    }
    // Six vans are due and the loop starts as many as the limit allows. due[5] is the one left
    // over only while that limit is 5, so a new limit needs a new number of vans here.
    for (int i = 0; i < TransportManager::MAX_ARRIVING_GROUND_VEHICLES; ++i) {
        ASSERT_TRUE(manager.MayStartHome(*due[i]));
        StartHome(due[i]);
    }
    // Back at its garage, it still takes its place among the five.
    manager.onVehicleReturned(due[0]);
    EXPECT_FALSE(manager.MayStartHome(*due[5]));
    // The place is freed by collecting the reward, not by reaching the garage.
    due[0]->setState(VehicleVO::STATE_COLLECTING);
    manager.onRewardCollected(due[0]);
    EXPECT_TRUE(manager.MayStartHome(*due[5]));
}

TEST_F(ManagerTripsTest, OnlyAVehicleThatWasCountedOnTheFieldLeavesTheCount) {
    // A ship on its way home is counted, and keeps the port closed to the others.
    Build("port", 10, -3);
    Garage& port = *player->port();
    const VehicleVOPtr homeward = Own("1001", fmt::format("ship|1|{}|0", Now()));
    const VehicleVOPtr loadedWithReward = Own("1002", "ship|2|0");
    const VehicleVOPtr waiting = Own("1003", "ship|4|0");
    const VehicleVOPtr onDuty = Own("1004", fmt::format("ship|1|{}|0", Now()));
    StartHome(homeward);
    ASSERT_EQ(port.vehiclesOnField(), 1);
    // One ship on the field is enough to hold back the next, unlike ground vehicles, which share
    // five places.
    EXPECT_FALSE(manager.MayStartHome(*onDuty));

    // These three never went through StartHome, so cancelling their trips must leave the count at
    // 1.
    for (const VehicleVOPtr& neverCounted : {loadedWithReward, waiting, onDuty}) {
        manager.CancelTrip(neverCounted);
    }
    EXPECT_EQ(port.vehiclesOnField(), 1);
    manager.CancelTrip(homeward);
    // The second cancel finds the ship already uncounted. The count has to stay at 0 instead of
    // falling to -1, and no error may be logged.
    manager.CancelTrip(homeward);
    EXPECT_EQ(port.vehiclesOnField(), 0);
    EXPECT_EQ(log.TakeErrors("Incorrect vehicles on field value"), 0);
}

TEST_F(ManagerTripsTest, ASendStandsTheVehicleAtItsGarageWithOrWithoutATrip) {
    const GameFieldObjectPtr garage = GarageByTheRoad();
    const VehicleVOPtr unloaded = Own("1001", "van|0|0");
    // Without a trip the van waits for loading; with one, further down, it waits for fuel.
    ASSERT_TRUE(manager.sendVehicle(unloaded, nullptr, false));
    EXPECT_EQ(unloaded->state(), VehicleVO::STATE_WAITING_FOR_LOADING);
    EXPECT_EQ(unloaded->road()->gameFieldObject(), manager.getRoadNearGarage(unloaded, garage));

    // The road by the garage is taken.
    const VehicleVOPtr second = Own("1002", "van|0|0");
    // A refused send must leave no trace, so the van stays idle and can be sent again once the
    // road is clear.
    EXPECT_FALSE(manager.sendVehicle(second, Item("van")->carData->availableTrips[1], false));
    EXPECT_EQ(second->state(), VehicleVO::STATE_IDLE);

    manager.CancelTrip(unloaded);
    EXPECT_EQ(unloaded->road(), nullptr);
    ASSERT_TRUE(manager.sendVehicle(second, Item("van")->carData->availableTrips[1], false));
    EXPECT_EQ(second->state(), VehicleVO::STATE_WAITING_FOR_FUELING);
    EXPECT_EQ(second->Oil(), 10);
    EXPECT_EQ(second->MainCargo(), PriceVO("item_flour", 4));
    // Only the second van is listed, so the cancelled one has left the waiting vehicles too.
    EXPECT_THAT(manager.getVehiclesWaitingForActions(), ElementsAre(second));
}

TEST_F(ManagerTripsTest, AVehicleBackHomeWaitsAtItsGarageWithItsReward) {
    const GameFieldObjectPtr garage = GarageByTheRoad();
    const VehicleVOPtr van = OnDuty("1001", 0);
    std::vector<std::string> heard;
    manager.addEventListener(TransportsEvent::VEHICLE_RETURNED, [&] { heard.emplace_back("returned"); });
    StartHome(van);
    // An interrupted arrival is undone in full: the van is on duty again and off the count, which
    // lets StartHome run a second time.
    manager.OnArrivingVehicleInterrupted(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_ON_DUTY);
    EXPECT_EQ(player->garage()->vehiclesOnField(), 0);

    StartHome(van);
    manager.onVehicleReturned(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_READY_TO_COLLECT_REWARD);
    EXPECT_THAT(manager.getVehiclesWithReward(), ElementsAre(van));
    EXPECT_EQ(van->road()->gameFieldObject(), manager.getRoadNearGarage(van, garage));
    // Just one event is heard over both attempts, so the interruption does not announce a return.
    EXPECT_THAT(heard, ElementsAre("returned"));
}

TEST_F(ManagerTripsTest, WithoutTheDeliveryTruckInTheCatalogueNoneIsGiven) {
    manager.onGameInitialized();
    facade.OnGameInitialized();
    EXPECT_FALSE(facade.IsSpecialTransportExists());
    EXPECT_THAT(manager.vehicles(), testing::IsEmpty());
    // Both start-up calls together log the error once.
    EXPECT_EQ(log.TakeErrors("truck_02 is not in the catalogue"), 1);
}

} // namespace
} // namespace brumvale
