/*
 * Checks how rewards are paid and shown: an amount counts in the stock at once, while the shown
 * amount follows as its icons land. Other tests look at the value texts that rise beside the
 * icons, which must stay on the screen, clear of buttons and counters, and apart from one another.
 * The last ones follow collection elements through the tray, which shows one collection at a time.
 * They share one BonusManager and its layer, so a test that looks at a second case first lets the
 * earlier flight end or picks its own line out.
 */
#include "content/globals/game_constants.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "fieldview/effects/flying_bonus_text.h"
#include "gameplay/collections/collection_tray.h"
#include "gameplay/rewards/bonus_manager.h"
#include "gameplay/rewards/rising_lines.h"
#include "support/game_test.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/common_hud.h"
#include "ui/hud/home_hud.h"

namespace brumvale {
namespace {

using testing::ElementsAre;

class RewardsTest : public GameTest {
protected:
    // An upper bound for waiting. Elements that queue for the tray need longer.
    static constexpr float kLongestFlightSeconds = 3.0f;

    // The parts argument limits the icons for an entry, and 0 gives one icon with the whole
    // amount.
    static void Launch(const PriceList& reward, int parts = BonusManager::kMostIconsPerEntry) {
        BonusManager::Instance().GenerateBonuses(reward, {400, 300}, parts);
    }
    // The amount shown to the player, which lags behind Held while icons are in the air.
    static int Landed(std::string_view itemId) { return game().getResourceValueVisual(itemId); }
    static bool AnyFlying() { return BonusManager::Instance().hasBonuses(); }

    static std::vector<int> IconValues() {
        std::vector<int> values;
        for (const BonusObject* icon : UserInterface::Instance().BonusesLayer().GetAllBelow<BonusObject>()) {
            values.push_back(icon->Value);
        }
        return values;
    }

    /// Where each value text in flight is drawn, in screen pixels.
    static std::vector<engine::Rect> LinesOnScreen() {
        std::vector<engine::Rect> lines;
        for (const FlyingBonusText* text :
             UserInterface::Instance().BonusesLayer().GetAllBelow<FlyingBonusText>(
                 engine::Search::ActiveOnly)) {
            engine::Label& label = *text->node().GetBelow<engine::Label>();
            const std::vector<float> stops = label.CaretStops();
            const engine::Rect box = label.widget().ScreenRect();
            // The text may be narrower than its label, so the width is taken from the first to the
            // last caret stop and scaled from the label's units to screen pixels.
            const float width = (stops.back() - stops.front()) * box.width() / label.widget().size().x;
            lines.push_back(engine::Rect::FromCenter(box.center(), {width, box.height()}));
        }
        return lines;
    }

