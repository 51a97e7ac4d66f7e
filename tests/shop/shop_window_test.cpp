/*
 * Tests the shop window through the same calls that open it in the game, then reads back the
 * nodes, texts and positions that result. A fixture closes the other windows, opens the shop on an
 * item or a tab and runs frames until it settles. Two views of a row are compared throughout: the
 * ids that the library and its comparer give, and the names of the active cards under the
 * scrolling list. Some tests hold back the settling on purpose, because cards are made over
 * several frames and what shows in between matters too. Two tests drive the window with seeded
 * random changes, and two parameterized suites repeat checks for ways of hiding the HUD and for
 * languages.
 */
#include "content/catalogue/car_data.h"
#include "content/catalogue/shop_data.h"
#include "content/icons/asset_icon.h"
#include "engine/render/batcher.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/glyph_atlas.h"
#include "missions/help/tutorial_arrow.h"
#include "shop/window/level_up_handler.h"
#include "shop/window/shop_listing.h"
#include "shop/window/shop_window.h"
#include "shop/window/shop_window_info_icon.h"
#include "shop/window/shop_window_tab.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/widgets/custom_layout_group.h"
#include "windows/messages/message_window.h"

#include <fmt/format.h>

#include <map>
#include <random>

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using Ids = std::vector<std::string>;

// The helpers act on whichever window is on top, so a test has to open the shop before it calls
// Part, Has, List or Row. The language goes on to the base, which lets a derived fixture run the
// same helpers in another one.
class ShopWindowTest : public WithWindows<GameTest> {
protected:
    explicit ShopWindowTest(const std::string& language = "en") : WithWindows(language) {
        windows.CloseAllWindows();
    }

    // Settles before it returns, so the spare cards of the row exist by then. Tests about the
    // frames in between call the ui directly instead.
    void OpenOn(const std::string& itemId) {
        ui.ShowShopWindow(itemId, nullptr, false, false);
        Settle();
    }

    void OpenTab(const std::string& tab) {
        ui.ShowShopWindowOnTab(tab);
        Settle();
    }

    void Press(std::string_view name) {
        Tap(Part(name));
        Settle();
    }

    // Searches active nodes only, so a button that exists but is switched off counts as absent.
    bool Has(std::string_view name) const { return Top().FindByName(name, engine::Search::ActiveOnly); }
    engine::ScrollView& List() const { return *Part("List").Get<engine::ScrollView>(); }

    // Names of the active cards in child order. Inactive children are skipped because cards not in
    // use stay under the content.
    Ids Row() const {
        Ids names;
        for (const engine::Node* element : List().content().children()) {
            if (element->activeSelf()) {
                names.push_back(element->name());
            }
        }
        return names;
    }

    // The expected order, worked out from the library without the window. It reads the game as it
    // is now, so a change to the level, a limit or a placed building shows in the next call.
    static Ids Listed(std::string_view tab) {
        LibraryItemList items = GetItemsFromLibrary(tab, game());
        std::ranges::sort(items, LibraryItemsComparer(tab, kStartTime, game()));
        Ids ids;
        std::ranges::transform(items, std::back_inserter(ids), &LibraryItem::id);
        return ids;
    }

    // Refers to the shop itself, not to the top window, so it can be used before the first opening
    // and while another window covers it.
    ShopWindow& shop = ui.GetShopWindow();
};

TEST_F(ShopWindowTest, OrdersByLimitThenLockThenNoveltyThenPosition) {
    player().level = 7;
    // The limit outweighs the rest: house_1 lands last, behind even the locked houses.
    Item("house_1")->setLimit(2);
    // house_3 and house_5 are both new by one unit of time, yet only house_3 leads. The lock
    // counts before novelty, which leaves house_5 behind house_2 and house_1_premium.
    Item("house_3")->shopData->newTill = kStartTime + 1;
    Item("house_5")->shopData->newTill = kStartTime + 1;
    // The boundary: a time equal to the present no longer counts as new, so this item keeps its
    // plain place after house_2.
    Item("house_1_premium")->shopData->newTill = kStartTime;
    EXPECT_THAT(Listed("houses"),
                ElementsAre("house_3", "house_2", "house_1_premium", "house_5", "house_4", "house_1"));
    // The row's sort, which ranks each item once, agrees with the comparison.
    const LibraryItemsComparer order("houses", kStartTime, game());
    LibraryItemList compared = GetItemsFromLibrary("houses", game());
    // Both lists start in the same order, so a tie that the two sorts break differently would fail
    // the comparison too.
    LibraryItemList ranked = compared;
    std::ranges::stable_sort(compared, order);
    order.Sort(ranked);
    EXPECT_EQ(ranked, compared);
}

