/*
 * Checks how a player's garage spreads vehicles over the buildings linked to it, and how a port
 * brings its sea lane and its ships with it. The garage keeps the vehicles and places them as
 * buildings are linked and unlinked, while the manager answers the same questions by building or
 * by vehicle.
 */
#include "transport/transport_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GarageTest = TransportTest;

TEST_F(GarageTest, VehiclesQueueForTheNextBuildingThatIsLinked) {
    Garage& garage = *player->garage();
    const GameFieldObjectPtr first = Build("garage_l1", 10, 10);
    const VehicleVOPtr a = Own("1001", "van|0|0");
    const VehicleVOPtr b = Own("1002", "van|21|0|2");
    const VehicleVOPtr c = Own("1003", "van|2|0");
    // The building has two places, filled in the order of arrival, so c stays without one. Adding
    // a again throws instead of taking a second place.
    EXPECT_THAT(garage.GetGarageBuilding(*first)->Vehicles(), ElementsAre(a, b));
    EXPECT_FALSE(c->garageBuilding);
    EXPECT_THROW(garage.GetGarageBuilding(*first)->AddVehicle(a), std::logic_error);

    const GameFieldObjectPtr second = Build("garage_l1", 20, 10);
    EXPECT_THAT(manager.getVehiclesInGarage(second), ElementsAre(c));
    EXPECT_EQ(manager.getGarageForVehicle(b), first);
    EXPECT_EQ(manager.getGarageForVehicle(c), second);
    EXPECT_EQ(FieldLinks::Get().traffic->GetVehiclesOnDutyCountInGarage(first), 1);
    EXPECT_EQ(FieldLinks::Get().traffic->GetVehiclesOnDutyCountInGarage(second), 0);

    // Unlinking leaves a and b waiting: they do not move into the second building, although it
    // holds only c. Once a is gone, b alone returns when the first building is linked again.
    garage.RemoveBuilding(first);
    EXPECT_THAT(garage.GetGarageBuilding(*second)->Vehicles(), ElementsAre(c));
    EXPECT_THAT(manager.getVehiclesInGarage(first), IsEmpty());
    garage.removeVehicle(a);
    garage.AddBuilding(first);
    EXPECT_THAT(garage.GetGarageBuilding(*first)->Vehicles(), ElementsAre(b));
}

TEST_F(GarageTest, LinkingABuildingTwiceAddsNoRoom) {
    const GameFieldObjectPtr building = Build("garage_l1", 10, 10);
    player->garage()->AddBuilding(building);
    // One unlinking has to undo both linkings. Had the second one counted, a free place would
    // remain.
    player->garage()->RemoveBuilding(building);
    EXPECT_EQ(log.TakeWarnings("already linked"), 1);
    EXPECT_EQ(player->garage()->GetGarageBuildingWithFreeSpace(), nullptr);
}

TEST_F(GarageTest, TheNextBuildingIsAnUpgradeOnceTheLimitIsReached) {
    Item("garage_l1")->setLimit(1);
    EXPECT_EQ(player->garage()->libraryItemId(), "garage_l1");
    Item("garage_l1")->counter = 1;
    EXPECT_EQ(player->garage()->libraryItemId(), "garage_l2");
    EXPECT_EQ(player->helipad()->libraryItemId(), std::nullopt);
}

TEST_F(GarageTest, APortTakesItsSeaLaneAndItsShipsAlongWhenItMoves) {
    const GameFieldObjectPtr port = Build("port", 10, -3);
    const VehicleVOPtr withReward = Own("1001", "ship|2|0");
    const VehicleVOPtr idle = Own("1002", "ship|0|0");
    EXPECT_EQ(manager.getRoadNearGarage(idle, port)->cell(), (Cell{14, -2}));
    EXPECT_EQ(manager.getStartRoadOfArrival(idle, port)->cell(), (Cell{22, 28}));
    // The port itself and the twenty pieces that came with it; the two calls below take all of
    // them away.
    EXPECT_EQ(field->getObjectsCount(), 21);
    EXPECT_EQ(manager.roadSegments().size(), 1u);

    field->removeObject(port);
    manager.unregisterGarage(port);
    EXPECT_EQ(field->getObjectsCount(), 0);
    EXPECT_THAT(manager.roadSegments(), IsEmpty());
    // A port that is away leaves its ships no way at all, not the town's roads from the main road.
    LayMainRoad();
    EXPECT_EQ(manager.getStartRoadOfArrival(idle, port), nullptr);
    EXPECT_EQ(manager.getFinishRoadOfDeparture(idle, port), nullptr);
    EXPECT_EQ(manager.getRoadNearGarage(idle, port), nullptr);

    // The berth follows the port: (10, -3) gave (14, -2), and (30, 0) gives (34, 0).
    port->setCell({30, 0});
    field->addObject(port);
    manager.registerGarage(port);
    EXPECT_EQ(Road(34, 0).vehicle<VehicleVO>(), withReward);
    EXPECT_EQ(idle->road(), nullptr);
    EXPECT_EQ(player->port()->vehiclesOnField(), 1);
}

} // namespace
} // namespace brumvale