    /// Empty while the tray is hidden.
    static std::string ShownCollection() {
        CollectionTray& tray = UserInterface::Instance().GetCommonHud().GetCollectionTray();
        // The collection is read only while the tray is shown, as a hidden one need not have any.
        return tray.node().activeInHierarchy() ? tray.Collection()->id : "";
    }
};

TEST_F(RewardsTest, ARewardCountsAtOnceAndShowsAsItsIconsLand) {
    Hold("item_coin", 0);
    Launch({{"item_coin", 25}, {"item_wheat", 0}});
    Launch({{"item_coin", 7}}, 0);
    // 25 coins go into ten icons, five of 2 and five of 3, so nothing is lost in rounding. The
    // wheat entry of 0 gets no icon, and the 7 stay whole.
    EXPECT_THAT(IconValues(), ElementsAre(2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 7));
    // 25 + 7 are in the stock before any icon has landed.
    EXPECT_EQ(Held("item_coin"), 32);
    EXPECT_EQ(Landed("item_coin"), 0);

    Wait(kLongestFlightSeconds);
    EXPECT_FALSE(AnyFlying());
    EXPECT_EQ(Landed("item_coin"), 32);
    EXPECT_EQ(Held("item_coin"), 32);
}

TEST_F(RewardsTest, ALineThatSetsOffAtASideOfTheScreenRisesWhole) {
    const float screenWidth = engine::Screen::Get().size().x;
    // At 0 and at the full width, a line centred on its start would lose half of its text beyond
    // the side.
    const std::vector<float> starts = {0.0f, 30.0f, screenWidth / 2, screenWidth - 30.0f, screenWidth};
    for (const float x : starts) {
        BonusManager::Instance().AddFlyingValueText("item_coin", 12345, Point(x, 300), 0);
    }
    Step();
    std::vector<float> placed;
    for (const FlyingBonusText* text :
         UserInterface::Instance().BonusesLayer().GetAllBelow<FlyingBonusText>(engine::Search::ActiveOnly)) {
        const float x = text->node().worldPosition().x;
        placed.push_back(x);
        engine::Label& label = *text->node().GetBelow<engine::Label>();
        const std::vector<float> stops = label.CaretStops();
        const engine::Rect box = label.widget().ScreenRect();
        const float halfWidth = (stops.back() - stops.front()) * box.width() / label.widget().size().x / 2;
        // Half a pixel is allowed for rounding.
        EXPECT_GE(box.center().x - halfWidth, -0.5f) << label.text() << " from " << x;
        EXPECT_LE(box.center().x + halfWidth, screenWidth + 0.5f) << label.text() << " from " << x;
        if (x == screenWidth / 2) {
            EXPECT_NEAR(box.center().x, x, 0.5f) << "a line with room enough stays over its start";
        }
    }
    // The lines themselves stand where they were put: only what they read slides in from the side.
    EXPECT_THAT(placed, testing::UnorderedElementsAreArray(starts));
}

TEST_F(RewardsTest, LinesThatWouldSetOffOverTheBottomButtonsRiseFromAboveThemApartFromOneAnother) {
    HomeHud& hud = *UserInterface::Instance().Find<HomeHud>();
    const std::vector<engine::Rect> buttons = hud.BottomButtonsOnScreen();
    ASSERT_FALSE(buttons.empty());
    // As a building is refilled from the warehouse, and a reward of two lines is paid over the shop.
    const engine::Vec2 warehouse = engine::Widget::Of(*hud.InventoryButton).ScreenRect().center();
    const engine::Vec2 shop = engine::Widget::Of(*hud.ShopButton).ScreenRect().center();
    BonusManager& bonuses = BonusManager::Instance();
    // Two separate calls at the same point, so keeping the lines apart cannot depend on their
    // being one reward.
    bonuses.AddFlyingValueText("item_corn", -3, Point(warehouse.x, warehouse.y), 0);
    bonuses.AddFlyingValueText("item_carrots", -3, Point(warehouse.x, warehouse.y), 0);
    bonuses.GenerateBonuses({{"item_coin", 20}, {"item_experience", 5}}, Point(shop.x, shop.y - 20));
    // Checked in every frame, because lines that start apart could still meet while they rise.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const std::vector<engine::Rect> lines = LinesOnScreen();
        ASSERT_EQ(lines.size(), 4u);
        for (size_t index = 0; index < lines.size(); ++index) {
            for (const engine::Rect& button : buttons) {
                EXPECT_FALSE(lines[index].Overlaps(button)) << "line " << index << " at frame " << frame;
            }
            // Compares a line only with those before it, so that a pair is tested once and a line
            // is not held against itself.
            for (size_t other = 0; other < index; ++other) {
                EXPECT_FALSE(lines[index].Overlaps(lines[other]))
                    << index << " and " << other << " at " << frame;
            }
        }
    }
}

TEST_F(RewardsTest, LinesThatSetOffNearTheTopLeftRiseClearOfTheSettingsButtonAndTheCounters) {
    HomeHud& hud = *UserInterface::Instance().Find<HomeHud>();
    std::vector<engine::Rect> parts = hud.SideButtonsOnScreen();
    ASSERT_FALSE(parts.empty());
    // The first of the side buttons is the one that the crop's lines start under.
    const engine::Rect settings = parts.front();
    for (const engine::Rect& counter : hud.CountersOnScreen()) {
        parts.push_back(counter);
    }
    // As a crop harvested at the left edge just under the button, and a house's rent under the coins.
    BonusManager::Instance().GenerateBonuses({{"item_wheat", 6}, {"item_experience", 2}},
                                             Point(10, settings.min.y - 20));
    const engine::Rect coins = hud.CountersOnScreen().at(2);
    BonusManager::Instance().GenerateBonuses({{"item_coin", 40}}, Point(coins.center().x, coins.min.y - 30));
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const std::vector<engine::Rect> lines = LinesOnScreen();
        // Two lines from the crop and one from the rent. The count makes sure that the overlap
        // checks are not passed by an empty list.
        ASSERT_EQ(lines.size(), 3u) << "at frame " << frame;
        for (size_t index = 0; index < lines.size(); ++index) {
            for (const engine::Rect& part : parts) {
                EXPECT_FALSE(lines[index].Overlaps(part)) << "line " << index << " at frame " << frame;
            }
        }
    }
}

TEST_F(RewardsTest, ALineThatRisesFromAWindowStandsOnAPlateAboveItAndOneFromTheFieldDoesNot) {
    const auto plateShown = [] {
        std::vector<bool> shown;
        for (const FlyingBonusText* text :
             UserInterface::Instance().BonusesLayer().GetAllBelow<FlyingBonusText>(
                 engine::Search::ActiveOnly)) {
            const engine::Node* plate = text->node().FindByName("Plate");
            // A line that has no plate at all counts as one whose plate is hidden.
            shown.push_back(plate && plate->activeSelf());
        }
        return shown;
    };
    BonusManager::Instance().AddFlyingValueText("item_oil", 10, Point(400, 300), 0);
    Step();
    EXPECT_THAT(plateShown(), ElementsAre(false));
    // The first line has to be gone, since the check below expects exactly one.
    Wait(kLongestFlightSeconds);

    UserInterface::Instance().ShowInventoryWindow();
    // Gives the window time to open before the line is launched.
    Wait(1.0f);
    BonusManager::Instance().AddFlyingValueText("item_oil", 10, Point(400, 300), 0);
    Step();
    EXPECT_THAT(plateShown(), ElementsAre(true));
}

