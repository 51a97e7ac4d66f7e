/*
 * Checks that the field's derived records agree with its plain list of objects: the layered cell
 * mask, the counters and links per item, the id lookup, and the building and land lists. Objects
 * enter and leave through addObject, removeObject and replaceObjectWith, after which the mask is
 * asked about cells or rectangles. Other tests cover land purchase, where a sector is eight cells
 * wide and named by its lowest corner, then building queries and the forest. The forest data
 * counts sectors by index instead, so index 3 begins at cell 24.
 */
#include "content/globals/vantrel_globals.h"
#include "field/geometry/direction.h"
#include "field/layout/initial_field_data.h"
#include "field/tags/tag_checkers.h"
#include "support/field_test.h"

#include <random>

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameFieldTest : public FieldTest {
protected:
    /// Checks the mask and the catalogue's counts against what the object list alone says.
    void ExpectBooksToMatchTheObjects(const CellRect& area) {
        // Looking up an uncovered cell creates a null entry, which is just what the mask should
        // answer there.
        std::map<std::pair<GameFieldLayer, Cell>, GameFieldObjectPtr> covered;
        std::map<LibraryItemPtr, std::vector<GameFieldObject*>> placed;
        for (const GameFieldObjectPtr& object : field->getAllObjects()) {
            placed[object->libraryItem()].push_back(object.get());
            object->footprint().ForEach([&](Cell cell) {
                covered[{object->libraryItem()->fieldData->Layer, cell}] = object;
            });
            // Id 0 means no id, and such an object must not be found by it.
            EXPECT_EQ(field->getObjectByObjectId(object->objectId()), object->objectId() ? object : nullptr);
        }
        // Relies on Legal being the last layer.
        for (int index = 0; index <= static_cast<int>(GameFieldLayer::Legal); ++index) {
            const auto layer = static_cast<GameFieldLayer>(index);
            area.ForEach([&](Cell cell) {
                const GameFieldObjectPtr& expected = covered[{layer, cell}];
                ASSERT_EQ(field->Mask().GetObjectAt(cell, layer), expected);
                ASSERT_EQ(field->Mask().IsNotEmpty(cell.x, cell.y, 1, 1, layer), expected != nullptr);
                // With the last argument true, dirt counts as empty ground.
                ASSERT_EQ(field->Mask().IsEmpty(cell.x, cell.y, 1, 1, layer, true),
                          !expected || expected->libraryItem()->id == "dirt");
            });
        }
        for (const LibraryItemPtr& item : Library::instance().items()) {
            EXPECT_EQ(item->counter, std::ssize(placed[item])) << item->id;
            // The vectors are compared in order, so linked objects must follow the order of the
            // object list too.
            EXPECT_EQ(item->linkedObjects<GameFieldObject>(), placed[item]) << item->id;
        }
        EXPECT_EQ(field->containerObjects()->numChildren(), field->getObjectsCount());
        GameFieldObjects buildings;
        GameFieldObjects lands;
        for (const GameFieldObjectPtr& object : field->getAllObjects()) {
            if (object->buildingData()) {
                buildings.push_back(object);
            }
            if (object->libraryItem()->id == "opened_territory") {
                lands.push_back(object);
            }
        }
        EXPECT_EQ(field->getAllBuildings(), buildings);
        EXPECT_EQ(field->getAllLands(), lands);
    }
};