TEST_F(ShopWindowTest, ListsOnlyTheLevelOfAChainThatComesNext) {
    // Narrows the tab to one chain, so other municipal buildings can come and go without touching
    // this test.
    const auto levels = [] {
        Ids ids = Listed("municipal");
        std::erase_if(ids, [](const std::string& id) { return !id.starts_with("depot"); });
        return ids;
    };
    EXPECT_THAT(levels(), ElementsAre("depot_l1"));
    const GameFieldObjectPtr depot = Add("depot_l1|12|10|3|0");
    EXPECT_THAT(levels(), ElementsAre("depot_l2"));
    game().destroyObject(depot);
    // With depot_l2 standing the chain still lists depot_l2, rather than dropping out of the shop
    // or falling back to depot_l1.
    Add("depot_l2|12|14|3|0");
    EXPECT_THAT(levels(), ElementsAre("depot_l2"));
}

TEST_F(ShopWindowTest, ScrollingReusesAFewCardsAndKeepsTheSelection) {
    const Ids all = Listed("decoration");
    OpenOn(all.front());
    // Counted without ActiveOnly, so spare cards are included. The assertion below makes sure that
    // there are more items than cards; otherwise scrolling would need no reuse.
    const std::size_t cards = Top().GetAllBelow<ShopWindowItem>().size();
    ASSERT_LT(cards, all.size());

    List().SetFraction(1);
    EXPECT_EQ(Row().back(), all.back());
    // The selected item has no card at this end of the row, so there is no selected card. None of
    // the reused cards may keep the mark of the item it showed before.
    EXPECT_EQ(shop.SelectedItem(), nullptr);
    for (const ShopWindowItem* card : Top().GetAllBelow<ShopWindowItem>(engine::Search::ActiveOnly)) {
        EXPECT_FALSE(card->Selected());
    }

    List().SetFraction(0);
    EXPECT_EQ(Row(), Ids(all.begin(), all.begin() + cards));
    // The mark comes back although nothing was selected again: the selection belongs to the item,
    // not to the card that happened to show it.
    EXPECT_TRUE(Part(all.front()).Get<ShopWindowItem>()->Selected());
    EXPECT_EQ(Top().GetAllBelow<ShopWindowItem>().size(), cards);
}

// A new row makes its spare cards over the frames after it shows; a scroll meanwhile must not wait for them.
TEST_F(ShopWindowTest, ARowScrolledBeforeItsSpareCardsAreMadeShowsTheSameCards) {
    const Ids all = Listed("decoration");
    OpenTab("decoration");
    // The full number of cards, taken from a settled opening. The second opening below is measured
    // against it.
    const int cards = List().content().childCount();
    ASSERT_LT(cards, std::ssize(all));
    windows.CloseAllWindows();
    Settle();

    ui.ShowShopWindowOnTab("decoration");
    // Guards the premise: no frame has run since the window was shown, so the row must still lack
    // some cards. Settling here would leave nothing to test.
    ASSERT_LT(List().content().childCount(), cards);
    List().SetFraction(1);
    EXPECT_EQ(Row().back(), all.back());
    List().SetFraction(0);
    Settle();
    EXPECT_EQ(Row(), Ids(all.begin(), all.begin() + cards));
    EXPECT_EQ(List().content().childCount(), cards);
}

