/*
 * Checks where an object may stand and which place is picked for it. The first cases ask for a
 * verdict on a given cell, from occupancy, owned land and tags. The later ones let the field
 * choose: for crops, rows of crops, buildings beside a road and free places in general. The
 * general search is compared with a slow one that tries each cell, so its shortcuts may change as
 * long as the chosen cell does not. A search moves the object it is given but does not add it to
 * the field.
 */
#include "field/geometry/iso_math.h"
#include "field/placement/place_finder.h"
#include "field/tags/tag_checkers.h"
#include "foundation/util/error.h"
#include "support/field_test.h"

#include <algorithm>
#include <optional>
#include <random>

namespace brumvale {
namespace {

using testing::ElementsAre;

/// The free-place search for an object that needs no road, done the long way: every cell of the nearest
/// sectors is tested, and it settles once four of them, or all, have been looked at.
std::optional<Cell> EveryCellSearch(GameField& field, const GameFieldObjectPtr& object, engine::Vec2 center) {
    // Squared distance is enough, since it is only compared.
    const auto distance = [&](engine::Vec2 point) {
        const engine::Vec2 d = center - point;
        return d.x * d.x + d.y * d.y;
    };
    std::vector<Cell> sectors;
    for (const GameFieldObjectPtr& each : field.getAllObjects()) {
        if (each->libraryItem()->id == "opened_territory") {
            sectors.push_back(each->cell());
        }
    }
    // The sort must be stable: sectors equally far away keep the order in which the field lists
    // them, and that order can decide the result.
    std::ranges::stable_sort(sectors, {}, [&](Cell sector) {
        return distance(IsoMath::ToVector2(sector) + engine::Vec2(IsoMath::SectorSize / 2.0f));
    });
    const LibraryItemFieldData& data = *object->libraryItem()->fieldData;
    std::optional<Cell> best;
    float bestDistance = 0;
    int searched = 0;
    for (const Cell sector : sectors) {
        for (int x = sector.x; x < sector.x + IsoMath::SectorSize; ++x) {
            for (int y = sector.y; y < sector.y + IsoMath::SectorSize; ++y) {
                // Comparing the remainder with zero also works for negative cells: -3 % 2 is -1
                // and is skipped, -4 % 2 is 0 and is tried.
                if ((data.snapX > 1 && x % data.snapX != 0) || (data.snapY > 1 && y % data.snapY != 0)) {
                    continue;
                }
                // Both the centre and the placement check read the object's own cell, so it is set
                // first. The object is left on the last cell tried, not on the best one.
                object->setCell({x, y});
                const float score = distance(IsoMath::ToVector2(IsoMath::ObjectCenterIso(*object)));
                // The strict comparison lets the first of two equally near cells win, going by x
                // and then by y.
                if (field.canPlaceObject(object, true) && (!best || score < bestDistance)) {
                    best = Cell{x, y};
                    bestDistance = score;
                }
            }
        }
        ++searched;
        // A place in the first sector does not end the search, since a neighbouring sector may
        // hold a nearer one. If the first four have none, it goes on and stops at the first sector
        // that does.
        if (best && (searched >= 4 || searched == static_cast<int>(sectors.size()))) {
            return best;
        }
    }
    return std::nullopt;
}

class PlacementTest : public FieldTest {
protected:
    // Besides giving the reason, this checks that the returned bool and the stored result agree.
    int Test(const char* id, int x, int y, bool buyMode = false) {
        const bool allowed = field->canPlaceObject(Make(id, x, y), buyMode);
        EXPECT_EQ(allowed, field->lastCanPlaceResult() == GameField::CAN_PLACE_OK);
        return field->lastCanPlaceResult();
    }

