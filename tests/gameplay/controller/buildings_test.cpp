/*
 * Plays the controller's building actions on a test field, from production and upgrades to
 * collecting, refilling and lifting. A typical test finds or adds a building, sets exact balances
 * with Hold, calls the controller as a click would, then reads balances with Held and requests
 * with Sent. Sent hands over the requests gathered since its previous call, so a check covers just
 * what happened after the one before it. Changes to library items and to Globals reach the game
 * directly, because both are shared with it.
 */
#include "support/game_test.h"
#include "windows/inventory/inventory_window.h"
#include "windows/production/production_window.h"
#include "windows/statistics/statistics_window.h"
#include "windows/upgrade/upgrade_window.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Globals = VantrelGlobals;

class BuildingsTest : public GameTest {
protected:
    // High enough for every building, and for no reward to raise it.
    BuildingsTest() { player().level = 20; }

    // Builds the request expected for an object: for a mill with id 7, "building_collect" and
    // "optime count=0" give "building_collect oid=7 optime count=0".
    static std::string Line(std::string_view method, const GameFieldObjectPtr& object,
                            std::string_view rest) {
        return fmt::format("{} oid={} {}", method, object->objectId(), rest);
    }
};

TEST_F(BuildingsTest, ProductionTakesItsIngredientsAndGivesItsProductsOnce) {
    const GameFieldObjectPtr mill = Find("wheat_mill_l1");
    const RecipeVOPtr recipe = mill->libraryItem()->buildingData->RecipeAt(0);
    // Exactly one batch of wheat, so a balance of 0 shows that the whole amount was taken, and
    // flour starting from 0 makes the final balance equal to the product count.
    Hold("item_wheat", static_cast<int>(recipe->ingredient1->cnt));
    Hold("item_flour", 0);
    game().onProduceClicked(mill, recipe);
    EXPECT_EQ(Held("item_wheat"), 0);

    Skip(recipe->duration + 1);
    game().OnFieldObjectClick(mill, true);
    // The second click comes before FinishUses has let the first collection end. It must neither
    // add flour nor send another building_collect.
    game().OnFieldObjectClick(mill, true);
    FinishUses();
    EXPECT_EQ(Held("item_flour"), static_cast<int>(recipe->product->cnt));
    EXPECT_THAT(Sent(), ElementsAre(Line("building_produce", mill, "optime idx=0"),
                                    Line("building_collect", mill, "optime count=0")));
}

TEST_F(BuildingsTest, PackagingTakesTheContainerAndTheChosenGoods) {
    const GameFieldObjectPtr plant = Add("packaging_plant|12|10|3|0");
    Hold("item_crate", 1);
    Hold("item_wheat", 3);
    Hold("item_corn", 2);
    // The chosen goods come on top of the recipe's container. They go into params as item;count
    // pairs in the order given here, while idx is the recipe's position.
    game().onStartPackaging(plant, plant->libraryItem()->buildingData->RecipeAt(0),
                            {{"item_wheat", 3}, {"item_corn", 2}});
    EXPECT_EQ(Held("item_crate") + Held("item_wheat") + Held("item_corn"), 0);
    EXPECT_THAT(Sent(),
                ElementsAre(Line("building_pack", plant, "optime idx=0 params=item_wheat;3;item_corn;2")));
}