// Whatever happens to a row while its cards are still being made, each frame shows in every place that the
// view reaches the card of the item listed there, marked when it is the selected one.
TEST_F(ShopWindowTest, EveryFrameShowsTheListedCardInEachPlaceOfTheView) {
    constexpr int kChanges = 400;
    const std::vector<std::string> lists{"decoration", "houses", "farm"};
    std::vector<std::string> tabs = lists;
    // The warehouse can be opened but is not in lists, because its row shows what the player holds
    // and cannot be compared with the library.
    tabs.emplace_back("warehouse");
    // A fixed seed repeats the same changes on each run with the same standard library, so the
    // change number in a failure can be used to find it again.
    std::mt19937 random(7);
    // Needs a non-empty container: with size 0 the upper bound would wrap round to the largest
    // size_t. The element is returned by value, which matters since callers pass temporaries such
    // as the result of Listed.
    const auto any = [&random](const auto& all) {
        return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)];
    };
    // The stack is empty after all windows were closed, hence the null check. The changes that
    // touch the list or the tabs ask this first, since Top and List would otherwise reach another
    // window or none.
    const auto shopOnTop = [this] {
        const StackItem* top = windows.CurrentStackItem();
        return top && top->WindowNode() == &shop.node() && shop.SelectedTab();
    };
    // Goes from places to cards, not the other way round, so a gap in the view is found as well as
    // a wrong card. A failed ASSERT leaves only this lambda; the changes after it still run.
    const auto expectViewFilled = [&](int change) {
        if (!shopOnTop() || shop.SelectedTab()->Type == "warehouse") {
            return;
        }
        const Ids all = Listed(shop.SelectedTab()->Type);
        engine::Node& content = List().content();
        const float spacing = content.Get<CustomLayoutGroup>()->ElementSize().x;
        const engine::Rect view = List().widget().ScreenRect();
        // Screen pixels for one unit of the list's own length, needed because spacing and card
        // sizes are in layout units while the rectangles are in pixels.
        const float scale = view.width() / List().ViewLength();
        const float origin = engine::Widget::Of(content).ScreenRect().min.x;
        std::map<long, engine::Node*> cards;
        for (engine::Node* card : content.children()) {
            if (card->activeSelf()) {
                // Turns a card's left edge back into its place in the list. With a spacing of 100
                // and a scale of 2, a card 400 pixels right of the origin gives 400 / 2 / 100 = 2.
                // Rounding to the nearest place absorbs small errors in the positions.
                cards[std::lround((engine::Widget::Of(*card).ScreenRect().min.x - origin) / scale /
                                  spacing)] = card;
            }
        }
        for (long index = 0; index < std::ssize(all); ++index) {
            const float left = origin + static_cast<float>(index) * spacing * scale;
            // Less than a pixel of it is rounding.
            if (left + ShopWindowItem::kSize.x * scale <= view.min.x + 1 || left >= view.max.x - 1) {
                continue;
            }
            ASSERT_TRUE(cards.contains(index)) << "change " << change << ", place " << index;
            EXPECT_EQ(cards[index]->name(), all[index]) << "change " << change;
            const LibraryItemPtr& selected = shop.SelectedLibraryItem();
            // Nothing may be selected, so the pointer is tested before its id is read. The
            // comparison works both ways: a mark on the wrong card fails just as a missing one
            // does.
            EXPECT_EQ(cards[index]->Get<ShopWindowItem>()->Selected(), selected && selected->id == all[index])
                << "change " << change;
        }
    };
    for (int change = 0; change < kChanges; ++change) {
        // Values 8 and 9 fall to the default, so about 80 of the 400 changes are frames. Some four
        // others pile up between two frames on average, which is how a row gets changed while its
        // cards are still being made.
        switch (random() % 10) {
        case 0:
            ui.ShowShopWindowOnTab(any(tabs));
            break;
        case 1:
            // The item comes from lists, whose tabs sell from the library, so this also moves the
            // shop to the tab of that item.
            ui.ShowShopWindow(any(Listed(any(lists))), nullptr, false, false);
            break;
        case 2:
            windows.CloseAllWindows();
            break;
        case 3:
            if (shopOnTop()) {
                shop.SetSelectedTab(any(Top().GetAllBelow<ShopWindowTab>()));
            }
            break;
        case 4:
            if (shopOnTop()) {
                // The range leans forward so that the row moves on over time, while the negative
                // part can ask for a position before its start.
                List().SetPosition(List().position() +
                                   std::uniform_real_distribution<float>(-60, 200)(random));
            }
            break;
        case 5:
            if (shopOnTop()) {
                List().ScrollTo(List().position() + std::uniform_real_distribution<float>(-400, 400)(random));
            }
            break;
        case 6:
            if (shopOnTop() && shop.SelectedTab()->Type != "warehouse") {
                shop.SetSelectedLibraryItem(Item(any(Listed(shop.SelectedTab()->Type))));
            }
            break;
        case 7:
            if (shopOnTop()) {
                shop.RefreshItems();
            }
            break;
        default:
            // Checks come only after a frame. Right after a change the row may rightly be behind.
            Step();
            expectViewFilled(change);
        }
    }
}