TEST_F(GameFieldTest, RandomAddsMovesAndRemovalsKeepTheBooksStraight) {
    const std::vector<const char*> ids{"wheat", "dirt",         "rock",    "road_2x2",
                                       "fence", "forest_trail", "mill_l1", "market_l1"};
    BuyLand(-16, -16, 8, 8);
    // The land was added first and is never picked below, so indexes from here on belong to the
    // random objects.
    const int land = field->getObjectsCount();
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // Cells from -18 to 17 reach past the bought land, which spans -16 to 15, so some placements
    // are refused.
    const auto anywhere = [&] { return Cell{below(36) - 18, below(36) - 18}; };

    for (int step = 0; step < 3000; ++step) {
        // Of five equally likely actions, 0 to 2 add a new object, 3 moves one and 4 removes one.
        // With only land left, an add is forced.
        const int action = field->getObjectsCount() == land ? 0 : below(5);
        GameFieldObjectPtr object;
        if (action < 3) {
            object = Make(ids[below(std::ssize(ids))]);
            object->generateObjectId();
        } else {
            object = field->getObjectByIndex(land + below(field->getObjectsCount() - land));
            field->removeObject(object);
        }
        // The cell changes only while the object is off the field; otherwise removal would look
        // for it in the wrong mask cells.
        object->setCell(anywhere());
        if (action < 4 && field->canPlaceObject(object, false)) {
            field->addObject(object);
        } else {
            // Reached by removals, and also by adds and moves whose new cell is not allowed.
            object->kill();
        }
    }
    field->sort();
    ASSERT_GT(field->getObjectsCount(), 50);
    // The area is a corner and a size, so it covers cells -20 to 23 and leaves room for footprints
    // starting at 17.
    ExpectBooksToMatchTheObjects({{-20, -20}, {44, 44}});

    field->destroy();
    EXPECT_THAT(field->getAllObjects(), IsEmpty());
    ExpectBooksToMatchTheObjects({{-20, -20}, {44, 44}});
}

TEST_F(GameFieldTest, BoughtLandAndBuildingsAreListedInTheOrderOfTheObjects) {
    BuyLand(0, 0, 16, 0);
    const auto mill = Add("mill_l1", 0, 0);
    Add("market_l1", 8, 0);
    const GameFieldObjectPtr middle = field->getObjectByIndex(1);
    // Taking out the middle of three lands and adding it back later moves it to the end, while the
    // replacement below keeps the mill's slot ahead of the market.
    field->removeObject(middle);
    field->replaceObjectWith(mill, Make("mill_l2", 0, 0));
    field->addObject(middle);
    Add("rock", 4, 4);
    ExpectBooksToMatchTheObjects({{0, 0}, {24, 8}});
    EXPECT_EQ(field->getAllLands().back(), middle);

    field->destroy();
    ExpectBooksToMatchTheObjects({{0, 0}, {24, 8}});
}

TEST_F(GameFieldTest, MaskLogsOverlapsAndAnswersAboutRectangles) {
    const auto first = Add("wheat", 4, 6);
    GameFieldMask& mask = field->Mask();
    EXPECT_EQ(mask.GetSingleObjectAt(4, 6, 2, 2, GameFieldLayer::Default), first);
    // The crop is two cells wide, so a third column is not covered and no single object fills the
    // rectangle.
    EXPECT_EQ(mask.GetSingleObjectAt(4, 6, 3, 2, GameFieldLayer::Default), nullptr);
    EXPECT_FALSE(mask.IsEmptyAboveLayer(5, 7, 2, 2, GameFieldLayer::Trail));
    EXPECT_TRUE(mask.IsEmptyAboveLayer(5, 7, 2, 2, GameFieldLayer::Default));

    // Overlaps the first crop in column 5 only, at rows 6 and 7, which is why two errors are
    // logged each time.
    const auto second = Add("wheat", 5, 6);
    EXPECT_EQ(log.TakeErrors("ERR542"), 2);
    field->removeObject(first);
    EXPECT_EQ(log.TakeErrors("ERR541 Mask contains wrong object"), 2);
    field->removeObject(second);
    // Removing the first crop cleared the two shared cells even though they held the second, so
    // nothing is left in them.
    EXPECT_EQ(log.TakeErrors("ERR541 Mask contains no object"), 2);

    // The second argument puts the object on the Field layer of the mask instead of its own.
    field->addObject(first, true);
    EXPECT_EQ(mask.GetObjectAt(4, 6, GameFieldLayer::Default), nullptr);
    EXPECT_EQ(mask.GetObjectAt(4, 6, GameFieldLayer::Field), first);
}

TEST_F(GameFieldTest, ReplacementKeepsTheDepthAndDirtGivesWay) {
    Add("rock", 0, 0);
    const auto crop = Add("wheat", 2, 2);
    Add("rock", 6, 6);
    const auto dirt = Make("dirt", 2, 2);
    field->replaceObjectWith(crop, dirt);
    // The new object takes over the slot between the two rocks, and the one removed reports -1.
    EXPECT_EQ(dirt->depth(), 1);
    EXPECT_EQ(crop->depth(), -1);

    // Touches only the corner of the dirt at (3, 3), yet the whole patch goes, including its cell
    // (2, 2).
    Add("rock", 3, 3);
    EXPECT_EQ(Item("dirt")->counter, 0);
    EXPECT_EQ(field->Mask().GetObjectAt({2, 2}), nullptr);
}

