/*
 * Plays the windows of buildings as a player would: a test puts a building on the field, sets the
 * stock with Hold, opens a window and taps or drags its parts. It then compares the visible texts,
 * the goods still held and the commands that Sent returns. Several tests change library items
 * first, so that prices, capacities or recipes give easy numbers. Sent and Settle matter for the
 * order of steps: the first empties the command list, so a later call shows only newer commands,
 * and the second lets animations end before the next tap. The last suite checks the layout of the
 * windows in seven languages.
 */
#include "content/catalogue/building_data.h"
#include "content/catalogue/car_data.h"
#include "content/catalogue/recipes.h"
#include "content/catalogue/shop_data.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "foundation/actions/action.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/common/report.h"
#include "missions/help/tutorial_arrow.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "transport/facade/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "windows/buy_items/action_not_enough_price_items_anim.h"
#include "windows/buy_items/buy_items_window.h"
#include "windows/buy_items/quick_buy_item_popup.h"
#include "windows/fertilizer/buy_fertilizer_window.h"
#include "windows/finish_building/finish_building_with_items_popup.h"
#include "windows/messages/message_window.h"
#include "windows/packaging/packaging_plant_window.h"
#include "windows/production/production_window.h"
#include "windows/speedup/building_speedup_window.h"
#include "windows/upgrade/upgrade_window.h"

#include <fmt/format.h>

#include <set>