// The HUD has the shop made ahead, a part a frame: its first opening finds as many cards as its row takes.
TEST_F(ShopWindowTest, TheFirstOpeningTakesTheCardsMadeAhead) {
    // Counts below the shop's own node, because the window is not on top before its first opening.
    const auto cards = [this] { return shop.node().GetAllBelow<ShopWindowItem>().size(); };
    Settle();
    const std::size_t madeAhead = cards();
    OpenTab("decoration");
    // The tab must list more items than the row has cards. A short list would fill the row with
    // fewer and say nothing about the number made ahead.
    ASSERT_GT(std::ssize(Listed("decoration")), List().content().childCount());
    EXPECT_EQ(List().content().childCount(), madeAhead);
    // Compared a second time over the whole window, so cards made anew beside the ones made ahead
    // would show here.
    EXPECT_EQ(cards(), madeAhead);
}

// Drawing a letter that was not made ahead costs more than the rest of the frame.
TEST_F(ShopWindowTest, TheFirstFrameDrawsOnlyLettersMadeAhead) {
    engine::GlyphAtlas& atlas = engine::Scene::Get<engine::GlyphAtlas>();
    // Records the drawing without running a frame, so that the glyph count can be read just before
    // and just after it.
    const auto draw = [] {
        engine::Batcher batcher(engine::Screen::Get().size());
        engine::Renderer::Get().Record(batcher);
    };
    // Ends frames for the atlas alone until its preparation is done, without moving the game on.
    while (atlas.preparing()) {
        atlas.OnFrameEnd();
    }
    // What the farm shows already has its own.
    draw();
    ui.ShowShopWindowOnTab("houses");
    // One step and no settling, since the test is about the very first frame. Later frames might
    // already have drawn what was missing.
    Step();
    // Makes sure that the prices are showing, so their characters are part of what the count
    // covers.
    ASSERT_TRUE(Has("Prices"));
    const int made = atlas.glyphCount();
    draw();
    EXPECT_EQ(atlas.glyphCount(), made);
}

TEST_F(ShopWindowTest, CardsAndButtonsSayWhatCanBeDone) {
    OpenOn("house_3");
    EXPECT_THAT(TextsOf(Part("house_3")), ElementsAre("Log cabin", "Level 7"));
    EXPECT_FALSE(Has("BuyButton"));

    OpenOn("item_oil_barrel");
    EXPECT_THAT(TextsOf(Part("item_oil_barrel")), IsSupersetOf({"2", "Use"}));
    // Two barrels are held, as the "2" above shows. The second press uses the last one: the button
    // goes, and the oil stands at 100 although its limit is 80.
    Press("UseButton");
    Press("UseButton");
    EXPECT_THAT(TextsOf(Part("Oil")), ElementsAre("100/80"));
    EXPECT_FALSE(Has("UseButton"));

    // The result is dropped: it sets apart what the two uses sent from what the purchase below
    // sends.
    Sent();
    Press("BuyButton");
    EXPECT_THAT(Sent(), Contains(testing::HasSubstr("buy_into_inventory otype=item_oil_barrel params=oil")));
    EXPECT_THAT(TextsOf(Part("Money")), ElementsAre("11"));
    // The purchase went into the inventory, not straight into the oil, so there is a barrel to use
    // again.
    EXPECT_TRUE(Has("UseButton"));
}

TEST_F(ShopWindowTest, AYieldShowsItsAmountBesideThePictureAndItsTimeUnderIt) {
    OpenOn("house_1");
    const std::vector<ShopWindowInfoIcon*> icons =
        Part("Produces").GetAllBelow<ShopWindowInfoIcon>(engine::Search::ActiveOnly);
    ASSERT_FALSE(icons.empty());
    int yields = 0;
    for (const ShopWindowInfoIcon* icon : icons) {
        const std::vector<engine::Label*> labels =
            icon->node().GetAllBelow<engine::Label>(engine::Search::ActiveOnly);
        ASSERT_FALSE(labels.empty());
        for (const engine::Label* label : labels) {
            // Amount and time must be labels of their own. One label broken over two lines would
            // look similar but could not be placed apart.
            EXPECT_EQ(label->text().find('\n'), std::string::npos) << label->text();
        }
        // Only icons with two labels are yields with a time; the others are checked for line
        // breaks alone.
        if (labels.size() == 2) {
            ++yields;
            const engine::Rect amount = labels[0]->widget().ScreenRect();
            const engine::Rect time = labels[1]->widget().ScreenRect();
            EXPECT_THAT(labels[0]->text(), testing::MatchesRegex("[0-9]+"));
            // The expression must match the whole text: "1m" passes, while "10m" and "1 m" do not.
            EXPECT_THAT(labels[1]->text(), testing::MatchesRegex("1[^0-9 ]+")) << "one minute";
            // Screen y grows upwards, so the bottom of the amount has to be at or above the top of
            // the time, with one pixel allowed for rounding.
            EXPECT_GE(amount.min.y + 1, time.max.y) << "the time goes under the amount";
        }
    }
    EXPECT_EQ(yields, 2) << "coins and experience, each with its time";
}