    // Bound while the fixture is constructed, so the base class must have its field ready by then,
    // not only in SetUp.
    TagCheckers& tags = field->taggedSectors();
};

TEST_F(PlacementTest, SaysWhyAnObjectMayNotStandSomewhere) {
    // The land covers x 0 to 15 and y 0 to 7.
    BuyLand(0, 0, 8, 0);
    Add("dirt", 0, 0);
    Add("wheat", 2, 0);
    Add("mill_l1", 8, 0);
    // A crop may lie on dirt; one cell further it also overlaps the wheat at (2, 0).
    EXPECT_EQ(Test("wheat", 0, 0), GameField::CAN_PLACE_OK);
    EXPECT_EQ(Test("wheat", 1, 0), GameField::CAN_PLACE_FIELD_OCCUPIED);
    EXPECT_EQ(Test("forest_trail", 3, 1), GameField::CAN_PLACE_FIELD_OCCUPIED);
    // The crop is two cells deep and reaches y = 8, which is not owned. The boat on the same cell
    // fails on its tag, which is reported ahead of the missing land.
    EXPECT_EQ(Test("wheat", 0, 7), GameField::CAN_PLACE_NO_EXTENSION);
    EXPECT_EQ(Test("boat", 0, 7), GameField::CAN_PLACE_WRONG_TAG);
    EXPECT_EQ(Test("opened_territory", 0, 8), GameField::CAN_PLACE_OK);
    // In buy mode the next level goes exactly onto the building it replaces; anywhere else it is
    // refused, while a plain check allows the free cell.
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
        // The returned bool is ignored because the result and the tag, read next, say more.
        tags.canPlaceObject(*Make(id, cell.x, cell.y));
        EXPECT_EQ(tags.lastCanPlaceResult(), result);
        EXPECT_EQ(tags.lastCanPlaceTag(), tag);
    }
    // The water area leaves with the pond, so a crop may stand there again.
    field->removeObject(pond);
    EXPECT_TRUE(tags.canPlaceObject(*Make("wheat", 1, 1)));
    // The name is already taken by a line, and a line cannot be handed out as a mask.
    EXPECT_THROW(tags.getOrCreateCheckerMask("port_a"), Error);
}

TEST_F(PlacementTest, AnAreaNamesItsSectorsBestFirst) {
    TagCheckerMask area("island_a");
    // The corners are in the wrong order (5 is greater than 4), so the rectangle is logged and
    // adds no cells.
    area.addRectangleArea(5, 0, 4, 3);
    EXPECT_EQ(log.TakeErrors("Incorrect tagged sector"), 1);
    area.addRectangleArea(7, 0, 7, 0);
    // These are sector numbers, not cells. The single cell (7, 0) lies in sector (0, 0) and
    // borders on (0, -1) and (1, 0), which follow as neighbours.
    EXPECT_THAT(area.GetExtensionsWithTag(), ElementsAre(Cell{0, 0}, Cell{0, -1}, Cell{1, 0}));
    area.addRectangleArea(10, 2, 11, 2);
    // Sector (1, 0) now holds two tagged cells against one in (0, 0), so it moves to the front.
    EXPECT_EQ(area.GetExtensionsWithTag().front(), (Cell{1, 0}));
}

TEST_F(PlacementTest, ACropGoesToDirtElseToTheLastHarvestElseToTheFarEdge) {
    const auto crop = Make("wheat");
    EXPECT_FALSE(field->findEmptySpace(crop));

    BuyLand(0, 0, 8, 8);
    BuyLand(40, 0, 40, 0); // The harbour is no part of the farm.
    ASSERT_TRUE(field->findEmptySpace(crop));
    // The farm ends at 15 both ways, so (14, 14) is the last spot for a 2x2 crop.
    EXPECT_EQ(crop->cell(), (Cell{14, 14}));

    field->SetLastHarvestPoint(9, 3);
    ASSERT_TRUE(field->findEmptySpace(crop));
    // The harvest point (9, 3) is brought down to the crop's grid of 2.
    EXPECT_EQ(crop->cell(), (Cell{8, 2}));

    Add("dirt", 12, 10);
    Add("dirt", 2, 6);
    ASSERT_TRUE(field->findEmptySpace(crop));
    EXPECT_EQ(crop->cell(), (Cell{2, 6}));
    // Choosing a cell must also move the object on screen: 32 - 192 = -160.
    EXPECT_EQ(crop->x(), 16 * 2 - 32 * 6);
}

TEST_F(PlacementTest, AFreePlaceIsTheNearestOfTheNearestSectorsOnABusyFarm) {
    // Bought out of order, with a gap, so that ties between sectors go by the order of buying.
    std::mt19937 random(7);
    std::vector<Cell> sectors;
    for (int x = -16; x <= 40; x += 8) {
        for (int y = 0; y <= 40; y += 8) {
            sectors.push_back({x, y});
        }
    }
    std::ranges::shuffle(sectors, random);
    std::vector<GameFieldObjectPtr> lands;
    for (const Cell sector : sectors) {
        lands.push_back(Add("opened_territory", sector.x, sector.y));
    }
    field->removeObject(lands[3]);
    field->removeObject(lands[10]);
    // Land 3 returns at the end of the list while land 10 stays away, leaving a hole in the farm.
    field->addObject(lands[3]);
    const char* clutter[] = {"rock", "building_site_2x2", "building_site_3x3", "power_plant"};
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> cellX(-16, 47);
    std::uniform_int_distribution<int> cellY(0, 47);
    for (int tries = 0; tries < 900; ++tries) {
        const auto object = Make(clutter[kind(random)], cellX(random), cellY(random));
        if (field->canPlaceObject(object, true)) {
            field->addObject(object);
        }
    }

    // The points include a sector's middle, a corner where four sectors meet, a spot far outside
    // and one on an edge, where ties are likely.
    const engine::Vec2 centers[] = {{20, 20}, {8, 8}, {-5.5f, 3}, {47, 47}, {100, -30}, {24, 0}};
    for (const char* id : {"rock", "building_site_3x3", "wheat", "power_plant", "building_site_4x4"}) {
        for (const engine::Vec2 center : centers) {
            SCOPED_TRACE(testing::Message() << id << " around " << center.x << ", " << center.y);
            const auto object = Make(id);
            // The slow search gets an object of its own because it leaves it on some other cell.
            const std::optional<Cell> expected = EveryCellSearch(*field, Make(id), center);
            ASSERT_EQ(field->GetPlaceFinder().FindEmptySpace(object, center), expected.has_value());
            if (expected) {
                EXPECT_EQ(object->cell(), *expected);
            }
        }
    }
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
    // One point gives no direction yet, so the row starts along x.
    EXPECT_EQ(plant(2, 2), (Cell{4, 2}));
    // From (2, 2) to (2, 4) the row runs along y and goes on to (2, 6).
    EXPECT_EQ(plant(2, 4), (Cell{2, 6}));
    // Straight on would be (2, 8), off the land, so the row turns aside.
    EXPECT_EQ(plant(2, 6), (Cell{0, 6}));
    Add("wheat", 0, 4);
    // (-2, 6) and (0, 8) are off the land and (0, 4) is taken, so the row ends. The crop still
    // gets a place, but the remembered row is dropped.
    EXPECT_EQ(plant(0, 6), (Cell{0, 2}));
    EXPECT_FALSE(field->GetPlaceFinder().GetPlaceHelper().HasLastPart());
}

TEST_F(PlacementTest, ABuildingGoesBesideTheRoadWithoutBlockingItsEnd) {
    BuyLand(0, 0, 8, 8);
    const auto mill = Add("mill_l1", 12, 4);
    EXPECT_FALSE(field->findEmptySpaceNearRoad(mill));
    // A failed search must leave the mill registered where it stood.
    EXPECT_EQ(field->Mask().GetObjectAt({12, 4}), mill);
    EXPECT_EQ(mill->cell(), (Cell{12, 4}));

    AddRoad(-6, 0);
    for (const int x : {0, 2, 4}) {
        AddRoad(x, 4);
    }
    ASSERT_TRUE(field->findEmptySpaceNearRoad(mill));
    // The road covers x 0 to 5 and y 4 to 5. At (5, 6) the mill touches its side with one cell and
    // leaves the ground beyond x = 5 open for the road to go on.
    EXPECT_EQ(mill->cell(), (Cell{5, 6}));
    EXPECT_TRUE(mill->buildingData()->isRoadExists());
    EXPECT_EQ(field->Mask().GetObjectAt({12, 4}), nullptr);
}

TEST_F(PlacementTest, APickedPlaceKeepsOffTheCropBeds) {
    // Beds fill the sector's nearer half; the road along it is beside them only.
    BuyLand(0, 0, 0, 0);
    for (int x = 0; x < 8; x += 2) {
        for (int y = 0; y < 4; y += 2) {
            Add("dirt", x, y);
        }
    }
    AddRoad(-6, 0);
    for (const int y : {0, 2}) {
        AddRoad(-2, y);
    }
    for (const char* id : {"mill_l1", "power_plant", "building_site_4x4"}) {
        SCOPED_TRACE(id);
        const auto object = Make(id);
        ASSERT_TRUE(field->GetPlaceFinder().FindEmptySpace(object, {2, 2}));
        // The search starts among the beds, so without the rule a cell there would be nearest.
        EXPECT_GE(object->cell().y, 4);
        // A spot chosen by hand may still take them.
        object->setCell({0, 0});
        EXPECT_TRUE(field->canPlaceObject(object, true));
    }
    const auto crop = Make("wheat");
    ASSERT_TRUE(field->GetPlaceFinder().FindEmptySpace(crop, {2, 2}));
    EXPECT_LT(crop->cell().y, 4);

    // With nothing but beds left, a building finds no place.
    for (int x = 0; x < 8; x += 2) {
        for (int y = 4; y < 8; y += 2) {
            Add("dirt", x, y);
        }
    }
    EXPECT_FALSE(field->GetPlaceFinder().FindEmptySpace(Make("mill_l1"), {2, 2}));
}

} // namespace
} // namespace brumvale