TEST_F(RewardsTest, ALineThatGoesOnFromAnEarlierOperationIsNotLiftedWithItsLines) {
    HomeHud& hud = *UserInterface::Instance().Find<HomeHud>();
    const engine::Vec2 shop = engine::Widget::Of(*hud.ShopButton).ScreenRect().center();
    BonusManager& bonuses = BonusManager::Instance();
    bonuses.AddFlyingValueText("item_coin", 20, Point(shop.x, shop.y), 0);
    const auto lines = [] {
        return UserInterface::Instance().BonusesLayer().GetAllBelow<FlyingBonusText>(
            engine::Search::ActiveOnly);
    };
    ASSERT_EQ(lines().size(), 1u);
    FlyingBonusText& lifted = *lines().front();
    // Kept to show at the end that later lines did not move this one.
    const engine::Vec2 liftedAt = engine::Widget::Of(lifted.node()).ScreenPosition();
    // Without this the test would prove nothing, as there would be no lift to pass on.
    ASSERT_GT(liftedAt.y, shop.y) << "the first line was not lifted over the button";
    Step();

    // As fuel shown at a vehicle: its index goes on from the lines before, but it is an operation of its own.
    const Point vehicle(640, 400);
    bonuses.AddFlyingValueText("item_oil", -5, vehicle, 1);
    ASSERT_EQ(lines().size(), 2u);
    // Index 1 puts a line one step below its start, a step being the gap plus the height of a
    // line. Any lift taken over from the first line would make it end higher.
    const float drop = GameConstants::FlyingValueGap + lifted.PreferredHeight();
    EXPECT_FLOAT_EQ(engine::Widget::Of(lines().back()->node()).ScreenPosition().y, vehicle.y - drop);

    // And over a button, it is lifted alone.
    Step();
    const engine::Rect warehouse = engine::Widget::Of(*hud.InventoryButton).ScreenRect();
    bonuses.AddFlyingValueText("item_oil", -5, Point(warehouse.center().x, warehouse.center().y), 1);
    ASSERT_EQ(lines().size(), 3u);
    // The lower edge of the line comes to rest kGap above the upper edge of the button.
    EXPECT_NEAR(lines().back()->LineOnScreen().min.y, warehouse.max.y + rising_lines::kGap, 0.5f);
    EXPECT_EQ(engine::Widget::Of(lifted.node()).ScreenPosition(), liftedAt) << "the earlier line was moved";
}

TEST_F(RewardsTest, TheTrayShowsOneCollectionAfterAnotherAndThenHides) {
    // The two elements belong to different collections, so the second has to wait until the tray
    // is done with the first.
    Launch({{"item_clover", 1}, {"item_honey", 1}});
    Wait(kLongestFlightSeconds);
    EXPECT_EQ(ShownCollection(), "collection_meadow");
    EXPECT_EQ(Landed("item_clover"), 1);
    // The honey is already owned but not shown as landed while it waits its turn.
    EXPECT_EQ(Landed("item_honey"), 0);

    Wait(4);
    EXPECT_EQ(ShownCollection(), Item("item_honey")->elementOfCollection->id);
    // By now the second element has landed and the tray, with nothing left to show, has hidden
    // itself.
    Wait(7);
    EXPECT_EQ(Landed("item_honey"), 1);
    EXPECT_EQ(ShownCollection(), "");
}

TEST_F(RewardsTest, ElementsStackedBehindTheThirdAllLand) {
    // Two of each of three elements, so that one still waits behind others when the first ones
    // land.
    Launch({{"item_clover", 2}, {"item_snail", 2}, {"item_honey", 2}});
    Wait(kLongestFlightSeconds + 4);
    EXPECT_FALSE(AnyFlying());
    EXPECT_EQ(Landed("item_honey"), 2);
    EXPECT_EQ(ShownCollection(), "");
}

TEST_F(RewardsTest, TheEndOfASessionLeavesNoIconFlyingOrWaiting) {
    Launch({{"item_clover", 1}, {"item_honey", 1}, {"item_coin", 5}});
    // Stops while icons are in the air and the honey is waiting for the tray, so that both kinds
    // have to be cleared.
    Wait(0.5f);
    BonusManager::Kill();
    EXPECT_FALSE(AnyFlying());
    EXPECT_EQ(ShownCollection(), "");

    // The manager must work again after Kill, with nothing left over that would hold up a new
    // element.
    Launch({{"item_ring", 1}});
    Wait(kLongestFlightSeconds);
    EXPECT_EQ(Landed("item_ring"), 1);
}

} // namespace
} // namespace brumvale
