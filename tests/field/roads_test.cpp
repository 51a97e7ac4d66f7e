/*
 * Covers what depends on neighbours: the shape of road pieces and fences, buildings finding their
 * road, the way a new road would take, and vehicles on a piece. Adding or removing a piece changes
 * the pieces around it, so the cases build the layout step by step and look again at older pieces.
 * Vehicles hold on to road data, which may therefore outlast the object it belongs to.
 */
#include "field/extensions/connectable.h"
#include "field/roads/field_vehicle.h"
#include "field/roads/road_data.h"
#include "field/tags/tag_checkers.h"
#include "foundation/display/bitmap.h"
#include "support/field_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps a fixed heading and remembers the last highlight, so a test can see what the field asked
// of it.
struct CarSprite : FieldVehicleSprite {
    explicit CarSprite(int heading) : heading(heading) {}
    int direction() const override { return heading; }
    void setHighlighted(bool value) override { lit = value; }
    void OnAddedToRoad() override {}

    int heading;
    bool lit = false;
};

// Returns the same sprite at each call, so the test and the road speak of one picture.
struct Car : FieldVehicle {
    std::string_view ModelId() const override { return "car"; }
    FieldVehicleSpritePtr FieldSprite() override { return sprite; }

    std::shared_ptr<CarSprite> sprite = std::make_shared<CarSprite>(Direction::SE);
};

using RoadsTest = FieldTest;

TEST_F(RoadsTest, PiecesTakeTheShapeOfTheirNeighboursAndJunctionsGetCrosswalks) {
    const auto middle = AddRoad(4, 4);
    EXPECT_EQ(middle->pictureUrl(), "road_3.png");
    const auto west = AddRoad(2, 4);
    EXPECT_EQ(west->pictureUrl(), "road_s2.png");
    // With its only neighbour at (2, 4) the piece is a dead end, but it falls back to the plain
    // straight picture. The direction is known all the same.
    EXPECT_EQ(middle->pictureUrl(), "road_1.png") << "The item lacks this dead end";
    EXPECT_EQ(middle->roadData()->GetDeadEndDirection(), Direction::SE);
    const auto arm = AddRoad(4, 6);
    EXPECT_EQ(middle->pictureUrl(), "road_c3.png");
    AddRoad(4, 8);
    AddRoad(6, 4);
    EXPECT_EQ(middle->pictureUrl(), "road_t2.png");
    EXPECT_EQ(arm->pictureUrl(), "road_z2.png");
    // The arm runs straight between (4, 4) and (4, 8) and touches the junction at (4, 4), which is
    // what gives it the crosswalk.
    EXPECT_THAT(field->Crosswalks(), ElementsAre(arm));

    arm->roadData()->SetPedestrians(1);
    // A third neighbour makes the arm a junction itself. It keeps its crosswalk flag but leaves
    // the field's list, and its pedestrian booking is cleared.
    AddRoad(2, 6);
    EXPECT_TRUE(arm->roadData()->isCrosswalk());
    EXPECT_THAT(field->Crosswalks(), testing::Not(testing::Contains(arm)));
    EXPECT_FALSE(arm->roadData()->havePedestrian());

    const auto lane = AddRoad(-6, 0);
    AddRoad(-6, 2);
    EXPECT_EQ(lane->pictureUrl(), "road_2.png");
}

TEST_F(RoadsTest, ABuildingIsConnectedThroughASideOnlyAndOnlyToTheMainRoad) {
    const auto market = Add("market_l1", 4, 4);
    AddRoad(-6, 0);
    // This piece meets the market at a corner only, and the next one touches its side but is not
    // part of the main road, so neither counts.
    AddRoad(8, 8);
    AddRoad(8, 4, false);
    field->checkBuildingForRoads(market);
    EXPECT_TRUE(market->buildingData()->roadRequiredButNotExists());

    const auto beside = AddRoad(2, 6);
    // The link is made from the road's side here, without asking the building to check again.
    field->checkRoadForConnectedBuildings(beside);
    EXPECT_EQ(market->buildingData()->nearestRoadConnectedToMain(), beside->roadData());

    // The building belongs in the first place; the other way round gives null and one logged
    // error.
    EXPECT_EQ(field->getConnectedRoad(beside, market), nullptr);
    EXPECT_EQ(log.TakeErrors("linkedWithRoad"), 1);
}

TEST_F(RoadsTest, TheWayToTheRoadGoesRoundObstacles) {
    BuyLand(0, 0, 8, 0);
    const auto mill = Add("mill_l1", 10, 0);
    AddRoad(0, 0);
    EXPECT_THAT(field->constructRoadPathTo(mill, 40), IsEmpty()) << "There is no main road";

    AddRoad(-6, 0);
    EXPECT_THAT(field->constructRoadPathTo(mill, 40),
                ElementsAre(Cell{8, 0}, Cell{6, 0}, Cell{4, 0}, Cell{2, 0}));
    // A limit of 4 is too small even for this way of four pieces.
    EXPECT_THAT(field->constructRoadPathTo(mill, 4), IsEmpty());

    // A piece off the main road is no goal, only an obstacle, and one tagged cell at (2, 0) is
    // enough to close the row. The way shifts to y = 2 and joins (0, 0) from there.
    AddRoad(6, 0, false);
    field->taggedSectors().getOrCreateCheckerMask("coast").addRectangleArea(2, 0, 2, 0);
    EXPECT_THAT(field->constructRoadPathTo(mill, 40),
                ElementsAre(Cell{8, 2}, Cell{6, 2}, Cell{4, 2}, Cell{2, 2}, Cell{0, 2}));
    // The search must leave all nine cells of the mill registered to it.
    EXPECT_EQ(field->Mask().GetSingleObjectAt(10, 0, 3, 3, GameFieldLayer::Default), mill);
}

