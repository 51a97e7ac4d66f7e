/*
 * Drives the farm's dialogs for level rewards, land, fuel, bonuses and settings, and compares held
 * items, sent commands and shown texts with what a player should get. A test sets the stock with
 * Hold, opens a window through ui, acts on the top window and reads the outcome back. Press and
 * PressIn let animations finish around a tap, while direct handler calls reach a window that is
 * still appearing or hiding. The parameterised tests at the end run the layout checks in seven
 * languages.
 */
#include "content/records/constants.h"
#include "fieldview/daylight/day_time_controller.h"
#include "fieldview/effects/flying_bonus_text.h"
#include "fieldview/ground/game_ground.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/common/report.h"
#include "gameplay/oil/oil_refiller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "server/protocol/vantrel_network.h"
#include "server/social/social_manager.h"
#include "shop/window/level_up_handler.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/widgets/marks.h"
#include "windows/bonuses/pending_bonus_window.h"
#include "windows/land/buy_extension_window.h"
#include "windows/level_up/level_up_window.h"
#include "windows/messages/message_window.h"
#include "windows/oil/buy_oil_window.h"
#include "windows/oil/refill_oil_popup.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class FarmWindowsTest : public WithWindows<GameTest> {
protected:
    // The helpers look for their nodes in the top window, so whatever is open at the start is
    // closed before a test opens its own.
    explicit FarmWindowsTest(const std::string& language = "en") : WithWindows(language) {
        windows.CloseAllWindows();
    }

    // Settling first matters because a window that is still appearing can ignore input. Settling
    // afterwards lets the window close, or the next one appear, before the test looks.
    void Press(std::string_view name) {
        Settle();
        Tap(Part(name));
        Settle();
    }

    // The search starts at the card because button names repeat: BuyButton, for one, is found in
    // several cards of the same window.
    void PressIn(std::string_view card, std::string_view name) {
        Settle();
        Tap(*engine::Handle(Part(card).FindByName(name, engine::Search::ActiveOnly)));
        Settle();
    }

    // Inactive nodes are skipped, so a button that exists but is hidden counts as absent.
    bool Has(std::string_view name) const { return Top().FindByName(name, engine::Search::ActiveOnly); }

    // The form of data depends on target: "extensions" takes a percentage such as "15", and
    // "items" takes an item and its new price such as "item_oil_barrels,7". The start lies one
    // second in the past, so the sale is already running when the discounts are initialised again.
    static void StartSale(const std::string& target, const std::string& data, int seconds = 600) {
        const int now = static_cast<int>(SocialManager::instance().SocialFixedUnixTime());
        game().discounts().addDiscount(target, target, data, now - 1, now + seconds, seconds);
        game().discounts().onGameInitialized();
    }
};

TEST_F(FarmWindowsTest, ALevelsRewardIsPaidOnceHoweverItsWindowCloses) {
    // Four ways to close the window: its two buttons, a tap near the left edge of the screen, and
    // closing everything from code.
    const std::function<void()> ways[] = {
        [&] { Tap(Part("OkButton")); },
        [&] { Tap(Part("CloseButton")); },
        [&] { Tap(engine::Vec2(5, 300)); },
        [&] { windows.CloseAllWindows(); },
    };
    for (const auto& close : ways) {
        // Both balances go back to zero on each pass, so a reward left from the previous way of
        // closing cannot hide a missing or doubled one.
        Hold("item_coin", 0);
        Hold("item_money", 0);
        ui.ShowLevelUpWindow(5);
        LevelUpWindow& window = *TopWindow<LevelUpWindow>();
        // This close comes before the window has settled. It must neither pay nor close, or the
        // balance below would no longer be 0.
        window.CloseWindow();
        EXPECT_EQ(Held("item_coin"), 0) << "it is still appearing";
        Settle();
        close();
        // A second close while the window may still be hiding must not pay again: cash ends at 2,
        // not 4.
        window.CloseWindow();
        Settle();
        EXPECT_FALSE(windows.IsAnyWindowOpened());
        EXPECT_EQ(Held("item_coin"), VantrelGlobals::GetBonusCoinsForLevelUp(5));
        EXPECT_EQ(Held("item_money"), 2);
    }

    // The loop leaves 2 cash. Level 7 waits behind level 6, and closing everything pays both, so 2
    // + 2 + 2 = 6.
    ui.ShowLevelUpWindow(6);
    ui.ShowLevelUpWindow(7);
    windows.CloseAllWindows();
    EXPECT_EQ(Held("item_money"), 6) << "a window that waited its turn pays too";
}