TEST_F(ShopWindowTest, TheStorageRowHasAPlaceForEachKindAndOneToBuy) {
    // Places go by kind, not by piece: four benches take one of the three, which leaves two empty
    // and the one to buy.
    player().warehouse2Capacity = 3;
    Hold("bench", 4);
    OpenTab("tab_field");
    EXPECT_THAT(Row(),
                ElementsAre("bench", "ShopWindowItemEmpty", "ShopWindowItemEmpty", "ShopWindowItemBuySlot"));

    // Without capacity the bench still shows, since what is held must stay within reach. Only the
    // empty places go.
    player().warehouse2Capacity = 0;
    ui.ShowShopWindow("bench", nullptr, false, true);
    EXPECT_THAT(Row(), ElementsAre("bench", "ShopWindowItemBuySlot"));
    EXPECT_EQ(shop.SelectedLibraryItem(), Item("bench"));

    player().level = 5;
    // The place for sale leads to the building that gives more room: depot_l1, the first of its
    // chain, with the arrow on its buy button.
    Press("ShopWindowItemBuySlot");
    EXPECT_EQ(shop.SelectedLibraryItem(), Item("depot_l1"));
    EXPECT_EQ(ui.GetTutorialArrow().TargetType(), TargetTypeEnum::ShopBuyButton);
}

TEST_F(ShopWindowTest, SellsOnlyWhatFitsTheGarageThatItWasOpenedFor) {
    player().level = 50;
    LibraryItemPtr van;
    for (const LibraryItemPtr& vehicle : Library::instance().vehicles()) {
        // Takes the first vehicle for sale of this garage type that has no parent. The test for
        // van keeps later matches from replacing it.
        if (!van && vehicle->shopData && !vehicle->parent_id && vehicle->garageType() == GarageType::GARAGE) {
            van = vehicle;
        }
    }
    ASSERT_TRUE(van);
    // Makes the vehicle one that the shop lists, whatever its data says, so the refusal below can
    // only be tested on an item that is really offered.
    van->shopData->hiddenFlag = 0;
    van->shopData->tabTransport = 1;
    van->setLimit(1);
    EXPECT_EQ(FirstVehicleForGarage(GarageType::GARAGE, game()), van);

    // The garage type given here has to outlast the next line, which shows the same window again
    // on the van. The purchase is then refused with the message about the garage.
    ui.ShowShopWindowFromGarage(GarageType::PORT);
    OpenOn(van->id);
    Press("BuyButton");
    EXPECT_TRUE(Shows(VantrelTexts::TXT_CAR_TYPE_NOT_EQUALS_GARAGE));
}

TEST_F(ShopWindowTest, TheHelpArrowPointsAtTheButtonThatSuitsTheItem) {
    const TutorialArrow& arrow = ui.GetTutorialArrow();
    ui.ShowShopWindow("house_1", nullptr, true, false);
    Settle();
    EXPECT_EQ(arrow.TargetNode(), &Part("BuyButton"));
    const engine::Rect button = engine::Widget::Of(Part("BuyButton")).ScreenRect();
    const engine::Vec2 stands = engine::Widget::Of(ui.GetTutorialArrow().node()).ScreenPosition();
    // Beside the button, not over it, where it would hide the prices and locks of the cards above.
    EXPECT_NEAR(stands.x, button.min.x, 1.0f) << "it stands beside the button, pointing at it from the left";
    EXPECT_NEAR(stands.y, button.center().y, 1.0f);
    EXPECT_THAT(TextsOf(Top()), Contains("Level 12")) << "a locked card stands above the button";
    ExpectTidyOnBothScreens("shop_help_buy");

    Hold("bench", 1);
    // The third argument asks for the arrow and the fourth for the storage tab. A held item is
    // used, not bought, so the arrow must choose the other button.
    ui.ShowShopWindow("bench", nullptr, true, true);
    Settle();
    EXPECT_EQ(arrow.TargetNode(), &Part("UseButton"));
    ExpectTidy(Top(), "shop_help");
    Press("BankButton");
    EXPECT_FALSE(arrow.Visible());
    EXPECT_FALSE(TopWindow<ShopWindow>()) << "the bank is over it";
}

