/*
 * Checks requirements on items the player holds or gathers: how the count follows the stock, what
 * completing a mission takes away, how amounts are compared and where help leads. Hold sets the
 * stock directly, and a requirement reacts to it between onRegister and onUnregister. Help looks
 * for something that yields the item, such as a crop, a building or a vehicle on a trip, and
 * otherwise turns to the shop.
 */
#include "missions/requirements/item_collection_requirements.h"
#include "missions/requirements/requirement_fixture.h"
#include "shop/window/shop_window.h"
#include "transport/ui/garage_popup.h"
#include "windows/messages/message_window.h"
#include "windows/trips/trip_popup.h"

namespace brumvale {
namespace {

using ItemRequirementTest = RequirementTest;

TEST_F(ItemRequirementTest, HeldItemsAreCountedUpAndDownWhileRegistered) {
    const auto planks =
        Read<MissionRequirementCollectItems>(R"(type="collectItemsById" value="item_planks" cnt="10")");
    Hold("item_planks", 4);
    // The stock is read once at the start, so the 4 planks already held count before the
    // requirement is registered.
    planks->onMissionStarted();
    EXPECT_EQ(planks->cnt, 4u);

    planks->onRegister();
    Hold("item_planks", 12);
    EXPECT_TRUE(planks->isFulfilled());
    Hold("item_planks", 9);
    EXPECT_EQ(planks->cnt, 9u);
    EXPECT_FALSE(planks->isFulfilled()) << "a reached amount is lost again when items go";

    // Later changes no longer arrive, so cnt stays at 9 although 30 planks are held.
    planks->onUnregister();
    Hold("item_planks", 30);
    EXPECT_EQ(planks->cnt, 9u);
}

TEST_F(ItemRequirementTest, GatheredItemsCountFromWhatIsHeldAtTheStartUnlessTheMissionStartsAfresh) {
    // Has to be held before the start, since that is when the first count is taken.
    Hold("item_planks", 4);
    const auto gathered = Read<MissionRequirementCollectItemsOneSide>(
        R"(type="collectItemsOneSideById" value="item_planks" cnt="10")");
    gathered->onMissionStarted();
    EXPECT_EQ(gathered->cnt, 4u);

    const auto fresh = Read<MissionRequirementCollectItemsOneSide>(
        R"(type="collectItemsOneSideById" value="item_planks" cnt="10")");
    // The type has to be set before onMissionStarted: with SuffixB the 4 planks already held are
    // ignored and the count starts at 0.
    fresh->mission->SetRandomType(MissionRandomType::SuffixB);
    fresh->onMissionStarted();
    EXPECT_EQ(fresh->cnt, 0u);
}

TEST_F(ItemRequirementTest, CompletingTakesTheItemsOfAWithdrawalAsFarAsTheyAreHeld) {
    // One way of completing: left is the stock expected afterwards, out of held, when the
    // requirement asks for 10.
    struct Case {
        std::string_view type;
        bool skipped;
        int held;
        int left;
    };
    // Only the withdraw types take items, and only when not skipped: 12 - 10 leaves 2 and 15 - 10
    // leaves 5. With 4 held the amount taken stops at 4, so the stock ends at 0 and not below.
    for (const Case& each : {
             Case{"collectAndWithdrawItemsById", false, 12, 2},
             Case{"collectAndWithdrawItemsById", true, 12, 12},
             Case{"collectItemsById", false, 12, 12},
             Case{"collectOneSideAndWithdrawItemsById", false, 15, 5},
             Case{"collectOneSideAndWithdrawItemsById", true, 15, 15},
             Case{"collectItemsOneSideById", false, 15, 15},
             // Gathered, then spent elsewhere: what is left is taken, and completing goes on.
             Case{"collectOneSideAndWithdrawItemsById", false, 4, 0},
         }) {
        Hold("item_planks", each.held);
        const auto requirement = Read<AbstractMissionRequirementForItem>(
            fmt::format(R"(type="{}" value="item_planks" cnt="10")", each.type));
        // Set by hand so that the count is reached whatever is held, which allows the row with
        // only 4 planks left.
        requirement->cnt = 10;
        requirement->skipped = each.skipped;
        requirement->onMissionFinished();
        EXPECT_EQ(Held("item_planks"), each.left) << each.type << (each.skipped ? " skipped" : "");
        // Completion is recorded in every row, also when the requirement was skipped or the stock
        // fell short.
        EXPECT_TRUE(requirement->missionComplete);
    }
}

TEST_F(ItemRequirementTest, ComparesTheHeldAmountAtEveryChange) {
    struct Case {
        std::string_view type;
        int held;
        bool met;
    };
    // Each comparison is tried against 5 with one amount that meets it and one that does not,
    // placed right at the edge: "Lt" fails at 5 where "Le" still holds, and "Gt" fails at 5 where
    // "Ge" holds.
    for (const Case& each : {
             Case{"itemCountLtById", 4, true},
             Case{"itemCountLtById", 5, false},
             Case{"itemCountLeById", 5, true},
             Case{"itemCountLeById", 6, false},
             Case{"itemCountEqById", 5, true},
             Case{"itemCountEqById", 6, false},
             Case{"itemCountNeById", 6, true},
             Case{"itemCountNeById", 5, false},
             Case{"itemCountGeById", 5, true},
             Case{"itemCountGeById", 4, false},
             Case{"itemCountGtById", 6, true},
             Case{"itemCountGtById", 5, false},
         }) {
        // Empties the stock first, so that the amount of the row arrives as a change after
        // registering.
        Hold("item_planks", 0);
        const auto count = Read<MissionRequirementItemCount>(
            fmt::format(R"(id="s1" type="{}" value="item_planks" cnt="5")", each.type));
        count->onRegister();
        Hold("item_planks", each.held);
        EXPECT_EQ(count->isFulfilled(), each.met) << each.type << " holding " << each.held;
        // Ends the listening before the next row changes the same item.
        count->onUnregister();
    }
    // Built directly instead of from XML and never registered, so it has seen no planks and "at
    // least 5" is not met.
    const MissionRequirementItemCount made(MissionRequirementItemCount::TypeItemCountGeById, "item_planks",
                                           5);
    EXPECT_FALSE(made.isFulfilled());
}

TEST_F(ItemRequirementTest, OffersNoHelpWhenItCanBeAskedForAndSkipped) {
    // Planks can be asked of friends.
    ASSERT_NE(Item("item_planks")->can_ask, 0);
    EXPECT_FALSE(
        Read<MissionRequirementCollectItems>(R"(type="collectItemsById" value="item_planks" skipCost="5")")
            ->canShowHelp());
    EXPECT_FALSE(Read<MissionRequirementCollectItemsOneSide>(
                     R"(type="collectItemsOneSideById" value="item_planks" skipCost="5")")
                     ->canShowHelp());
    EXPECT_EQ(
        Read<MissionRequirementCollectItems>(R"(type="collectItemsById" value="item_planks")")->itemForAsk(),
        "item_planks");
}

TEST_F(ItemRequirementTest, GatheringHelpPointsAtWhatYieldsTheItem) {
    // Ripe wheat stands on the farm; the mill is open but has made nothing yet.
    const auto wheat = Read<MissionRequirementCollectItemsOneSide>(
        R"(type="collectItemsOneSideById" value="item_wheat")", true);
    // No skipCost is given here, so help is offered.
    ASSERT_TRUE(wheat->canShowHelp());
    // The ripe crop itself is the target, as harvesting it yields the item at once.
    wheat->showHelp();
    ASSERT_TRUE(ArrowObject());
    EXPECT_EQ(ArrowObject()->libraryItem()->id, "wheat");
    EXPECT_TRUE(Arrow().Obligatory());

    Read<MissionRequirementCollectItemsOneSide>(R"(type="collectItemsOneSideById" value="item_flour")")
        ->showHelp();
    // The mill is pointed at because it can make flour, even though none is ready yet.
    EXPECT_EQ(ArrowObject(), Find("wheat_mill_l1"));
    EXPECT_FALSE(Arrow().Obligatory());

    // Nothing on the farm makes bread: the cheapest building that does is offered.
    VantrelGUI::instance().killHelpArrow();
    Read<MissionRequirementCollectItemsOneSide>(R"(type="collectItemsOneSideById" value="item_bread")")
        ->showHelp();
    Step();
    // No object on the field may be the target; an arrow at something else would be accepted.
    EXPECT_FALSE(Arrow().Visible() && ArrowObject());
    EXPECT_TRUE(TopWindow<ShopWindow>());
}

TEST_F(ItemRequirementTest, GatheringHelpOpensTheTripOfAVanThatEarnsTheItem) {
    // The van is on its way on a trip that pays coins, so help opens that trip and does not need
    // the shop.
    Own("1001", OnTripSince(10));
    Read<MissionRequirementCollectItemsOneSide>(R"(type="collectItemsOneSideById" value="item_coin")")
        ->showHelp();
    Settle();
    EXPECT_TRUE(TopWindow<TripPopup>());
}

TEST_F(ItemRequirementTest, GatheringHelpPassesOverAVanWhoseGarageIsGone) {
    // Clearing the garage leaves the van on its trip but without a building, and help must then
    // skip it instead of opening its trip.
    Own("1001", OnTripSince(10))->garageBuilding = {};
    Read<MissionRequirementCollectItemsOneSide>(R"(type="collectItemsOneSideById" value="item_coin")")
        ->showHelp();
    Settle();
    EXPECT_FALSE(TopWindow<TripPopup>());
    EXPECT_TRUE(TopWindow<ShopWindow>()) << "the shop offers the cheapest van instead";
}

TEST_F(ItemRequirementTest, HoldingHelpLeadsToAVehicleThatEarnsTheItem) {
    // No vehicle: the trucker says so and the shop offers the van of the first trip that pays coins.
    const auto coins =
        Read<MissionRequirementCollectItems>(R"(type="collectItemsById" value="item_coin")", true);
    ASSERT_TRUE(coins->canShowHelp());
    coins->showHelp();
    Settle();
    // Either window may be on top, as the message and the shop both belong to this help.
    EXPECT_TRUE(TopWindow<ShopWindow>() || TopWindow<MessageWindow>());
    // Clears the windows of the first help, so they cannot be mistaken for the result of the next
    // one.
    windows.CloseAllWindows();
    Settle();

    // An idle van of the tutorial: the arrow goes to the trips, and the mission stops blocking the player.
    Own("1001", "farm_van|0|0");
    coins->showHelp();
    EXPECT_EQ(ArrowButton(), "TripsButton");
    EXPECT_TRUE(Arrow().Obligatory());
    // The requirement itself stays obligatory; it is only the mission's tutorial flag that
    // showHelp has cleared.
    EXPECT_TRUE(coins->obligatory());
    EXPECT_FALSE(coins->mission->tutorial);

    // Outside the tutorial the garage opens on it.
    const auto more = Read<MissionRequirementCollectItems>(R"(type="collectItemsById" value="item_coin")");
    // The same idle van is still owned, so the different outcome comes from the requirement being
    // read without the tutorial argument.
    more->showHelp();
    Settle();
    EXPECT_TRUE(TopWindow<GaragePopup>());
}

} // namespace
} // namespace brumvale
