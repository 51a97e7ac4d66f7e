/*
 * Tests how the controller counts what the player owns and how it changes those balances. Hold and
 * the player's fields set the starting point, one controller call follows, and Held and Sent show
 * the outcome. Some gains act at once and others wait for a tick, so the calls to Step are part of
 * what is tested.
 */
#include "support/game_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LedgerTest = GameTest;

TEST_F(LedgerTest, ChainsCountTheFieldTheWarehouseAndFinishedBuildings) {
    Add("wheat_mill_l2|12|10|3|0");
    Hold("wheat_mill_l3:finished", 1);

    // A question about one level is answered for its chain: the first and second levels on the
    // field count for the third, and the finished third level in the warehouse counts for the
    // first.
    EXPECT_EQ(game().getResourceValueOnFieldWithChilds("wheat_mill_l3"), 2);
    EXPECT_EQ(game().getResourceValueTotalWithChilds("wheat_mill_l2", false), 2);
    EXPECT_EQ(game().getResourceValueTotalWithChilds("wheat_mill_l2", true), 3);
    EXPECT_EQ(game().getResourceValueInInventoryWithChilds("wheat_mill_l1", false), 1);
    EXPECT_EQ(game().getResourceValueTotalWithChilds("no_such_item", true), 0);

    // The limit explains the next two answers. All three mills count for buying, so one more would
    // make 4, but only two stand on the field, so placing one more makes 3.
    ASSERT_EQ(Item("wheat_mill_l1")->limit(), 3);
    EXPECT_FALSE(game().canBuyMoreObjects("wheat_mill_l1", 1));
    EXPECT_TRUE(game().canPlaceObjectOnField("wheat_mill_l1", 1));
    EXPECT_TRUE(game().canBuyMoreObjects("house_1", 1000));
}

TEST_F(LedgerTest, EachKindOfGoodsHasTheWholeRoomToItself) {
    player().warehouseCapacity = 30;
    Item("item_wheat")->modifierData->warehouseCapacity = -2;
    Hold("item_wheat", 10);
    Hold("item_corn", 30);

    EXPECT_TRUE(game().CheckCanAddMoreToInventory(Item("item_wheat"), 10, false));
    EXPECT_FALSE(game().CheckCanAddMoreToInventory(Item("item_wheat"), 11, false));
    // Each row is judged by itself. Together the rows would add 20 wheat, although 11 at once were
    // just refused.
    EXPECT_TRUE(game().CheckCanFitBonusesInInventory({{"item_wheat", 10}, {"item_wheat", 10}}, false));
    // Corn already fills its 30 places, and one row that does not fit refuses the whole list.
    EXPECT_FALSE(game().CheckCanFitBonusesInInventory({{"item_coin", 9999}, {"item_corn", 1}}, false));
}

TEST_F(LedgerTest, ObjectsOfOneKindShareAPlaceInTheDepot) {
    player().warehouse2Capacity = 1;
    EXPECT_TRUE(game().CheckCanAddMoreToInventory(Item("bench"), 1, false));
    Hold("bench", 1);
    // A bench already holds the one place, so more benches need no other. A house would be a
    // second kind and is refused.
    EXPECT_TRUE(game().CheckCanAddMoreToInventory(Item("bench"), 5, false));
    EXPECT_FALSE(game().CheckCanAddMoreToInventory(Item("house_1"), 1, false));
}

TEST_F(LedgerTest, ExperienceRaisesEveryLevelItCrossesAtOnce) {
    const int coins = Held("item_coin");
    const int money = Held("item_money");
    game().modifyResourceValueDelayed("item_experience", VantrelGlobals::ExperienceTable[2]);

    EXPECT_THAT(Sent(), ElementsAre("level_up params=2 optime", "level_up params=3 optime"));
    // Reaching level 2 pays entry 1 of the table and level 3 pays entry 2. Differences are
    // compared because the player may own coins and money beforehand.
    EXPECT_EQ(Held("item_coin") - coins,
              VantrelGlobals::NewLevelBonusCoins[1] + VantrelGlobals::NewLevelBonusCoins[2]);
    EXPECT_EQ(Held("item_money") - money, 4);
}