namespace brumvale {
namespace {

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class BuildingWindowsTest : public WithWindows<GameTest> {
protected:
    // Closes whatever is open at the start, so that a check for open windows speaks only of the
    // test's own.
    explicit BuildingWindowsTest(const std::string& language = "en") : WithWindows(language) {
        windows.CloseAllWindows();
        player().level = 20;
        player().warehouseCapacity = 500;
    }

    /// On the free land by the road.
    static GameFieldObjectPtr Put(std::string_view itemId, int state) {
        const GameFieldObjectPtr building = Add(fmt::format("{}|12|10|{}|{}", itemId, state, UnixNow()));
        // Drops the commands that placing the building caused, so a test sees only those of its
        // own actions.
        Sent();
        return building;
    }

    // Searches below a named part, because the same good can be listed in both the warehouse and
    // the container. Hidden nodes are not found.
    engine::Node& In(std::string_view parent, std::string_view name) const {
        return *engine::Handle(Part(parent).FindByName(name, engine::Search::ActiveOnly));
    }

    // Use Tap alone where a test needs to act again before the animation is over.
    void Press(engine::Node& node) {
        Tap(node);
        Settle();
    }

    // Both centres are measured before the press, so a layout that moves during the drag does not
    // change the path. The pointer rests for a step at the start, halfway and at the end: from (0,
    // 0) to (100, 40) it passes (50, 20).
    void DragOnto(engine::Node& from, engine::Node& to) {
        const Vec2 start = engine::Widget::Of(from).ScreenRect().center();
        const Vec2 end = engine::Widget::Of(to).ScreenRect().center();
        input.PressMouse(start);
        for (const Vec2 point : {start, (start + end) / 2.0f, end}) {
            input.MoveMouse(point);
            Step();
        }
        input.ReleaseMouse(end);
        Settle();
    }

    /// The recipes of the production window by index; a locked one is in brackets.
    std::string Slots() const {
        std::string slots;
        for (const ProductionWindowItem* slot :
             Top().GetAllBelow<ProductionWindowItem>(engine::Search::ActiveOnly)) {
            // The node name carries the index: "Recipe2" gives "2", or "(2)" when the slot has no
            // active produce button.
            const std::string index = slot->node().name().substr(std::string_view("Recipe").size());
            slots += slot->node().FindByName("ProduceButton", engine::Search::ActiveOnly) ? index
                                                                                          : "(" + index + ")";
        }
        return slots;
    }

    void HoldEveryGood() {
        for (const LibraryItemPtr& item : Library::instance().items()) {
            // Goods without a recycle price or without tags keep the amount they had.
            if (item->recyclePrice != 0 && !item->tags.empty()) {
                Hold(item->id, 120);
            }
        }
    }

    void OpenPacking() {
        // The plant is already open and one crate is in stock, so the window starts with an empty
        // container for the first recipe.
        const GameFieldObjectPtr plant = Put("packaging_plant", BuildingState::OPENED);
        Hold("item_crate", 1);
        ui.ShowPackagingPlantWindow(plant, plant->libraryItem()->buildingData->RecipeAt(0));
        Settle();
    }

    /// Gives the special van a trip recipe for each of the levels 1 to 12, whose id is its level.
    static LibraryItemPtr VanWithRecipes() {
        const LibraryItemPtr van = Item("special_van");
        van->carData->Recipes.clear();
        // The list runs from level 12 down to 1, so its order is the reverse of the levels. Only
        // the recipe of level 12 asks for a parcel instead of wheat.
        for (int level = 12; level > 0; --level) {
            van->carData->Recipes.push_back(std::make_shared<RecipeNew>(
                level, std::nullopt, level, 90, false, "",
                PriceList{{"item_oil", 3}, {level == 12 ? "item_parcel" : "item_wheat", 2}},
                PriceList{{PriceVO::kDynamic, 2}}));
        }
        return van;
    }
};

TEST_F(BuildingWindowsTest, ProductionListsNewRecipesFirstAndLaterLevelsLocked) {
    // Without a child the second level is the last one, which is why the upgrade is refused
    // further down.
    Item("wheat_mill_l2")->child_id.reset();
    ui.ShowProductionWindow(Find("wheat_mill_l1"));
    // Recipes 0 and 1 belong to the first level. Recipes 2 and 3 come with the next level and are
    // shown locked.
    EXPECT_EQ(Slots(), "01(2)(3)");

    auto& window = *TopWindow<ProductionWindow>();
    const GameFieldObjectPtr second = Put("wheat_mill_l2", BuildingState::OPENED);
    window.SetGameFieldObject(second);
    // On the second level, 2 and 3 are the new recipes and move to the front.
    EXPECT_EQ(Slots(), "2301");
    EXPECT_FALSE(window.CanUpgrade());

    second->libraryItem()->buildingData->recipes.resize(1);
    window.SetGameFieldObject(second);
    EXPECT_EQ(Slots(), "0") << "fewer recipes than the level before";

    // The window shows the first level but also lists what the next one adds. With 20 recipes
    // there, it stops at 16 slots.
    second->libraryItem()->buildingData->recipes.assign(20, Item("bakery_l1")->buildingData->RecipeAt(0));
    window.SetGameFieldObject(Find("wheat_mill_l1"));
    EXPECT_EQ(Top().GetAllBelow<ProductionWindowItem>(engine::Search::ActiveOnly).size(), 16u);

    window.SetGameFieldObject(Find("house_1"));
    EXPECT_EQ(Slots(), "");
}

TEST_F(BuildingWindowsTest, TheHelpArrowFindsTheRecipeOfAProduct) {
    const GameFieldObjectPtr mill = Find("wheat_mill_l1");
    const RecipeVOPtr second = mill->libraryItem()->buildingData->RecipeAt(1);
    const TutorialArrow& arrow = ui.GetTutorialArrow();
    ui.ShowProductionWindow(mill);
    Settle();
    // No recipe of the mill makes this item, so the arrow stays hidden. For a known product the
    // arrow carries the recipe as its context, and it goes away with the window.
    TopWindow<ProductionWindow>()->ShowHelpArrowOnSlotWithItemId("item_pizza", nullptr, false);
    EXPECT_FALSE(arrow.Visible());
    TopWindow<ProductionWindow>()->ShowHelpArrowOnSlotWithItemId(second->product->item, nullptr, false);
    Settle();
    EXPECT_EQ(arrow.ContextAs<RecipeVO>(), second);
    ExpectTidy(Top(), "production_help");
    windows.CloseWindow();
    EXPECT_FALSE(arrow.Visible());
}

TEST_F(BuildingWindowsTest, AMissingIngredientIsBoughtOverTheProductionWindowWhichThenProduces) {
    Hold("item_wheat", 1);
    ui.ShowProductionWindow(Find("wheat_mill_l1"));
    Settle();
    Press(In("Recipe0", "ProduceButton"));
    ASSERT_TRUE(TopWindow<BuyItemsWindow>());
    // One of three wheat is held, so two are missing, at 1 each.
    EXPECT_THAT(TextsOf(Top()), ElementsAre("Not enough goods", "Wheat", "1/3", "Buy", "2"));

    Press(Part("BuyButton"));
    ASSERT_TRUE(TopWindow<ProductionWindow>());
    // The two units cost 2 of the 15 held before. Buying returns to the production window and does
    // not start the production by itself.
    EXPECT_EQ(Held("item_money"), 13);
    EXPECT_THAT(TextsOf(Part("Recipe0")), Contains("3/3"));

    // Discards the commands of the purchase, so that the next check sees the production alone.
    Sent();
    Press(In("Recipe0", "ProduceButton"));
    EXPECT_THAT(Sent(), ElementsAre("building_produce oid=30 optime idx=0"));
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

TEST_F(BuildingWindowsTest, BuyingStopsAtTheFirstRefusalAndLeavesItsMessageOpen) {
    // Money for two units against a need of six: two are bought, the third is refused and the rest
    // are not tried.
    Hold("item_money", 2);
    Hold("item_wheat", 0);
    int closed = 0;
    ui.ShowBuyCollectionItemWindow({{"item_wheat", 6}}, {&ui, [&] { ++closed; }}, true);
    Settle();
    Press(Part("BuyButton"));
    EXPECT_EQ(Held("item_wheat"), 2);
    // The callback runs once although the purchase was only partly done. The message is then the
    // only window left, so a single close empties the stack.
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(windows.IsAnyWindowOpened());
    EXPECT_FALSE(TopWindow<BuyItemsWindow>());
    windows.CloseWindow();
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "one refusal, one message";
}

TEST_F(BuildingWindowsTest, RefillingWaitsForAllGoods) {
    Hold("item_carrots", 5);
    const GameFieldObjectPtr stall = Put("farm_stall", BuildingState::REFILL_REQUIRED);
    ui.ShowRefillBuildingWindow(stall, false);
    Settle();
    EXPECT_THAT(TextsOf(Part("item_carrots")), ElementsAre("Carrots", "5/3")) << "a surplus has no price";
    // Corn is still missing, so the button sends nothing.
    Press(Part("RefillButton"));
    EXPECT_THAT(Sent(), IsEmpty());

    Press(In("item_corn", "BuyButton"));
    Press(Part("RefillButton"));
    // The list was last emptied before the corn was bought, so it may hold commands of that
    // purchase as well.
    EXPECT_THAT(Sent(), Contains(StartsWith("building_refill")));
    // Only the three carrots needed are taken from the five.
    EXPECT_EQ(Held("item_carrots"), 2);
}

TEST_F(BuildingWindowsTest, PackingMovesAUnitForATapAndAllThatFitsForADrag) {
    // Flour fills 15 and wheat 3 of the 40. The sums below follow from these numbers.
    Item("item_crate")->capacity = 40;
    Item("item_flour")->recyclePrice = 15;
    Hold("item_wheat", 20);
    OpenPacking();
    const auto& window = *TopWindow<PackagingPlantWindow>();
    EXPECT_FALSE(Top().FindByName("item_planks")) << "it shares no tag with the plant";
    // A weight is what a unit fills, not something won.
    EXPECT_THAT(TextsOf(*In("Warehouse", "item_flour").FindByName("Weight")), ElementsAre("15"));

    // Two units of flour give 2 * 15 = 30. The third tap has nothing left to move.
    for (int tap = 0; tap < 3; ++tap) {
        Press(In("Warehouse", "item_flour"));
    }
    EXPECT_EQ(window.containerFill(), 30u) << "there are only two";
    DragOnto(In("Warehouse", "item_wheat"), Part("Container"));
    // A drag adds units until the container is full, and the last one may go over: 10 are free, so
    // four wheat go in and 30 + 12 = 42.
    EXPECT_EQ(window.containerFill(), 42u);
    // A full container takes no more, and the label stops at the capacity although the fill is 42.
    Press(In("Warehouse", "item_wheat"));
    EXPECT_EQ(window.containerFill(), 42u);
    EXPECT_THAT(TextsOf(Part("Container")), Contains("40 / 40"));

    // The drag takes out all the flour, the tap a single wheat: 42 - 30 - 3 = 9. Dropping wheat on
    // the pack button adds nothing.
    DragOnto(In("Container", "item_flour"), Part("Warehouse"));
    Press(In("Container", "item_wheat"));
    DragOnto(In("Warehouse", "item_wheat"), Part("PackButton"));
    EXPECT_EQ(window.containerFill(), 9u);
    // Flour brings the fill to 39, which still leaves room for one more wheat.
    DragOnto(In("Warehouse", "item_flour"), Part("Container"));
    Press(In("Warehouse", "item_wheat"));
    // Goods in the container still count as held. They leave the stock only when the packing is
    // sent, which brings 20 down to 16.
    EXPECT_EQ(Held("item_wheat"), 20);

    Press(Part("PackButton"));
    EXPECT_THAT(Sent(), ElementsAre(testing::EndsWith("idx=0 params=item_wheat;4;item_flour;2")));
    EXPECT_EQ(Held("item_wheat"), 16);
}

TEST_F(BuildingWindowsTest, ADragAlongALongPackingListScrollsItAndPacksNothing) {
    HoldEveryGood();
    OpenPacking();
    const auto goods = Part("Warehouse").GetAllBelow<PackagingWindowItem>(engine::Search::ActiveOnly);
    // The drag runs along the list and not towards the container, so it must be read as scrolling.
    // At least five goods are needed here, which HoldEveryGood provides.
    DragOnto(goods.at(4)->node(), goods.at(0)->node());
    EXPECT_GT(goods.at(0)->node().GetAbove<engine::ScrollView>()->position(), 0.0f);
    EXPECT_EQ(TopWindow<PackagingPlantWindow>()->containerFill(), 0u);
}

TEST_F(BuildingWindowsTest, AContainerWithoutASizeTakesEverythingAndNeverPacks) {
    // A capacity of zero sets no limit, so all six wheat go in, 6 * 3 = 18, but the container
    // never counts as ready to pack.
    Item("item_crate")->capacity = 0;
    OpenPacking();
    DragOnto(In("Warehouse", "item_wheat"), Part("Container"));
    EXPECT_EQ(TopWindow<PackagingPlantWindow>()->containerFill(), 18u);
    EXPECT_FALSE(TopWindow<PackagingPlantWindow>()->canPack());
}

TEST_F(BuildingWindowsTest, AnUpgradeIsDescribedByItsFirstLevelAndNeedsThePlayersLevel) {
    // The item passed is the level to be reached, yet the text is chosen by the first level of its
    // chain.
    EXPECT_EQ(UpgradeWindow::GetDescription(*Item("wheat_mill_l2")), VantrelTexts::TXT_UPGRADE_MILL_TEXT);
    EXPECT_EQ(UpgradeWindow::GetDescription(*Item("warehouse_l1")), VantrelTexts::TXT_UPGRADE_WAREHOUSE_TEXT);
    EXPECT_EQ(UpgradeWindow::GetDescription(*Item("bakery_l1")),
              VantrelTexts::TXT_UPGRADE_PRODUCE_BUILDINGS_TEXT);

    Hold("item_coin", 1000);
    // Level 6 is one short of what the upgrade needs: it is refused with a message and costs
    // nothing. At level 7 it costs 900 of the 1000 coins.
    for (const int level : {6, 7}) {
        player().level = level;
        ui.ShowUpgradeWindow(Find("wheat_mill_l1"));
        Settle();
        Press(Part("UpgradeButton"));
        EXPECT_EQ(Held("item_coin"), level == 7 ? 100 : 1000);
        if (level == 6) {
            Settle();
            ASSERT_TRUE(TopWindow<MessageWindow>()) << "a locked upgrade says why";
            EXPECT_THAT(TextsOf(Top()), Contains("You need level 7 for this."));
            // Clears the message and any window below it before the second round opens its own.
            windows.CloseAllWindows();
        }
    }
}

TEST_F(BuildingWindowsTest, TheSpeedUpChargesByTheTimeLeftOrClosesOnlyItselfWhenThatRunsOut) {
    Item("bakery_l1")->buildingData->buildingTime = 3600;
    const GameFieldObjectPtr site = Put("bakery_l1", BuildingState::NEW);
    ui.ShowBuildingSpeedupWindow(site);
    auto& window = *TopWindow<BuildingSpeedupWindow>();
    EXPECT_EQ(window.GetBuildingSpeedUpPrice(600), 1);
    EXPECT_EQ(window.GetBuildingSpeedUpPrice(3600), 5);
    // The whole hour is left, so the price is 5, one more than the player has.
    Hold("item_money", 4);
    Settle();
    Press(Part("SpeedupButton"));
    EXPECT_THAT(Sent(), IsEmpty());
    ASSERT_FALSE(TopWindow<BuildingSpeedupWindow>()) << "the bank is over it";

    // The building time runs out while another window is on top. The speed-up window must leave
    // the stack from below and leave the other one open.
    Skip(3600);
    Settle();
    EXPECT_FALSE(windows.IsWindowInStack(window));
    EXPECT_TRUE(windows.IsAnyWindowOpened());
}

TEST_F(BuildingWindowsTest, APlantIsSpedUpForOneFertiliser) {
    const GameFieldObjectPtr crop = Put("carrots", VantrelGlobals::STATE_PLANT_GROWING);
    Hold("item_bulb_fertilizer", 0);
    ui.ShowBuildingSpeedupWindow(crop);
    Settle();
    Press(Part("FertilizeButton"));
    ASSERT_TRUE(TopWindow<BuyFertilizerWindow>());
    // Uncovers the speed-up window again, and the same button now uses one fertiliser of five.
    windows.CloseWindow();
    Hold("item_bulb_fertilizer", 5);
    Settle();
    Press(Part("FertilizeButton"));
    EXPECT_THAT(Sent(), ElementsAre(StartsWith("grow_speedup")));
    EXPECT_EQ(Held("item_bulb_fertilizer"), 4);
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

TEST_F(BuildingWindowsTest, FinishingCountsDeliveriesAndBuysOnlyWhatIsMissing) {
    // Adds wheat to the goods the plant asks for. Six of the seven are already in stock.
    Item("packaging_plant")->buildingData->finishItems.emplace_back("item_wheat", 7);
    const GameFieldObjectPtr plant = Put("packaging_plant", BuildingState::READY_FOR_OPENING);
    plant->buildingData()->AddDeliveredItems({{"item_planks", 4}, {"item_bricks", 1}});
    // The missing goods cost 10 in all, so 3 pay for only a part of them.
    Hold("item_money", 3);
    ui.ShowFinishBuildingPopup(plant);
    Settle();
    EXPECT_THAT(TextsOf(Part("BuyAllButton")), Contains("10"));
    EXPECT_THAT(TextsOf(Part("item_wheat")), Contains("6/7")) << "a fourth good";

    Press(Part("BuyAllButton"));
    windows.CloseWindow();
    ASSERT_TRUE(TopWindow<FinishBuildingWithItemsPopup>()) << "one refusal, one message";
    // What the first 3 bought is kept, so the remaining goods cost exactly 7 and the money ends at
    // zero.
    Hold("item_money", 7);
    Settle();
    Press(Part("BuyAllButton"));
    EXPECT_EQ(Held("item_money"), 0);
    Press(Part("FinishButton"));
    EXPECT_EQ(plant->buildingData()->state(), BuildingState::OPENED);
    // Finishing uses up the goods along with the deliveries made earlier.
    EXPECT_EQ(Held("item_bricks") + Held("item_planks") + Held("item_wheat"), 0);
}

TEST_F(BuildingWindowsTest, ADeliveryIsDrawnOnceFromTheEightBestRecipesThatSuitTheBuilding) {
    const LibraryItemPtr van = VanWithRecipes();
    std::set<int> drawn;
    // With eight recipes drawn evenly, 300 draws miss one of them with a chance far below one in a
    // billion, so the set can be compared exactly.
    for (int draw = 0; draw < 300; ++draw) {
        drawn.insert(FinishBuildingWithItemsPopup::GenerateRecipe(*van, *Item("packaging_plant")));
    }
    // Eleven recipes suit the plant, and the eight of the highest levels are 4 to 11.
    EXPECT_THAT(drawn, ElementsAre(4, 5, 6, 7, 8, 9, 10, 11)) << "the twelfth takes what the plant makes";
    // Zero stands for no suitable recipe.
    EXPECT_EQ(FinishBuildingWithItemsPopup::GenerateRecipe(*van, *Item("wheat_mill_l1")), 0);

    const auto special = std::make_shared<VehicleVO>(van);
    special->setLoadedObjectId(1);
    transport::TransportManager::Instance().AddVehicle(special);
    ui.ShowFinishBuildingPopup(Put("packaging_plant", BuildingState::READY_FOR_OPENING));
    Settle();
    // The first delivery sends three recipe ids in one command. The second good sends nothing new,
    // which shows that the recipes are drawn once and then kept.
    Press(In("item_bricks", "DeliverButton"));
    EXPECT_THAT(Sent(), ElementsAre(testing::MatchesRegex(
                            "set_object_recipes .* recipes=[0-9]+;[0-9]+;[0-9]+ optime")));
    Press(In("item_cement", "DeliverButton"));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(TextsOf(Top()), Contains("Delivery: Cement"));
    ExpectTidy(Top(), "finish_delivery");
}

TEST_F(BuildingWindowsTest, ABuildingThatNoTripSuitsOffersNoDelivery) {
    const auto special = std::make_shared<VehicleVO>(VanWithRecipes());
    special->setLoadedObjectId(1);
    transport::TransportManager::Instance().AddVehicle(special);
    // The mill comes too early for any trip: its goods can only be bought, not sent for.
    Item("wheat_mill_l1")->buildingData->finishItems = {{"item_bricks", 3}};
    ui.ShowFinishBuildingPopup(Put("wheat_mill_l1", BuildingState::READY_FOR_OPENING));
    Settle();
    // The two searches together show that the button exists but is hidden. Buying stays possible.
    EXPECT_FALSE(Part("item_bricks").FindByName("DeliverButton", engine::Search::ActiveOnly));
    EXPECT_TRUE(Part("item_bricks").FindByName("DeliverButton", engine::Search::All));
    EXPECT_TRUE(Part("BuyAllButton").activeInHierarchy());
}

TEST_F(BuildingWindowsTest, TheQuickBuyPaysOnceInThePricesOwnCurrencyAndClosesOnlyItself) {
    // The price is in coins and the player has no money, so the purchase can only succeed in the
    // currency of the price.
    Item("item_wheat")->shopData->price = {{"item_coin", 30}};
    Hold("item_money", 0);
    ui.ShowQuickBuyItemPopup("item_wheat", 9, {}, nullptr);
    const auto& popup = *TopWindow<QuickBuyItemPopup>();
    Settle();
    // The second tap comes before the popup has settled and must not pay again: three missing
    // wheat cost 3 * 30 = 90, which leaves 410 of 500 coins.
    Tap(Part("BuyButton"));
    Tap(Part("BuyButton"));
    // Brings up a message while the popup is closing, to show that the popup removes itself and
    // not the window on top.
    NpcSays(NPC::MAYOR, "Hello");
    Settle();
    EXPECT_EQ(Held("item_wheat"), 9);
    EXPECT_EQ(Held("item_coin"), 410);
    EXPECT_FALSE(windows.IsWindowInStack(popup));
    EXPECT_TRUE(TopWindow<MessageWindow>());

    // With nine held and two needed, the popup offers no purchase and shows no price.
    ui.ShowQuickBuyItemPopup("item_wheat", 2, {}, nullptr);
    EXPECT_THAT(TextsOf(Top()), ElementsAre("Not enough goods", "9/2", "Cancel"));
}

TEST_F(BuildingWindowsTest, TheQuickBuyCannotBeCancelledInItsFirstTwoSeconds) {
    ui.ShowQuickBuyItemPopup("item_wheat", 9, {}, nullptr);
    Settle();
    // Even after the opening animation the button does nothing yet. The steps that follow carry
    // the popup past its waiting time.
    Press(Part("CancelButton"));
    ASSERT_TRUE(TopWindow<QuickBuyItemPopup>());
    Step(120);
    Press(Part("CancelButton"));
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

TEST(QuickBuyPlacementTest, StandsBesideItsTargetAndOnTheScreen) {
    struct Case {
        Vec2 target, centre;
        bool left, right;
    };
    // The popup is 100 wide and 80 high on a screen of 800 by 500. Its centre goes 100 to the
    // right of the target, or to the left where the right side is too narrow: from x = 650 it
    // would reach the edge at 750 + 50 = 800. Vertically the centre is held between 80 and 420,
    // and a popup moved that way shows neither arrow.
    for (const Case& each :
         {Case{{300, 250}, {400, 250}, true, false}, Case{{650, 250}, {550, 250}, false, true},
          Case{{790, 250}, {690, 250}, false, true}, Case{{300, 20}, {400, 80}, false, false},
          Case{{300, 490}, {400, 420}, false, false}}) {
        const auto place = QuickBuyItemPopup::GetCorrectPosition(each.target, {100, 80}, {800, 500});
        EXPECT_EQ(std::tuple(place.centre, place.leftArrow, place.rightArrow),
                  std::tuple(each.centre, each.left, each.right));
    }
}

TEST_F(BuildingWindowsTest, AShakenPriceEndsWhereItBegan) {
    const auto sprite = std::make_shared<FSprite>();
    sprite->setX(50);
    const auto shake = std::make_shared<ActionNotEnoughPriceItemsAnim>(sprite);
    shake->startAction();
    std::vector<double> path;
    // The action ends by itself after ten updates. It swings 4 to each side of 50 and has to stop
    // on the starting value, or repeated shakes would shift the price.
    while (shake->isStarted()) {
        shake->updateAction();
        path.push_back(sprite->x());
    }
    EXPECT_THAT(path, ElementsAre(46, 50, 54, 50, 46, 50, 54, 50, 46, 50));
}

class BuildingWindowsLookTest : public testing::WithParamInterface<const char*>, public BuildingWindowsTest {
protected:
    BuildingWindowsLookTest() : BuildingWindowsTest(GetParam()) {}

    /// Checks the top window on both screens, and closes it.
    void ExpectTidyAtAnySize(const std::string& name) {
        // The language becomes part of the name, as in "upgrade_de", so the languages do not share
        // a name.
        ExpectTidyOnBothScreens(fmt::format("{}_{}", name, GetParam()));
        windows.CloseAllWindows();
    }
};

// One long pass in which each window is closed before the next opens. The stock and the state of
// the plant carry over from step to step, so the order of the blocks matters.
TEST_P(BuildingWindowsLookTest, EveryWindowIsTidy) {
    HoldEveryGood();
    Hold("item_corn", 0);
    ui.ShowProductionWindow(Find("wheat_mill_l1"));
    Settle();
    ExpectTitlesAtAboutTheirSize(Top(), "production");
    ExpectTidyAtAnySize("production");
    ui.ShowUpgradeWindow(Find("government_l1"));
    ExpectTidyAtAnySize("upgrade");
    ui.ShowStatisticsWindow(Find("government_l1"));
    ExpectTidyAtAnySize("statistics");
    // Asks for more than the 120 that HoldEveryGood gives of a good.
    ui.ShowBuyItemsWindow({{"item_sunflower_oil", 150}}, {}, true);
    Settle();
    ExpectTitlesAtAboutTheirSize(Top(), "buy_items");
    ExpectTidyAtAnySize("buy_items");
    ui.ShowQuickBuyBoosterPopup("item_bulb_fertilizer", 2, {}, &Find("wheat")->node());
    ExpectTidyAtAnySize("quick_buy");
    ui.ShowQuickBuyItemPopup("item_sunflower_oil", 150, {}, &Find("wheat")->node());
    ExpectTidyAtAnySize("quick_buy_goods");
    OpenPacking();
    Press(In("Warehouse", "item_wheat"));
    ExpectTidyAtAnySize("packing");
    // This is the plant that OpenPacking has placed. Setting its state directly lets the same
    // building serve the recipe, speed-up and finish windows.
    const GameFieldObjectPtr plant = Find("packaging_plant");
    ui.ShowProductionWindow(plant);
    ExpectTidyAtAnySize("packing_recipes");
    plant->buildingData()->setState(BuildingState::NEW);
    ui.ShowBuildingSpeedupWindow(plant);
    ExpectTidyAtAnySize("speedup");
    plant->buildingData()->setState(BuildingState::READY_FOR_OPENING);
    Hold("item_planks", 6);
    ui.ShowFinishBuildingPopup(plant);
    ExpectTidyAtAnySize("finish");
    // Stands at another place than the plant, which is still on the field.
    ui.ShowFinishBuildingPopup(Add(fmt::format("grocery|12|16|{}|0", BuildingState::READY_FOR_OPENING)));
    ExpectTidyAtAnySize("finish_one_good");
    Hold("item_pizza", 0);
    // This building is made from its library item alone and is never added to the field.
    ui.ShowRefillBuildingWindow(std::make_shared<GameFieldObject>(Item("pizzeria")), false);
    Settle();
    ExpectTitlesAtAboutTheirSize(Top(), "refill");
    ExpectTidyAtAnySize("refill");
}

INSTANTIATE_TEST_SUITE_P(Languages, BuildingWindowsLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
