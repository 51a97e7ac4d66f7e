/*
 * Checks the inventory window with its goods, boosters and collections, and the warning shown when
 * storage is short. The tests set the stock and library data first and then open the window, tap
 * through it and compare row names, texts, balances and sent commands. Open and OpenCollections
 * both leave a settled window behind, which Press relies on because it taps at once. Later
 * fixtures reuse these helpers for Russian wording and for layout checks in seven languages.
 */
#include "content/catalogue/modifier_data.h"
#include "gameplay/boosts/boost_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/widgets/buttons.h"
#include "windows/inventory/collection_widget.h"
#include "windows/inventory/inventory_window.h"
#include "windows/inventory/inventory_window_item.h"
#include "windows/messages/message_window.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class InventoryWindowTest : public WithWindows<GameTest> {
protected:
    static constexpr const char* kBooster = "item_boost_profit_x2";

    explicit InventoryWindowTest(const std::string& language = "en") : WithWindows(language) {
        windows.CloseAllWindows();
    }

    void Open() {
        ui.ShowInventoryWindow();
        Settle();
    }

    /// Past the secretary's warning.
    void OpenCollections(const std::string& collectionId) {
        ui.ShowCollectionsWindow(collectionId);
        Settle();
        // A failed ASSERT leaves this helper but not the test that called it. The warning comes
        // only once, so a second call in the same test would stop here.
        ASSERT_TRUE(TopWindow<MessageWindow>());
        windows.CloseWindow();
        Settle();
    }

    void Press(std::string_view name) {
        Tap(Part(name));
        Settle();
    }

    bool Has(std::string_view name) const { return Top().FindByName(name, engine::Search::ActiveOnly); }

    // Gives the names of the active rows in the order they are found. A row's node is named after
    // its item, so tests can compare ids directly.
    std::vector<std::string> Rows() const {
        std::vector<std::string> ids;
        for (const auto* row : Top().GetAllBelow<InventoryWindowItem>(engine::Search::ActiveOnly)) {
            ids.push_back(row->node().name());
        }
        return ids;
    }
};

TEST_F(InventoryWindowTest, ListsOnlyGoodsThatAreHeldAgainstTheirLimit) {
    // Things that must stay off the goods tab: a collection element, a bench, a booster, an item
    // with a count of zero and a hidden item. The booster turns up on its own tab instead.
    Hold("item_clover", 1);
    Hold("bench", 1);
    Hold(kBooster, 1);
    Hold("item_flour", 0);
    player().inventory.getItem("item_planks").hidden = true;
    player().warehouseCapacity = 151;
    // A negative capacity divides the warehouse instead of adding to it: 151 / 2 gives 75 after
    // rounding down, shown as "6/75".
    Item("item_wheat")->modifierData->warehouseCapacity = -2;
    Open();
    EXPECT_THAT(Rows(), ElementsAre("item_oil_barrel", "item_bulb_fertilizer", "item_wheat"));
    EXPECT_THAT(TextsOf(Part("item_wheat")), ElementsAre("6/75"));
    Press("tab_boosters");
    EXPECT_THAT(Rows(), ElementsAre(kBooster));
}