TEST_F(LedgerTest, ReputationRisesOnlyAsItsPointsLandAndOneLevelATick) {
    player().reputation = 2;
    game().modifyResourceValueDelayed("item_reputation_points", 58);
    // The points are on their way but have not landed, so these ticks raise nothing.
    Step(2);
    EXPECT_THAT(Sent(), IsEmpty());

    game().finishModify("item_reputation_points", 58);
    Step();
    EXPECT_THAT(Sent(), ElementsAre("reputation_level_up params=3 optime"));
    // Three ticks bring just one more level: the levels use points up, and the 30 left do not
    // reach the next.
    Step(3);
    EXPECT_THAT(Sent(), ElementsAre("reputation_level_up params=4 optime"));
    EXPECT_EQ(Held("item_reputation_points"), 30);
}

TEST_F(LedgerTest, DailyBonusesCycleThroughTheTableOnceADay) {
    VantrelGlobals::DailyBonusTable = {{{"item_corn", 1}}, {{"item_corn", 2}}, {{"item_corn", 3}}};
    player().daysrunning = 5;
    player().bonusTakedDaily = 4;
    game().takeDailyBonus(std::nullopt);
    // Day 5 of a table with three rows falls on row 2, worth two corn. The second call on the same
    // day adds nothing.
    game().takeDailyBonus(std::nullopt);
    EXPECT_EQ(Held("item_corn"), 2);

    VantrelGlobals::DailyBonusTable.clear();
    ++player().daysrunning;
    game().takeDailyBonus(std::nullopt);
    // This list covers all three calls, so neither the repeated one nor the one with an empty
    // table sent a request.
    EXPECT_THAT(Sent(), ElementsAre("take_daily_bonus optime"));
}

TEST_F(LedgerTest, BeautyIsAClampedShareOfTheLand) {
    const int cells = 64 * Item("opened_territory")->counter;
    // An eighth of the cells is 12.5 percent and counts as 12. The smallest beauty above zero
    // still gives 1, and full cover stops at 30.
    for (const auto& [beauty, percent] : {std::pair{0, 0}, {1, 1}, {cells / 8, 12}, {cells, 30}}) {
        player().beauty = {.produce = beauty};
        EXPECT_EQ(game().CalcBeautyPercents(), percent) << beauty;
    }
}

TEST_F(LedgerTest, ACollectionIsExchangedWholeOrNotAtAll) {
    const LibraryItemPtr meadow = Item("collection_meadow");
    const auto& elements = meadow->collectionData->elements;
    const auto exchange = [&] {
        return game().exchangeCollection(meadow, std::vector<Point>(5), std::vector<Point>(3), {});
    };
    // Starts at 1 to leave out the first element. The refused exchange must then keep the others.
    for (std::size_t i = 1; i < elements.size(); ++i) {
        Hold(*elements[i], 1);
    }
    EXPECT_FALSE(exchange());
    EXPECT_EQ(Held(*elements.back()), 1);
    EXPECT_THAT(Sent(), IsEmpty());

    // Two are held so that the one left over shows that an exchange takes a single piece of each
    // element.
    Hold(*elements.front(), 2);
    const PriceVO special = *meadow->collectionData->rewardSpecial;
    Hold(special.item, 0);
    EXPECT_TRUE(exchange());
    EXPECT_EQ(Held(*elements.front()), 1);
    EXPECT_EQ(Held(*elements.back()), 0);
    EXPECT_EQ(Held(special.item), static_cast<int>(special.cnt));
    EXPECT_EQ(Sent().back(), "sell_collection otype=collection_meadow optime");
}

} // namespace
} // namespace brumvale
