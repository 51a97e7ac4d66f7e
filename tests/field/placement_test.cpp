#include "field/placement/place_finder.h"
#include "field/tags/tag_checkers.h"
#include "foundation/util/error.h"
#include "support/field_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;

class PlacementTest : public FieldTest {
protected:
    int Test(const char* id, int x, int y, bool buyMode = false) {
        const bool allowed = field->canPlaceObject(Make(id, x, y), buyMode);
        EXPECT_EQ(allowed, field->lastCanPlaceResult() == GameField::CAN_PLACE_OK);
        return field->lastCanPlaceResult();
    }

    TagCheckers& tags = field->taggedSectors();
};

TEST_F(PlacementTest, SaysWhyAnObjectMayNotStandSomewhere) {
    BuyLand(0, 0, 8, 0);
    Add("dirt", 0, 0);
    Add("wheat", 2, 0);
    Add("mill_l1", 8, 0);
    EXPECT_EQ(Test("wheat", 0, 0), GameField::CAN_PLACE_OK);
    EXPECT_EQ(Test("wheat", 1, 0), GameField::CAN_PLACE_FIELD_OCCUPIED);
    EXPECT_EQ(Test("forest_trail", 3, 1), GameField::CAN_PLACE_FIELD_OCCUPIED);
    EXPECT_EQ(Test("wheat", 0, 7), GameField::CAN_PLACE_NO_EXTENSION);
    EXPECT_EQ(Test("boat", 0, 7), GameField::CAN_PLACE_WRONG_TAG);
    EXPECT_EQ(Test("opened_territory", 0, 8), GameField::CAN_PLACE_OK);
    EXPECT_EQ(Test("mill_l2", 8, 0, true), GameField::CAN_PLACE_OK);
    EXPECT_EQ(Test("mill_l2", 8, 4, true), GameField::CAN_PLACE_UNDEFINED);
    EXPECT_EQ(Test("mill_l2", 8, 4, false), GameField::CAN_PLACE_OK);
}

TEST_F(PlacementTest, TagsMustAgreeWithTheAreasAndSpots) {
    const auto pond = Add("pond", 0, 0);
    tags.addChecker(std::make_shared<TagCheckerLine>("port_a", 3, 0, 3, 2));
    const struct {
        const char* id;
        Cell cell;
        int result;
        const char* tag;
    } cases[] = {
        {"wheat", {4, 0}, TagCheckers::TAG_CAN_PLACE_OK, "none"},
        {"wheat", {1, 1}, TagCheckers::TAG_CAN_PLACE_TAGGED_SECTOR, "water"},
        {"boat", {1, 1}, TagCheckers::TAG_CAN_PLACE_OK, "none"},
        {"boat", {3, 1}, TagCheckers::TAG_CAN_PLACE_PARTIAL_INTERSECTION, "none"},
        {"boat", {4, 1}, TagCheckers::TAG_CAN_PLACE_OBJECT_WITH_TAG, "water"},
        {"pier", {3, 1}, TagCheckers::TAG_CAN_PLACE_OK, "none"},
        {"pier", {4, 1}, TagCheckers::TAG_CAN_PLACE_OBJECT_WITH_TAG, "port_a"},
    };
    for (const auto& [id, cell, result, tag] : cases) {
        SCOPED_TRACE(id + testing::PrintToString(cell));
        tags.canPlaceObject(*Make(id, cell.x, cell.y));
        EXPECT_EQ(tags.lastCanPlaceResult(), result);
        EXPECT_EQ(tags.lastCanPlaceTag(), tag);
    }
    field->removeObject(pond);
    EXPECT_TRUE(tags.canPlaceObject(*Make("wheat", 1, 1)));
    EXPECT_THROW(tags.getOrCreateCheckerMask("port_a"), Error);
}

TEST_F(PlacementTest, AnAreaNamesItsSectorsBestFirst) {
    TagCheckerMask area("island_a");
    area.addRectangleArea(5, 0, 4, 3);
    EXPECT_EQ(log.TakeErrors("Incorrect tagged sector"), 1);
    area.addRectangleArea(7, 0, 7, 0);
    EXPECT_THAT(area.GetExtensionsWithTag(), ElementsAre(Cell{0, 0}, Cell{0, -1}, Cell{1, 0}));
    area.addRectangleArea(10, 2, 11, 2);
    EXPECT_EQ(area.GetExtensionsWithTag().front(), (Cell{1, 0}));
}

TEST_F(PlacementTest, ACropGoesToDirtElseToTheLastHarvestElseToTheFarEdge) {
    const auto crop = Make("wheat");
    EXPECT_FALSE(field->findEmptySpace(crop));

    BuyLand(0, 0, 8, 8);
    BuyLand(40, 0, 40, 0); // The harbour is no part of the farm.
    ASSERT_TRUE(field->findEmptySpace(crop));
    EXPECT_EQ(crop->cell(), (Cell{14, 14}));

    field->SetLastHarvestPoint(9, 3);
    ASSERT_TRUE(field->findEmptySpace(crop));
    EXPECT_EQ(crop->cell(), (Cell{8, 2}));

    Add("dirt", 12, 10);
    Add("dirt", 2, 6);
    ASSERT_TRUE(field->findEmptySpace(crop));
    EXPECT_EQ(crop->cell(), (Cell{2, 6}));
    EXPECT_EQ(crop->x(), 16 * 2 - 32 * 6);
}

TEST_F(PlacementTest, ARowGoesOnStraightThenTurnsThenGivesUp) {
    BuyLand(0, 0, 0, 0);
    const auto plant = [&](int x, int y) {
        Add("wheat", x, y);
        field->AddLastSerialPoint(x, y);
        const auto next = Make("wheat");
        EXPECT_TRUE(field->findSerialSpace(next));
        return next->cell();
    };
    EXPECT_EQ(plant(2, 2), (Cell{4, 2}));
    EXPECT_EQ(plant(2, 4), (Cell{2, 6}));
    EXPECT_EQ(plant(2, 6), (Cell{0, 6}));
    Add("wheat", 0, 4);
    EXPECT_EQ(plant(0, 6), (Cell{0, 2}));
    EXPECT_FALSE(field->GetPlaceFinder().GetPlaceHelper().HasLastPart());
}

TEST_F(PlacementTest, ABuildingGoesBesideTheRoadWithoutBlockingItsEnd) {
    BuyLand(0, 0, 8, 8);
    const auto mill = Add("mill_l1", 12, 4);
    EXPECT_FALSE(field->findEmptySpaceNearRoad(mill));
    EXPECT_EQ(field->Mask().GetObjectAt({12, 4}), mill);
    EXPECT_EQ(mill->cell(), (Cell{12, 4}));

    AddRoad(-6, 0);
    for (const int x : {0, 2, 4}) {
        AddRoad(x, 4);
    }
    ASSERT_TRUE(field->findEmptySpaceNearRoad(mill));
    EXPECT_EQ(mill->cell(), (Cell{5, 6}));
    EXPECT_TRUE(mill->buildingData()->isRoadExists());
    EXPECT_EQ(field->Mask().GetObjectAt({12, 4}), nullptr);
}

} // namespace
} // namespace brumvale