TEST_F(ShopWindowTest, NewItemsAreMarkedUntilTheyHaveBeenSeen) {
    player().level = 7;
    // The same house_3 shows "Level 7" as its lock in another test here, so reaching that level
    // makes it the one new item that the houses tab counts.
    LevelUpHandler::Instance().OnLevelUp(7);
    windows.CloseAllWindows();
    // Opens on another tab first, because showing the houses would already count as seeing them.
    OpenTab("special");
    EXPECT_THAT(TextsOf(Part("houses")), ElementsAre("1"));
    Press("houses");
    // Opening the tab clears its number, but the card keeps its own mark until the item itself has
    // been selected and the row refreshed.
    EXPECT_THAT(TextsOf(Part("houses")), ElementsAre());
    EXPECT_THAT(TextsOf(Part("house_3")), Contains("New"));
    Press("house_3");
    shop.RefreshItems();
    EXPECT_THAT(TextsOf(Part("house_3")), Not(Contains("New")));
}

/// Where the layout put each widget of the window that shows, leaving out what animations add.
std::vector<std::pair<std::string, std::vector<float>>> Placement(const engine::Node& window) {
    std::vector<std::pair<std::string, std::vector<float>>> placed;
    for (const engine::Widget* widget : window.GetAllBelow<engine::Widget>(engine::Search::ActiveOnly)) {
        const engine::Rect rect = widget->placedRect();
        // Takes the shift off again, so that a widget caught in the middle of an animation
        // compares equal to one at rest.
        const engine::Vec2 at = engine::Vec2(widget->node().localPosition()) - widget->shift();
        // The path goes along with the numbers, so a failure names the widget. The order of the
        // nodes is compared as well.
        placed.emplace_back(widget->node().Path(), std::vector{at.x, at.y, rect.width(), rect.height()});
    }
    return placed;
}

TEST_F(ShopWindowTest, AnyRunOfChangesIsLaidOutAsAFreshLayoutWouldBe) {
    constexpr int kRuns = 12;
    constexpr int kChangesARun = 150;
    OpenTab("houses");
    engine::Node& window = Top();
    engine::ScrollView& list = List();
    std::mt19937 random(13);
    const auto any = [&random](const auto& all) {
        return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)];
    };
    const std::vector<std::string> words{"", "Hay", "A much longer text than any card was made for"};
    for (int run = 0; run < kRuns; ++run) {
        // Held by handle: a change may destroy some, such as the parts of a price.
        std::vector<engine::Handle<engine::Widget>> widgets;
        for (engine::Widget* each : window.GetAllBelow<engine::Widget>()) {
            // Leaves out the window itself: switching it off would hide all that the test looks
            // at.
            if (&each->node() != &window) {
                widgets.emplace_back(each);
            }
        }
        std::vector<engine::Handle<engine::Label>> labels;
        for (engine::Label* each : window.GetAllBelow<engine::Label>()) {
            labels.emplace_back(each);
        }
        const std::vector<ShopWindowTab*> tabs = window.GetAllBelow<ShopWindowTab>();
        for (int change = 0; change < kChangesARun; ++change) {
            // Both are drawn whether or not the change uses them. A handle may have become empty
            // during the run, which is why the cases test it first.
            const engine::Handle<engine::Widget> widget = any(widgets);
            const engine::Handle<engine::Label> label = any(labels);
            // Only the value 6 runs a frame, so about 21 of the 150 changes do. The others mix
            // with half-done layouts, where a change that failed to mark its parents would show.
            switch (random() % 7) {
            case 0:
                if (widget) {
                    widget->node().SetActive(!widget->node().activeSelf());
                }
                break;
            case 1:
                if (label) {
                    label->SetText(any(words));
                }
                break;
            case 2:
                if (widget) {
                    // What is read is laid out first, also when it is switched off.
                    widget->rect();
                }
                break;
            case 3:
                if (widget) {
                    // Only the height gets a minimum, from 0 to 79; the width stays automatic.
                    widget->SetMinSize({engine::kAuto, static_cast<float>(random() % 80)});
                }
                break;
            case 4:
                list.SetFraction(std::uniform_real_distribution<float>(0, 1)(random));
                break;
            case 5:
                shop.SetSelectedTab(any(tabs));
                break;
            default:
                Step();
            }
        }
        // A row chosen anew makes its spare cards over the next frames.
        Settle();
        const auto placed = Placement(window);
        // Marks inactive widgets too, so nothing is kept from before and the step lays out the
        // whole window. The result must equal the placement that the changes led to, to the last
        // bit.
        for (engine::Widget* each : window.GetAllBelow<engine::Widget>()) {
            each->MarkDirty();
        }
        Step();
        ASSERT_EQ(placed, Placement(window)) << "run " << run;
    }
}