TEST_F(FarmWindowsTest, ALevelsRewardLinesRiseAsItIsPaidAndOutliveItsWindow) {
    Hold("item_coin", 0);
    ui.ShowLevelUpWindow(5);
    Settle();
    LevelUpWindow& window = *TopWindow<LevelUpWindow>();
    // Counts the active reward lines on the bonuses layer, which is separate from the window's own
    // node. That is why they can go on after the window is hidden.
    const auto flyingTexts = [&] {
        return ui.BonusesLayer().GetAllBelow<FlyingBonusText>(engine::Search::ActiveOnly).size();
    };
    // A bare Tap is used instead of Press, because the checks below must run while the window is
    // still hiding.
    Tap(Part("OkButton"));
    EXPECT_TRUE(window.node().activeInHierarchy()) << "it is hiding";
    EXPECT_EQ(Held("item_coin"), VantrelGlobals::GetBonusCoinsForLevelUp(5));
    EXPECT_EQ(flyingTexts(), 2u) << "coins and cash, as they are paid";
    Settle();
    EXPECT_FALSE(window.node().activeInHierarchy());
    EXPECT_EQ(flyingTexts(), 2u) << "a window's own lines rise on as it goes";
}

// Both lines are added with the same call and differ only in when: "+2" before the settings window
// opens and "+5" after. Opening the window must clear the first and spare the second.
TEST_F(FarmWindowsTest, WhatTheFieldGaveGivesWayToAWindowButWhatTheWindowGaveStays) {
    const auto rising = [&] {
        std::vector<std::string> lines;
        for (const FlyingBonusText* text :
             ui.BonusesLayer().GetAllBelow<FlyingBonusText>(engine::Search::ActiveOnly)) {
            lines.push_back(text->node().GetBelow<engine::Label>()->text());
        }
        return lines;
    };
    BonusManager::Instance().AddFlyingValueText("item_wheat", 2, Point(400, 300), 0);
    ui.ShowSettingsWindow();
    BonusManager::Instance().AddFlyingValueText("item_coin", 5, Point(400, 300), 0);
    // After one step both lines are still there, in the order they were added. The field's line
    // goes within the next 0.3 seconds, not at once.
    Step();
    EXPECT_THAT(rising(), ElementsAre(testing::HasSubstr("+2"), testing::HasSubstr("+5")));
    Wait(0.3f);
    EXPECT_THAT(rising(), ElementsAre(testing::HasSubstr("+5"))) << "the window's own line rises on";
}

TEST_F(FarmWindowsTest, NewItemMarksLastUntilSeenOrTenMinutesAfterTheLastLevel) {
    LevelUpHandler& marks = LevelUpHandler::Instance();
    const LibraryItemPtr earlier = Library::instance().GetItemsAvailableAtLevel(5).at(0);
    const LibraryItemList items = Library::instance().GetItemsAvailableAtLevel(6);
    const std::string tab = items.at(0)->shopData->getDefaultTab().value();
    // The second item gets shop data with a level and no tab. It still counts as new, but adds
    // nothing to the badge, hence items.size() - 1 below.
    items.at(1)->shopData = std::make_shared<LibraryItemShopData>(LibraryItemShopData{.minLevel = 6});
    const auto badge = [&] { return ui.HudLayer().FindByName("ShopButton")->GetBelow<Badge>()->Value(); };

    marks.OnLevelUp(5);
    // 400 seconds is less than the ten minutes a mark lasts, so the level 5 item loses its mark
    // because of the next level and not because of its age.
    scene.Step(400);
    marks.OnLevelUp(6);
    EXPECT_FALSE(marks.CheckItemNew(earlier->id));
    EXPECT_EQ(badge(), std::to_string(items.size() - 1)) << "one is on no tab";

    const int inTab = marks.GetCountOfNewItemsForTab(tab);
    // The tab is reset twice to show that its items are subtracted from the badge once. An item's
    // own mark survives this and goes when the item itself is selected.
    marks.ResetNewItemsForTab(tab);
    marks.ResetNewItemsForTab(tab);
    EXPECT_EQ(badge(), std::to_string(items.size() - 1 - inTab));
    EXPECT_TRUE(marks.CheckItemNew(items[0]->id));
    marks.OnShopItemSelected(items[0]->id);
    EXPECT_FALSE(marks.CheckItemNew(items[0]->id));

    // The time runs from level 6: at 400 seconds the mark is still there, and 201 more make 601,
    // just past the 600 allowed. Counted from level 5 it would already have ended at the first
    // check.
    scene.Step(400);
    EXPECT_TRUE(marks.CheckItemNew(items[1]->id));
    scene.Step(201);
    EXPECT_FALSE(marks.CheckItemNew(items[1]->id));
    EXPECT_EQ(badge(), "");
}