TEST_F(GameFieldTest, ASecondObjectWithAnIdDoesNotUnseatTheFirst) {
    const auto first = Load("rock|0|0", 12);
    const auto second = Load("rock|1|0", 12);
    EXPECT_EQ(log.TakeErrors("id"), 1);
    // Removing the duplicate must not unregister the id, which still belongs to the first object.
    // Once the first is gone, the id can be used again.
    field->removeObject(second);
    EXPECT_EQ(field->getObjectByObjectId(12), first);
    field->removeObject(first);
    const auto third = Load("rock|2|0", 12);
    EXPECT_EQ(field->getObjectByObjectId(12), third);
}

TEST_F(GameFieldTest, TheMapEndsAtTheRoadTheSeaAndItsCutCorners) {
    const auto onMap = [](Cell sector) { return GameField::avaliableTerritoryAt(sector.x, sector.y); };
    for (const Cell sector : {Cell{56, 0}, {-32, 64}, {-24, -48}, {-32, 80}, {-48, 48}}) {
        EXPECT_TRUE(onMap(sector)) << testing::PrintToString(sector);
    }
    for (const Cell sector : {Cell{64, 0}, {-8, 16}, {-32, 48}, {-40, 56}, {-32, -48}, {-40, 80}, {88, 24}}) {
        EXPECT_FALSE(onMap(sector)) << testing::PrintToString(sector);
    }
    VantrelGlobals::ISLAND_ENABLED = true;
    EXPECT_TRUE(onMap({88, 24}));
    EXPECT_FALSE(onMap({88, 8}));
    // Without the sea this row ends earlier: its last sector was 56 and is now 32.
    VantrelGlobals::SEA_ENABLED = false;
    EXPECT_TRUE(onMap({32, 0}));
    EXPECT_FALSE(onMap({40, 0}));
}

TEST_F(GameFieldTest, LandIsForSaleNextToBoughtLand) {
    BuyLand(0, 0, 8, 0);
    BuyLand(0, 16, 0, 16);
    EXPECT_EQ(field->getAdjacentSector(0, 8), Direction::NE);
    // Sector (16, 8) meets bought land only diagonally, at (8, 0), which is not enough. Sector
    // (-8, 0) does share a side with (0, 0) and is refused all the same.
    EXPECT_FALSE(field->canBuySector(16, 8));
    EXPECT_FALSE(field->canBuySector(-8, 0));
    // The point lies in a sector already bought, and the nearest one for sale starts two cells
    // away, at x 16.
    EXPECT_EQ(field->getClosestAvailableForBuyingSector({14, 3}), engine::Vec2(16, 0));
}

TEST_F(GameFieldTest, BuyingTheShoreAndTheSeaExtendsWaterAndCoast) {
    VantrelGlobals::ISLAND_ENABLED = true;
    // Both references are taken before the purchase, so buying land has to update these masks in
    // place.
    const TagCheckerMask& water = field->taggedSectors().getOrCreateCheckerMask("water");
    const TagCheckerMask& coast = field->taggedSectors().getOrCreateCheckerMask("coast");
    BuyLand(48, 16, 72, 24);
    // Rectangles are corner and size: water fills columns 54 to 71 across both bought rows, while
    // the coast takes columns 52 and 53 from row 24 on.
    EXPECT_TRUE(water.isRectInside(54, 16, 18, 16));
    EXPECT_FALSE(water.isRectInside(53, 24, 1, 1));
    EXPECT_TRUE(coast.isRectInside(52, 24, 2, 8));
    EXPECT_FALSE(coast.isRectInside(52, 23, 1, 1));
    EXPECT_FALSE(water.isRectInside(72, 24, 1, 1));
    EXPECT_FALSE(water.isRectInside(78, 21, 1, 1));
}