TEST_F(BuildingsTest, AnUpgradeKeepsTheIdAndEndsWithTheNextLevelsBalances) {
    const GameFieldObjectPtr mill = Find("wheat_mill_l1");
    const LibraryItemPtr next = Item("wheat_mill_l2");
    const PriceVO needed = next->buildingData->finishItems.at(0);
    // Modifiers are signed, and a building that needs workers has a negative one. With a total of
    // 10, an old level of -2 and a new one of -3, the result is 10 + 2 - 3 = 9.
    const int workers = player().population.total() - mill->libraryItem()->modifierData->population +
                        next->modifierData->population;
    Hold("item_coin", static_cast<int>(next->shopData->price.at(0).cnt));
    Hold(needed.item, 0);

    game().onUpgradeBuilding(mill, next);
    EXPECT_EQ(Held("item_coin"), 0);
    // The workers change hands when the upgrade starts, not when it ends. The same total is
    // checked again at the end, so finishing must not count them a second time.
    EXPECT_EQ(player().population.total(), workers);
    game().onBuildingSpeedup(mill, 2);
    Skip(1);
    // The time is up but the finishing goods are missing, so this call does nothing: the list
    // below has no upgrade_finished in it.
    game().onUpgradeFinished(mill, next);
    EXPECT_THAT(Sent(), ElementsAre(Line("upgrade_field_object", mill, "otype=wheat_mill_l2 optime"),
                                    Line("building_speedup", mill, "price=2 optime")));

    Hold(needed.item, static_cast<int>(needed.cnt));
    game().onUpgradeFinished(mill, next);
    EXPECT_THAT(Sent(), ElementsAre(Line("upgrade_finished", mill, "otype=wheat_mill_l2 optime")));
    // The old id now leads to the next level's building. That is also why the expected requests
    // can keep using the old mill's id.
    EXPECT_EQ(game().field().getObjectByObjectId(mill->objectId()), Find("wheat_mill_l2"));
    EXPECT_THAT(FindAll("wheat_mill_l1"), IsEmpty());
    EXPECT_EQ(Held(needed.item), 0);
    EXPECT_EQ(player().population.total(), workers);
}

TEST_F(BuildingsTest, AnUpgradesExtraWorkersAreTakenOnLoadAndLeaveWithTheBuilding) {
    const int workers = player().population.total();
    // The last field of the added mill is its start. The balance must come out the same for both
    // values, and as workers is read once, the second round also relies on the first having given
    // everything back.
    for (const std::uint32_t started : {kStartTime, 0u}) {
        const GameFieldObjectPtr mill = Add(fmt::format("wheat_mill_l1|12|10|6|{}", started));
        Skip(0);
        // The mill was not in the town before, so the full figure of the second level is added:
        // the first level's own workers and the upgrade's extra ones together.
        EXPECT_EQ(player().population.total(), workers + Item("wheat_mill_l2")->modifierData->population);
        game().field().removeObject(mill);
        // Taking the object off the field and telling the controller are separate steps; the
        // balance is compared after both.
        game().onFieldObjectRemoved(mill, true);
        EXPECT_EQ(player().population.total(), workers);
    }
}

TEST_F(BuildingsTest, ARefillableGeneratorCountsItsCollectionsUntilItIsRefilled) {
    const GameFieldObjectPtr house = Find("house_1");
    // A reference into the library item, so the rate and price set here are the ones the
    // controller reads.
    LibraryItemBuildingData& definition = *house->libraryItem()->buildingData;
    definition.RefillRate = 1;
    definition.RefillPrice = {{"item_corn", 2}};
    for (const char* count : {"optime count=1", "optime count=2"}) {
        ASSERT_EQ(house->buildingData()->state(), BuildingState::PRODUCTION_COMPLETE);
        game().onBuildingBonusCollect(house);
        EXPECT_THAT(Sent(), ElementsAre(Line("building_collect", house, count)));
        // One past the generation time, so that the next bonus is ready when the state is asserted
        // at the top of the loop.
        Skip(definition.generationTime + 1);
    }
    // Refused for want of corn, and silently: no request goes out. With the two corn of the price
    // in hand the same call succeeds, takes them and sets the count back to 0.
    game().RefillBuilding(house);
    EXPECT_THAT(Sent(), IsEmpty());

    Hold("item_corn", 2);
    game().RefillBuilding(house);
    EXPECT_THAT(Sent(), ElementsAre(Line("building_refill", house, "optime")));
    EXPECT_EQ(Held("item_corn"), 0);
    EXPECT_EQ(house->buildingData()->CollectCount(), 0);
}