TEST_F(FarmWindowsTest, LandIsSoldOnceAtThePriceShown) {
    // The tables are replaced so that the expected prices do not depend on the game's own data.
    // The first cash price is 0, which leaves the window without a cash button.
    VantrelGlobals::ExtensionPricesCoins = {500, 1000};
    VantrelGlobals::ExtensionPricesMoney = {0, 10};
    ui.OpenBuyExtensionWindow(1, 16, 8);
    EXPECT_FALSE(Has("BuyForMoneyButton") || Has("SaleLabel"));
    windows.CloseAllWindows();
    Settle();

    StartSale("extensions", "15");
    // The sale takes 15% off the second pair of prices: 1000 coins become 850, and 10 cash become
    // 8.5, shown as 8. With 849 coins the player is one short, so the window stays open and
    // nothing is sent.
    Hold("item_coin", 849);
    ui.OpenBuyExtensionWindow(5, 16, 8);
    EXPECT_THAT(TextsOf(Top()), IsSupersetOf({"850", "8", "Sale\n-15%"}));
    BuyExtensionWindow& window = *TopWindow<BuyExtensionWindow>();
    Press("BuyForCoinsButton");
    EXPECT_TRUE(windows.IsWindowInStack(window));
    EXPECT_THAT(Sent(), IsEmpty());
    windows.CloseAllWindows();
    Settle();

    Hold("item_money", 20);
    ui.OpenBuyExtensionWindow(5, 16, 8);
    // This reference was taken at the previous opening, so the test counts on the same window
    // object being opened again. The call comes while the window is still appearing and must buy
    // nothing.
    window.OnBuyForMoney();
    Press("BuyForMoneyButton");
    // The window is already bought from and closed here. One purchase leaves 20 - 8 = 12, and a
    // second would leave 4.
    window.OnBuyForMoney();
    EXPECT_EQ(Held("item_money"), 12);
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

TEST_F(FarmWindowsTest, ARefillIsPaidOnceAndThenRepeatsTheAction) {
    int repeats = 0;
    Hold("item_oil", 20);
    Hold("item_money", 100);
    // The first argument pairs an owner with the action to repeat after the purchase. Refilling
    // from 20 to the 150 passed here takes 130 units, which cost 44, so 100 cash becomes 56.
    ui.ShowOilRefillPopUp({&game(), [&] { ++repeats; }}, nullptr, 150);
    RefillOilPopup& popup = *TopWindow<RefillOilPopup>();
    Settle();
    EXPECT_THAT(TextsOf(Top()), IsSupersetOf({"20/150", "44"}));
    Tap(Part("RefillButton"));
    // The refill has just been tapped. Another OK and a tap on the fader, both before the popup
    // has settled, must neither pay nor repeat the action again.
    popup.HandlerOkClick();
    popup.onFaderClick();
    Settle();
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(Held("item_oil"), 150);
    EXPECT_EQ(Held("item_money"), 56);
    EXPECT_THAT(Sent(), Contains("oil_refill qty=130 optime"));
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

// From 12 units on, these prices are a third rounded up: 31 / 3 gives 11, 33 / 3 gives 11 and 34 /
// 3 gives 12. Five units cost 3, more than a third, so that price comes from the table.
TEST(RefillOilPriceTest, FollowsTheTableThenAThirdOfEachFurtherUnitAndIsNothingWhenNothingIsMissing) {
    const std::pair<int, int> cases[] = {{5, 3},   {13, 5},  {12, 4},  {30, 10},  {31, 11}, {33, 11},
                                         {34, 12}, {60, 20}, {90, 30}, {130, 44}, {0, 0},   {-20, 0}};
    for (const auto& [missing, price] : cases) {
        // The amount missing is the first argument less the second. For -20 the call is
        // GetPrice(100, 120), a tank holding more than its limit, and the price is 0.
        EXPECT_EQ(RefillOilPopup::GetPrice(100, 100 - missing), price) << missing;
    }
}

TEST_F(FarmWindowsTest, TheRefillPriceFollowsTheTankAndAFullTankClosesThePopUp) {
    const int full = game().GetOilRefiller().MaxValue();
    Hold("item_oil", full - 13);
    // Nothing is bought in this test, so the repeated action fails it if it ever runs.
    ui.ShowOilRefillPopUp({&game(), [] { ADD_FAILURE() << "nothing was bought"; }}, &Find("wheat")->node(),
                          0);
    Settle();
    EXPECT_THAT(TextsOf(Part("RefillButton")), ElementsAre("5"));
    EXPECT_FALSE(Has("WatchAdButton"));
    // One unit arrives while the popup is open: 13 missing cost 5 and 12 cost 4. The button has to
    // follow without the popup being opened again.
    Hold("item_oil", full - 12);
    Step(60);
    EXPECT_THAT(TextsOf(Part("RefillButton")), ElementsAre("4"));
    Hold("item_oil", full);
    Step(60);
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

TEST_F(FarmWindowsTest, FuelPacksAreUsedBeforeTheyAreSold) {
    Hold("item_oil", 0);
    Hold("item_oil_barrel", 1);
    Hold("item_money", 3);
    ui.ShowBuyOilWindow(false);
    // Using the held barrel adds 10 units and costs nothing, so the 3 cash are still there for the
    // next step.
    PressIn("item_oil_barrel", "UseButton");
    EXPECT_THAT(TextsOf(Part("Counter")), ElementsAre("10/80"));

    // A barrel costs 4 cash and only 3 are held. The refusal opens above the fuel window, so
    // closing the top window must bring the fuel window back.
    PressIn("item_oil_barrel", "BuyButton");
    EXPECT_EQ(Held("item_oil"), 10);
    windows.CloseWindow();
    ASSERT_TRUE(TopWindow<BuyOilWindow>()) << "it stays open below the refusal";

    Hold("item_money", 20);
    // With 20 cash the purchase goes through, leaving 16. The fuel goes straight into the tank,
    // from 10 to 20, and the window closes.
    PressIn("item_oil_barrel", "BuyButton");
    EXPECT_EQ(Held("item_oil"), 20);
    EXPECT_EQ(Held("item_money"), 16);
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

TEST_F(FarmWindowsTest, AFuelPackOnSaleCostsWhatItSaysUntilTheSaleEnds) {
    Hold("item_oil", 0);
    Hold("item_money", 20);
    // The sale has ten seconds to run, so skipping 11 further down passes its end.
    StartSale("items", "item_oil_barrels,7", 10);
    ui.ShowBuyOilWindow(false);
    EXPECT_THAT(TextsOf(Part("item_oil_barrels")), Contains("7"));
    PressIn("item_oil_barrels", "BuyButton");
    // The pack is poured into the tank as 30 units and is not kept as an item, which is why its
    // own count stays at 0.
    EXPECT_EQ(Held("item_oil"), 30);
    EXPECT_EQ(Held("item_money"), 13);
    EXPECT_EQ(Held("item_oil_barrels"), 0);
    Skip(11);
    Settle();
    EXPECT_FALSE(Has("SaleLabel"));
}

TEST_F(FarmWindowsTest, FertiliserIsBoughtByThePackAndCountedAnewAtEachOpening) {
    Hold("item_bulb_fertilizer", 0);
    Hold("item_money", 4);
    ui.ShowBuyFertilizerWindow(false);
    PressIn("Pack1", "BuyButton");
    EXPECT_EQ(Held("item_money"), 0);
    // The command names the pack by index, and ElementsAre also rules out a second command for the
    // same tap.
    EXPECT_THAT(Sent(), ElementsAre("buy_boosters_for_money idx=1 optime"));
    EXPECT_FALSE(windows.IsAnyWindowOpened());
    ui.ShowBuyFertilizerWindow(false);
    // The window must read the stock again when it opens: Pack1 brought 5. With no cash left,
    // Pack0 offers "Ask".
    EXPECT_THAT(TextsOf(Part("Pack0")), IsSupersetOf({"You have: 5", "Ask"}));
}

TEST_F(FarmWindowsTest, EachPendingBonusIsTakenOnceAndCannotBeDismissed) {
    Hold("item_coin", 0);
    // The record starts with the id that the take command sends back and ends with the reward as
    // pairs of item and count, here 50 coins and 3 planks. The second bonus waits until the first
    // is taken.
    ui.ShowPendingBonusWindow(PendingBonusVO("7|sorry||0|item_coin;50;item_planks;3"));
    ui.ShowPendingBonusWindow(PendingBonusVO("8|unheard_of||0|item_coin;5"));
    Settle();
    Tap(engine::Vec2(5, 300));
    EXPECT_FALSE(Has("CloseButton"));
    PendingBonusWindow& first = *TopWindow<PendingBonusWindow>();
    // Two clicks reach the same window before it can close, and must give 50 coins once. The
    // second window then adds 5 to make 55.
    first.OnTakeClick();
    first.OnTakeClick();
    EXPECT_EQ(Held("item_coin"), 50);
    Press("TakeButton");
    EXPECT_EQ(Held("item_coin"), 55);
    EXPECT_THAT(Sent(),
                ElementsAre("take_pending_bonus params=7 optime", "take_pending_bonus params=8 optime"));
}

TEST_F(FarmWindowsTest, TheDailyBonusMarksTodayEvenPastTheLastCard) {
    // Days count from 1 and cards from 0, so day 2 is cards[1], with the received day before it
    // and tomorrow after it.
    ui.ShowDailyBonusWindow(2);
    const auto& cards = Part("Days").children();
    EXPECT_TRUE(cards[0]->FindByName("Received", engine::Search::ActiveOnly));
    EXPECT_THAT(TextsOf(*cards[1]), IsSupersetOf({"Day 2", "Today"}));
    EXPECT_THAT(TextsOf(*cards[2]), Contains("Tomorrow"));
    windows.CloseAllWindows();

    player().daysrunning = 1;
    // With 6 no text reads "Today", yet the button must still be there and send the command.
    ui.ShowDailyBonusWindow(6);
    EXPECT_THAT(TextsOf(Top()), Not(Contains("Today")));
    Press("TakeButton");
    EXPECT_THAT(Sent(), ElementsAre("take_daily_bonus optime"));
}

TEST_F(FarmWindowsTest, SettingsSwitchTheirOwnersAndTheMailLinkEncodesTheId) {
    std::string opened;
    // The opener appends each address, so opening the link twice would show in the comparison. Its
    // future is already false, as if no mail program had answered. The result outlives the local
    // promise because the future shares it.
    engine::Scene::Get<engine::Device>().SetUrlOpener([&](const std::string& url) {
        opened += url;
        std::promise<bool> noMailProgram;
        noMailProgram.set_value(false);
        return noMailProgram.get_future();
    });
    // The id holds a space, an ampersand and an equals sign. Left as they are, the ampersand would
    // end the body field of the mail link, so they must arrive as %20, %26 and %3D.
    VantrelNetwork::instance().VIEWER_ID = "a b&cc=x";
    ui.ShowSettingsWindow();
    EXPECT_FALSE(Has("Night") || Has("InviteButton") || Has("GameCenterButton") || Has("CommunityButton"));
    Press("SoundOffButton");
    EXPECT_FALSE(AudioManager::Instance().SoundsEnabled());
    EXPECT_TRUE(AudioManager::Instance().MusicEnabled());
    Press("SoundOnButton");
    EXPECT_TRUE(AudioManager::Instance().SoundsEnabled());
    Press("WavesOffButton");
    EXPECT_FALSE(Game::Facade::GetGameGround()->VisibleWaterEffects());
    Press("SupportButton");
    EXPECT_EQ(opened, "mailto:support@brumvale.example?subject=Brumvale&body=Uid: a%20b%26cc%3Dx");
    EXPECT_TRUE(TopWindow<MessageWindow>()) << "without a mail program the address is shown";
    EXPECT_THAT(TextsOf(Top()), IsSupersetOf({"Support", "support@brumvale.example"}));
}

TEST_F(FarmWindowsTest, TheFreeFuelCountdownStopsAtZero) {
    // The countdown began 10 seconds ago and lasts 100, so skipping 90 brings it to zero. Another
    // 60 must leave the text as it was rather than count below zero.
    ui.ShowFreeOilWindow(UnixNow() - 10, 100);
    const std::vector<std::string> running = TextsOf(Part("CountDown"));
    Skip(90);
    const std::vector<std::string> ended = TextsOf(Part("CountDown"));
    Skip(60);
    EXPECT_NE(running, ended);
    EXPECT_EQ(TextsOf(Part("CountDown")), ended);
}

class FarmWindowsLookTest : public testing::WithParamInterface<const char*>, public FarmWindowsTest {
protected:
    // GetParam is static, so it can supply the language while the base classes are still being
    // built.
    FarmWindowsLookTest() : FarmWindowsTest(GetParam()) {}

    /// Opens a window on both screens.
    void ExpectTidyAtAnySize(const std::string& name, const std::function<void()>& open) {
        ExpectTidyOnBothScreens(fmt::format("{}_{}", name, GetParam()), open);
    }
};

TEST_P(FarmWindowsLookTest, EveryWindowIsTidy) {
    // This state is shared by the windows below. Both sales run for the default 600 seconds, so
    // the land and fuel windows are measured with their sale texts.
    Hold("item_oil", 12);
    StartSale("extensions", "15");
    StartSale("items", "item_oil_barrels,7");
    Game::Facade::GetDayTimeController()->NightModeModuleEnable = true;
    player().level = 20;

    ExpectTidyAtAnySize("level_up", [&] { ui.ShowLevelUpWindow(5); });
    ExpectTidyAtAnySize("level_up_few", [&] { ui.ShowLevelUpWindow(18); });
    ExpectTidyAtAnySize("level_up_none", [&] { ui.ShowLevelUpWindow(100); });
    ExpectTidyAtAnySize("land", [&] { ui.OpenBuyExtensionWindow(15, 16, 8); });
    ExpectTidyAtAnySize("forest", [&] { ui.OpenBuyObjectInForestWindow(Item("sandpit")); });
    ExpectTidyAtAnySize("fuel_refill", [&] { ui.ShowOilRefillPopUp({}, &Find("wheat")->node(), 0); });
    ExpectTidyAtAnySize("fuel", [&] { ui.ShowBuyOilWindow(false); });
    ExpectTidyAtAnySize("fuel_free", [&] { ui.ShowFreeOilWindow(UnixNow(), 7300); });
    ExpectTidyAtAnySize("fertiliser", [&] { ui.ShowBuyFertilizerWindow(false); });
    ExpectTidyAtAnySize("settings", [&] { ui.ShowSettingsWindow(); });
    ExpectTidyAtAnySize("daily", [&] { ui.ShowDailyBonusWindow(3); });
    ExpectTidyAtAnySize("pending", [&] {
        ui.ShowPendingBonusWindow(
            PendingBonusVO("7|friendinvite||0|item_coin;500;item_money;5;item_planks;3"));
    });
    ExpectTidyAtAnySize("wait", [&] { ui.ShowWaitTimer(); });
    ExpectTidyAtAnySize("discount", [&] {
        ui.ShowDiscountWindow(*game().discounts().getDiscount("item_oil_barrels", false));
    });
}

TEST_P(FarmWindowsLookTest, EveryUnlockedItemFitsItsCard) {
    // std::ssize gives a signed size, so it compares with the int level without a sign mismatch.
    for (int level = 5; level <= std::ssize(VantrelGlobals::ExperienceTable); ++level) {
        ui.ShowLevelUpWindow(level);
        Step();
        for (engine::Label* label : Top().GetAllBelow<engine::Label>(engine::Search::ActiveOnly)) {
            EXPECT_FALSE(label->Overflows()) << label->text();
        }
        // Half a card at the edge of the row shows half of its title.
        if (Has("List")) {
            const engine::Rect view = engine::Widget::Of(Part("List")).ScreenRect();
            for (engine::Node* card : Part("List").Get<engine::ScrollView>()->content().children()) {
                const engine::Rect rect = engine::Widget::Of(*card).ScreenRect();
                // A card passes if it is inactive, wholly outside the view or wholly inside it.
                // Its intersection with the view equals the card itself only in the last case.
                EXPECT_TRUE(!card->activeSelf() || !rect.Overlaps(view) || view.Intersection(rect) == rect)
                    << level << ": " << card->name();
            }
        }
        // Without this the next level's window would wait behind this one, and the loop would
        // measure the same window again.
        windows.CloseAllWindows();
    }
}

// The suffix becomes the language code instead of an index, so a failure reads as
// EveryWindowIsTidy/ru.
INSTANTIATE_TEST_SUITE_P(Languages, FarmWindowsLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