TEST_F(InventoryWindowTest, SellsTheChosenCountWhichStaysWithinTheStock) {
    Hold("item_wheat", 3);
    Open();
    Press("item_wheat");
    Press("MoreButton");
    // The price is for the whole chosen count: 3 wheat for 9 coins, so 3 each.
    EXPECT_THAT(TextsOf(Part("InventoryPopup")), ElementsAre("Wheat", "3/3", "9", "Sell", "Send"));
    // From 3 the presses give 2, then 1, and the third must stay at 1. Selling that one leaves 2
    // wheat and raises the coins from 500 to 503.
    for (int presses = 0; presses < 3; ++presses) {
        Press("LessButton");
    }
    Press("SellButton");
    EXPECT_EQ(Held("item_wheat"), 2);
    EXPECT_EQ(Held("item_coin"), 503);
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

TEST_F(InventoryWindowTest, ARunningBoosterCountsDownAndThenCanBeUsedAgain) {
    game().boostManager().startBooster(kBooster, kStartTime + 90);
    Open();
    Press("tab_boosters");
    EXPECT_TRUE(Has("Gear"));
    Press(kBooster);
    // The booster ends 90 seconds after the start time and a little of that has passed, so the
    // text is somewhere from 01:20 to 01:29.
    EXPECT_THAT(TextsOf(Part("TimeLeft")), ElementsAre(testing::StartsWith("01:2")));
    EXPECT_FALSE(Has("UseButton"));

    // This passes the booster's end while its popup is open. The popup must then swap the
    // countdown for a button without being opened again.
    Skip(90);
    Settle();
    Settle();
    Settle();
    EXPECT_FALSE(Has("Gear"));
    Press("UseButton");
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(InventoryWindowTest, TheHelpArrowPointsAtAHeldItemUntilTheWindowCloses) {
    Hold(kBooster, 1);
    ui.ShowInventoryWindow(kBooster);
    Settle();
    EXPECT_EQ(ui.GetTutorialArrow().ContextAs<LibraryItem>(), Item(kBooster));
    windows.CloseAllWindows();
    EXPECT_FALSE(ui.GetTutorialArrow().Visible());
}

TEST_F(InventoryWindowTest, OnlyACompleteCollectionIsExchanged) {
    // These are four of the five elements, two of each. The exchange must send nothing until the
    // bee is there as well.
    for (const char* element : {"item_clover", "item_ladybird", "item_snail", "item_butterfly"}) {
        Hold(element, 2);
    }
    OpenCollections("collection_meadow");
    Press("ExchangeButton");
    EXPECT_THAT(Sent(), IsEmpty());

    Hold("item_bee", 1);
    // Hold changes the stock behind the open window, so the element's callback is run by hand, as
    // after a purchase, before the exchange is tried again.
    Part("item_bee").Get<CollectionItem>()->BuyCallback();
    Press("ExchangeButton");
    EXPECT_THAT(Sent(), Contains("sell_collection otype=collection_meadow optime"));
    // The exchange takes one of each element: clover goes from 2 to 1 and the bee from 1 to 0, so
    // the collection is incomplete again and its button is off.
    EXPECT_THAT(TextsOf(Part("item_clover")), Contains("1"));
    EXPECT_FALSE(Part("collection_meadow").Get<CollectionWidget>()->ButtonSell().Interactable());

    windows.CloseAllWindows();
    ui.ShowCollectionsWindow();
    Settle();
    EXPECT_TRUE(TopWindow<InventoryWindow>()) << "the warning comes only once";
}

TEST_F(InventoryWindowTest, EachCollectionComesIntoViewFromEitherSide) {
    // The collections are visited forwards and then backwards, so the list has to scroll in both
    // directions to reach a card.
    LibraryItemList visits = Library::instance().collections();
    visits.insert(visits.end(), Library::instance().collections().rbegin(),
                  Library::instance().collections().rend());
    OpenCollections({});
    for (const LibraryItemPtr& collection : visits) {
        TopWindow<InventoryWindow>()->ShowHelpArrow(nullptr, collection->id, {});
        Step();
        engine::Node& card = Part(collection->id);
        const engine::Rect view = card.GetAbove<engine::ScrollView>()->widget().ScreenRect();
        // Only the centre of the card has to lie in the view, so a card cut off at its edge still
        // passes.
        EXPECT_TRUE(view.Contains(engine::Widget::Of(card).ScreenRect().center())) << collection->id;
    }
}

TEST_F(InventoryWindowTest, TheStorageWarningSuitsTheItemAndTheWarehouse) {
    ui.ShowInsufficientStorageWindow(Item("bench"));
    EXPECT_TRUE(Shows(VantrelTexts::TXT_NO_WAREHOUSE2_BUILDING));
    EXPECT_TRUE(Shows(VantrelTexts::TXT_UPGRADE_WAREHOUSE_BTN));
    windows.CloseAllWindows();

    // With a depot on the field, the same item gets the text about capacity and no longer the one
    // about a missing building.
    Add("depot_l1|12|10|3|0");
    Item("warehouse_l1")->child_id.reset();
    ui.ShowInsufficientStorageWindow(Item("bench"));
    Settle();
    EXPECT_TRUE(Shows(VantrelTexts::TXT_NO_WAREHOUSE2_CAPACITY));
    Press("UpgradeButton");
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

class RussianInventoryTest : public InventoryWindowTest {
protected:
    RussianInventoryTest() : InventoryWindowTest("ru") {}
};

TEST_F(RussianInventoryTest, AnEmptyPaneSaysItIsEmptyNotThatASlotIsFree) {
    Open();
    Press("tab_boosters");
    EXPECT_THAT(Rows(), IsEmpty());
    // Russian has different words for an empty pane and a free slot. The pane must show the first,
    // and LocalTexts::Empty() is the second.
    EXPECT_THAT(TextsOf(Top()), Contains("Пусто"));
    EXPECT_THAT(TextsOf(Top()), Not(Contains(LocalTexts::Empty())));
}

class InventoryLookTest : public testing::WithParamInterface<const char*>, public InventoryWindowTest {
protected:
    InventoryLookTest() : InventoryWindowTest(GetParam()) {}

    void ExpectTidyAtAnySize(const std::string& name) {
        ExpectTidyOnBothScreens(fmt::format("{}_{}", name, GetParam()));
    }
};

TEST_P(InventoryLookTest, EveryPageIsTidy) {
    // Two of every item that can be sold or used make the list long. The test then takes the row
    // at index 20, and at() throws if there are fewer than 21.
    for (const LibraryItemPtr& item : Library::instance().items()) {
        if (item->recyclePrice != 0 || item->useData) {
            Hold(item->id, 2);
        }
    }
    Hold("item_clover", 12);
    game().boostManager().startBooster(kBooster, kStartTime + 7200);
    Open();
    Press(Rows().at(20));
    ExpectTidyAtAnySize("inventory_sell");
    Tap(Part("Title"));
    Press("tab_boosters");
    Press(kBooster);
    ExpectTidyAtAnySize("inventory_booster");
    windows.CloseAllWindows();

    OpenCollections("collection_meadow");
    ExpectTidyAtAnySize("collections");
    windows.CloseAllWindows();
    ui.ShowInsufficientStorageWindow(Item("item_strawberries"));
    ExpectTidyAtAnySize("no_room");
}

INSTANTIATE_TEST_SUITE_P(Languages, InventoryLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace

} // namespace brumvale