// Opening lays the window out once, at the end of the frame: what is read while it is built must agree with
// that layout.
TEST_F(ShopWindowTest, TheFirstFrameOfTheWindowIsLaidOutAsAFreshLayoutWouldBe) {
    // A picture smaller than this on either side wants its native size: 64 by 63 does, 64 by 64
    // does not.
    constexpr float kSmallestFullPicture = 64;
    const Ids all = Listed("houses");
    // Opens on the last item, so the row has to be scrolled to its end while the window is still
    // being built and its sizes are not final.
    ui.ShowShopWindow(all.back(), nullptr, false, false);
    Step();
    engine::Node& window = Top();
    const auto placed = Placement(window);
    EXPECT_EQ(Row().back(), all.back());
    EXPECT_GT(List().position(), 0);
    // At the end of the row, as far as the content that the layout placed reaches past the view.
    const float view = List().widget().placedRect().width() - List().padding().total().x;
    // The furthest position is the content less the view. With a content 1000 wide and a list 320
    // wide with 20 of padding, the view is 300 and the position 700.
    EXPECT_EQ(List().position(), engine::Widget::Of(List().content()).placedRect().width() - view);
    EXPECT_TRUE(Part(all.back()).Get<ShopWindowItem>()->Selected());
    const std::vector<AssetIcon*> icons = window.GetAllBelow<AssetIcon>(engine::Search::ActiveOnly);
    ASSERT_FALSE(icons.empty());
    for (AssetIcon* icon : icons) {
        const engine::Vec2 size = engine::Widget::Of(icon->node()).size();
        EXPECT_EQ(icon->IsNativeSizePreffered(),
                  size.x < kSmallestFullPicture || size.y < kSmallestFullPicture)
            << icon->node().Path();
    }

    // Without a frame, in which the pictures would arrive.
    for (engine::Widget* each : window.GetAllBelow<engine::Widget>()) {
        each->MarkDirty();
    }
    engine::Widget::Of(window).LayOutNow();
    EXPECT_EQ(placed, Placement(window));
}

// A friend's visit (true) or the end of a session hides the HUD while it has the shop made ahead: the rest is
// made once the HUD shows again, and nothing twice.
class ShopMadeAheadTest : public testing::WithParamInterface<bool>, public ShopWindowTest {};

TEST_P(ShopMadeAheadTest, IsFinishedAfterTheHudWasHiddenMidway) {
    const auto cards = [this] { return shop.node().GetAllBelow<ShopWindowItem>().size(); };
    constexpr int kFramesToTheFirstCard = 10;
    // Stops at the first card, with a limit so that a shop that is never made ends in a failed
    // assertion instead of an endless loop.
    for (int frame = 0; frame < kFramesToTheFirstCard && cards() == 0; ++frame) {
        Step();
    }
    // Exactly one card shows that the work is under way but not finished, which is the moment the
    // test needs.
    ASSERT_EQ(cards(), 1);
    if (GetParam()) {
        ui.SetFriendHudMode();
    } else {
        ui.HideHuds();
    }
    // Gives the hidden HUD time, so that the work has to survive a long pause and not just a
    // change of mode within one frame.
    Settle();
    ui.SetHomeHudMode();
    Settle();
    const std::size_t madeAhead = cards();
    OpenTab("decoration");
    // Too few cards made ahead would leave the row to make more, and cards made twice would leave
    // some outside it. The two equalities rule out both.
    EXPECT_EQ(List().content().childCount(), madeAhead);
    EXPECT_EQ(cards(), madeAhead);
}

INSTANTIATE_TEST_SUITE_P(VisitOrSessionEnd, ShopMadeAheadTest, testing::Bool());

class ShopWindowLookTest : public testing::WithParamInterface<const char*>, public ShopWindowTest {
protected:
    // The parameter is already set when the fixture is constructed, so it can choose the language
    // before any window is made.
    ShopWindowLookTest() : ShopWindowTest(GetParam()) {}