TEST_F(GameFieldTest, QueriesFollowUpgradeChainsRecipesAndStates) {
    const auto mill = Load("mill_l1|0|0|13|0");
    const auto plant = Load("power_plant|3|0|4|0");
    const auto garage = Load("garage_l1|8|0|3|0");
    // With true, a lower level that can be upgraded to the requested item also matches.
    EXPECT_EQ(field->GetObjectByLibraryItem("mill_l2", true), mill);
    EXPECT_EQ(field->GetObjectByLibraryItem("mill_l2", false), nullptr);
    // The same mill appears twice, so the length of this list is not a number of buildings.
    EXPECT_THAT(field->getBuildingsProduced("item_flour"), ElementsAre(mill, mill));
    // The garage comes first although the mill was loaded earlier and its type is named first.
    EXPECT_THAT(field->getBuildingObjectsByTypes({BuildingType::PRODUCTION, BuildingType::GARAGE}),
                ElementsAre(garage, mill));
    EXPECT_THAT(field->getAllGarageBuildings(), ElementsAre(garage));
    EXPECT_THAT(field->GetAllElectricityBuildings(), ElementsAre(plant));
    EXPECT_THAT(field->GetAllActiveBuildings(), ElementsAre(plant));
    EXPECT_EQ(field->FindNeighbourBuilding(mill), plant);

    // The target is drawn at random, so many draws are collected into a set, where null sorts
    // ahead of the mill.
    std::set<std::shared_ptr<ISafeTarget>> drawn;
    for (int draw = 0; draw < 50; ++draw) {
        drawn.insert(field->GetSafeTarget());
    }
    EXPECT_THAT(drawn, ElementsAre(nullptr, mill));

    const auto west = Add("wheat", 0, 10);
    Add("wheat", 4, 10);
    // Cell 2 borders the crop on columns 0 and 1; the other crop starts only at column 4.
    EXPECT_EQ(field->FindNeighbourCellPlant({2, 10, 0}), west);
}

TEST_F(GameFieldTest, TheForestHidesTrailsAndOffersWhatThePlayerLacks) {
    VantrelGlobals::INITIAL_DEFINED_EXTENSIONS = true;
    Add("market_l1", 0, 0);
    InitialFieldData forest;
    // The listed sector (0, 3) gets no trail, as the lookup at (2, 24) shows. Its neighbour gets
    // one that is present but invisible.
    forest.AddForestTrailsIntoField({{0, 3}}, *field);
    const int trails = Item("forest_trail")->counter;
    forest.AddForestTrailsIntoField({}, *field);
    EXPECT_EQ(Item("forest_trail")->counter, trails);

    EXPECT_EQ(field->Mask().GetObjectAt(2, 24, GameFieldLayer::Trail), nullptr);
    EXPECT_FALSE(field->Mask().GetObjectAt(8, 26, GameFieldLayer::Trail)->visible());
    EXPECT_EQ(forest.FilledTilesAt(-3, -2).size(), 16u);
    // Sector (1, 3) is the market's place in the forest, and the player already has a market, so
    // nothing is offered.
    EXPECT_EQ(forest.GetObjectIdOnSectorIfAvailable(1, 3, *field), std::nullopt);
    EXPECT_THAT(forest.GetSectorsLinkedWithObject("port_l1"), ElementsAre(Cell{6, 3}, Cell{7, 3}));
    EXPECT_EQ(forest.CustomSpriteFor("port_l1"), "buildings/port_l0.png");
    EXPECT_EQ(forest.GetObjectIdOnSectorIfAvailable(0, -2, *field), "abandoned_fire_tower");
    // Buys the sector with index (1, -2), right beside the tower's, and that alone withdraws the
    // offer.
    BuyLand(8, -16, 8, -16);
    EXPECT_EQ(forest.GetObjectIdOnSectorIfAvailable(0, -2, *field), std::nullopt);
}

TEST_F(GameFieldTest, AnAbandonedBuildingHasItsPlaceOnlyWhenTheForestIsOn) {
    const auto market = Make("market_l1");
    InitialFieldData forest;
    forest.AddForestTrailsIntoField({}, *field);
    EXPECT_FALSE(forest.FillForestObjectPosition(market));
    EXPECT_EQ(field->getObjectsCount(), 0);

    VantrelGlobals::INITIAL_DEFINED_EXTENSIONS = true;
    // A repeated call adds no trails, as the test above checks, so the forest is reset before it
    // is laid out with the flag on.
    forest.Reset();
    forest.AddForestTrailsIntoField({}, *field);
    EXPECT_TRUE(forest.FillForestObjectPosition(market));
    EXPECT_EQ(market->cell(), (Cell{10, 26}));
}

} // namespace
} // namespace brumvale