TEST_F(RoadsTest, ABookedPieceOutlivesItsRemoval) {
    GameFieldObjectPtr piece = AddRoad(0, 0, false);
    const auto other = AddRoad(2, 0, false);
    const auto car = std::make_shared<Car>();
    piece->roadData()->addVehicleOnRoad(car);
    piece->roadData()->addVehicleOnRoad(car);
    EXPECT_EQ(log.TakeErrors("Vehicle already on that road"), 1);
    // The car is not on this piece, so nothing is removed and the attempt is only logged.
    other->roadData()->removeVehicleFromRoad(car);
    EXPECT_EQ(log.TakeErrors("road"), 2);

    field->removeObject(piece);
    // The exchange gives up the test's reference but keeps the object alive until kill returns.
    // After that only the car holds the road data, which must no longer point to the object.
    std::exchange(piece, nullptr)->kill();
    EXPECT_EQ(car->road()->gameFieldObject(), nullptr);
    // Refreshing the neighbours has to work without a field object behind the data.
    car->road()->updateRoadsAround(true);
    car->road()->removeVehicleFromRoad(car);
    EXPECT_EQ(car->road(), nullptr);
    // The neighbour must not count the removed piece as a connection.
    EXPECT_TRUE(other->roadData()->singleCell());
}

TEST_F(RoadsTest, VehiclesOnOnePieceAreDrawnInTheOrderOfTheirLanes) {
    const auto piece = AddRoad(0, 0);
    for (const int heading : {Direction::SE, Direction::NW, Direction::NE, Direction::SW}) {
        piece->roadData()->addVehicleSpriteToFieldObject(std::make_shared<CarSprite>(heading));
    }
    std::vector<int> backToFront;
    for (int index = 0; index < piece->numChildren(); ++index) {
        backToFront.push_back(piece->getChildAt(index)->SharedAs<CarSprite>()->heading);
    }
    // Children are drawn in index order, and the expected order differs from the one in which the
    // cars were added.
    EXPECT_THAT(backToFront, ElementsAre(Direction::NW, Direction::SW, Direction::SE, Direction::NE));
}

TEST_F(RoadsTest, ATapOnARoadPicksTheVehicleOnItToo) {
    const auto piece = AddRoad(0, 0);
    const auto rock = Add("rock", 4, 4);
    const auto car = std::make_shared<Car>();
    piece->roadData()->addVehicleOnRoad(car);

    field->checkObjectsUnderCursor({piece->bitmap()});
    EXPECT_EQ(field->objectUnderCursor(), piece);
    EXPECT_TRUE(car->sprite->lit);

    // The first object in the list wins, the null entry is passed over, and both the road and its
    // car lose the highlight.
    field->checkObjectsUnderCursor({rock->bitmap(), nullptr, piece->bitmap()});
    EXPECT_TRUE(rock->highlighted());
    EXPECT_FALSE(piece->highlighted() || car->sprite->lit);

    // A vehicle hit directly replaces the object, even though the rock comes before it.
    field->checkObjectsUnderCursor({rock->bitmap(), car->sprite});
    EXPECT_EQ(field->objectUnderCursor(), nullptr);
    EXPECT_EQ(field->vehicleUnderCursor(), car->sprite);
}

TEST_F(RoadsTest, FencesJoinTheirLikeAndPartAgain) {
    using Shape = GameFieldObjectConnectable::ConnectionState;
    // Adding a piece to the field and joining it to its neighbours are separate steps, done here
    // in that order.
    const auto put = [&](const char* id, int x, int y) {
        const auto piece = Add(id, x, y);
        GameFieldObjectConnectable::onObjectAdded(piece, *field);
        return piece;
    };
    // The rock stands beside the gate's cell but cannot be joined, so it must not change any
    // shape.
    put("rock", 1, 1);
    const auto first = put("fence", 0, 0);
    const auto last = put("fence", 0, 2);
    // The gate comes last so that it has to update the fences on both sides as well as itself.
    const auto middle = put("gate", 0, 1);
    EXPECT_EQ(first->connectable()->CurrentState(), Shape::Impasse_right);
    EXPECT_EQ(middle->connectable()->CurrentState(), Shape::Horizontal);
    EXPECT_EQ(last->connectable()->CurrentState(), Shape::Impasse_left);

    field->removeObject(middle);
    // This runs after the removal, so the neighbours no longer find the gate; the test's own
    // reference keeps it usable.
    GameFieldObjectConnectable::onObjectRemoved(middle, *field);
    EXPECT_EQ(last->connectable()->CurrentState(), Shape::Single);
    EXPECT_EQ(last->pictureUrl(), "fence.png");
}

} // namespace
} // namespace brumvale