    // Looks for the card by its item. If no active card shows that id, nothing is checked.
    void ExpectTitleAtAboutItsSize(const std::string& id) const {
        for (const ShopWindowItem* card :
             List().node().GetAllBelow<ShopWindowItem>(engine::Search::ActiveOnly)) {
            if (card->GetLibraryItem()->id == id) {
                ExpectTitlesAtAboutTheirSize(card->node(), id);
            }
        }
    }

    /// The marks of a new item lie on the card, over no part of its title, however many lines that takes.
    void ExpectTagsClearOfTitles(const std::string& id) const {
        for (const ShopWindowItem* card :
             List().node().GetAllBelow<ShopWindowItem>(engine::Search::ActiveOnly)) {
            engine::Node* title = card->node().FindByName("Title", engine::Search::ActiveOnly);
            ASSERT_TRUE(title) << id;
            const engine::Rect titleRect = engine::Widget::Of(*title).ScreenRect();
            for (engine::Node* tag : {card->node().FindByName("NewMark", engine::Search::ActiveOnly),
                                      card->node().FindByName("TextNew", engine::Search::ActiveOnly)}) {
                // Either mark may be missing, as on a card that is not new; only those that show
                // are checked.
                if (tag) {
                    const engine::Rect tagRect = engine::Widget::Of(*tag).ScreenRect();
                    EXPECT_FALSE(tagRect.Overlaps(titleRect)) << id << ": " << card->node().name();
                    EXPECT_TRUE(tagRect.Overlaps(engine::Widget::Of(card->node()).ScreenRect())) << id;
                }
            }
        }
    }
};

TEST_P(ShopWindowLookTest, EveryItemOfEveryTabIsTidy) {
    player().level = 8;
    player().warehouse2Capacity = 2;
    Hold("bench", 1);
    // A long number, to try the width of the labels that show how many are held.
    Hold("item_coin", 99'999'999);
    Item("house_2")->shopData->hiddenBeforeMissionComplete = "some_mission";
    // A time ahead of the start makes the item new, so at least one card has marks for the check
    // against titles.
    Item("house_1")->shopData->newTill = kStartTime + 100;
    OpenTab("houses");
    for (const auto& [width, height] : {std::pair(800, 500), std::pair(1920, 1080)}) {
        engine::Screen::Get().Resize(width, height);
        for (ShopWindowTab* tab : Top().GetAllBelow<ShopWindowTab>()) {
            for (const std::string& id : Listed(tab->Type)) {
                // Goes through the items without settling between them; the tab is settled once
                // below, before the check for tidiness.
                ui.ShowShopWindow(id, nullptr, false, false);
                for (engine::Label* label : Top().GetAllBelow<engine::Label>(engine::Search::ActiveOnly)) {
                    EXPECT_FALSE(label->Overflows()) << id << ": " << label->text();
                }
                ExpectTitleAtAboutItsSize(id);
                ExpectTagsClearOfTitles(id);
            }
            shop.SetSelectedTab(tab);
            // Needs a row that is not empty and whose first card is named after an item, since the
            // name is looked up in the library.
            shop.SetSelectedLibraryItem(Item(Row().front()));
            Settle();
            ExpectTidy(Top(), fmt::format("shop_{}_{}_{}", tab->Type, GetParam(), width));
            // Catches text keys and item ids shown in place of their words, and braces left
            // unfilled.
            EXPECT_THAT(TextsOf(Top()), Not(Contains(testing::ContainsRegex("TXT_|item_|[{\\]"))));
            // Half a card at the edge shows half of its title.
            const engine::Rect view = engine::Widget::Of(List().node()).ScreenRect();
            for (const ShopWindowItem* card :
                 List().node().GetAllBelow<ShopWindowItem>(engine::Search::ActiveOnly)) {
                const engine::Rect rect = engine::Widget::Of(card->node()).ScreenRect();
                // A card is either wholly outside the view or wholly within it: the intersection
                // equals the card only when no part is cut off.
                EXPECT_TRUE(!rect.Overlaps(view) || view.Intersection(rect) == rect) << card->node().name();
            }
        }
    }
}

// The last argument names each case after its language, so a failure shows it without a look at
// the index.
INSTANTIATE_TEST_SUITE_P(Languages, ShopWindowLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace

} // namespace brumvale