TEST_F(BuildingsTest, CollectAllTakesOneBuildingATickButNoneThatHasLeftTheField) {
    ASSERT_EQ(FindAll("house_1").size() + FindAll("house_2").size(), 3u);
    const GameFieldObjectPtr gone = Find("house_2");
    // Or it would be passed over merely for having lost its road.
    gone->libraryItem()->buildingData->withoutRoad = true;
    game().field().removeObject(gone);
    game().onFieldObjectRemoved(gone, true);

    Globals::BOOST_COLLECT_ALL_ENABLED = true;
    // Three houses less the removed one leave two, collected one per tick. The third tick finds
    // nothing more to collect, and by then the boost has switched itself off.
    for (const std::size_t collected : {1, 1, 0}) {
        Step();
        EXPECT_EQ(Sent().size(), collected);
    }
    EXPECT_FALSE(Globals::BOOST_COLLECT_ALL_ENABLED);
}

TEST_F(BuildingsTest, TheAutomaticBoosterUsesABuildingEvery121Ticks) {
    const auto collecting = [] {
        // Not everything on the field has building data, so the pointer is tested before its state
        // is read.
        return std::ranges::count_if(game().field().getAllObjects(), [](const GameFieldObjectPtr& each) {
            return each->buildingData() && each->buildingData()->state() == BuildingState::COLLECT_BONUS;
        });
    };
    Globals::BOOST_COLLECT_AUTOMATIC_ENABLED = true;
    Step(120);
    EXPECT_EQ(collecting(), 0);
    Step();
    EXPECT_EQ(collecting(), 1);
}

TEST_F(BuildingsTest, ATapOnAnIdleBuildingOpensTheWindowOfItsKind) {
    // The check is a plain function pointer, which the lambdas below convert to because they
    // capture nothing.
    struct Case {
        const char* building;
        int level;
        bool (*opened)();
    };
    const Case cases[] = {
        // The town hall is upgraded during the tutorials, and shows the town's figures after them.
        {"government_l1", 4, [] { return TopWindow<UpgradeWindow>() != nullptr; }},
        {"government_l1", 5, [] { return TopWindow<StatisticsWindow>() != nullptr; }},
        {"wheat_mill_l1", 20, [] { return TopWindow<ProductionWindow>() != nullptr; }},
        {"warehouse_l1", 20, [] { return TopWindow<InventoryWindow>() != nullptr; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} at level {}", each.building, each.level));
        player().level = each.level;
        game().OnFieldObjectClick(Find(each.building), true);
        Wait(1);
        EXPECT_TRUE(each.opened());
        // Closed before the next case, or TopWindow could find this case's window and pass for the
        // wrong reason.
        WindowsManager::Instance().CloseAllWindows();
        Wait(1);
    }
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(BuildingsTest, ABuildingWithoutARoadIsOfferedOne) {
    // The pine is all that shuts this corner off.
    game().field().removeObject(game().field().Mask().GetObjectAt({10, 22}));
    const GameFieldObjectPtr house = Add("house_1|7|21|3|0");
    // Counted once the house stands, so any growth comes from the click and what follows it. The
    // new pieces lie on the field without a request having been sent for them.
    const std::size_t roads = FindAll("road_2x2").size();
    game().OnFieldObjectClick(house, true);
    WindowsManager::Instance().CloseAllWindows();
    Wait(1);
    EXPECT_EQ(game().buildMode(), Globals::BUILD_MODE_ROAD);
    EXPECT_GT(FindAll("road_2x2").size(), roads);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(BuildingsTest, AHoldLiftsTheBuildingUnlessADragComesFirst) {
    const GameFieldObjectPtr mill = Find("wheat_mill_l1");
    // The two waits make 1.8 in all, longer than the 1.1 that is enough below. The empty hand
    // therefore shows that the drag ended the hold, not that the time was too short.
    game().OnFieldPointerPushDown(mill, {});
    Wait(0.9f);
    game().OnBeginDrag();
    Wait(0.9f);
    EXPECT_EQ(game().objectInHand(), nullptr);

    game().OnFieldPointerPushDown(mill, {});
    Wait(1.1f);
    EXPECT_EQ(game().objectInHand(), mill);
    EXPECT_TRUE(game().CancelClick);
}

} // namespace
} // namespace brumvale
