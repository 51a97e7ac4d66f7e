/*
 * Drives the home HUD through its public setters and simulated taps, then reads the result back
 * from the node tree as active flags, label texts and screen rectangles. Changes run over time, so
 * a test lets frames pass with Step, Wait or Settle before it looks, and leaves that out where
 * something must hold at once. The fixture fixes the experience thresholds and the clock, and the
 * expected texts are worked out from those two. The last test combines long values with the listed
 * modes, languages and screen sizes.
 */
#include "ui/hud/home_hud.h"

#include "content/globals/vantrel_globals.h"
#include "engine/widgets/line_layout.h"
#include "foundation/time/time_manager.h"
#include "support/hud_checks.h"
#include "support/ui_test.h"
#include "ui/hud/counters/experience_counter.h"

namespace brumvale {
namespace {

using Mode = HomeHud::ModeEnum;
using testing::ElementsAre;

class HomeHudTest : public UiTest {
protected:
    // A fixed clock lets a finish time be written as an offset, so kNow + 600 reads as 10:00.
    static constexpr std::uint32_t kNow = 1'700'000'000;

    HomeHudTest() {
        // The hud member is initialised before this body runs, so the HUD already exists when the
        // table and the clock are set; the first Step comes after both.
        VantrelGlobals::ExperienceTable = {0, 100, 300, 1000};
        TimeManager::Instance().Initialize(kNow);
        Step();
    }

    // Paths start at the HUD's own node. The result is dereferenced at once, so the path has to
    // exist, though the node may be inactive.
    engine::Node& At(std::string_view path) const { return *engine::Handle(hud.node().Find(path)); }
    bool Shown(std::string_view path) const { return At(path).activeInHierarchy(); }
    ExperienceCounter& Experience() const { return *At("Counters/Experience").Get<ExperienceCounter>(); }
    std::string ExperienceText() const { return TextsOf(At("Counters/Experience/Bar")).at(0); }

    HomeHud& hud = ui.Obtain<HomeHud>(ui.HudLayer());
};

TEST_F(HomeHudTest, EachModeShowsOnlyItsPanelAndTheLastOneTakesNoClicksOnItsWayOut) {
    // Use comes last so that the loop ends with the shop button settled in place, ready to be
    // measured below.
    const std::vector<std::pair<Mode, std::string>> panels{{Mode::BuildSelect, "BuildingModeSelect"},
                                                           {Mode::Build, "BuildingModeBar"},
                                                           {Mode::BuildRoad, "BuildingModeRoad"},
                                                           {Mode::Use, "UseMode"}};
    for (const auto& [mode, name] : panels) {
        // The strip is raised again before each switch and checked before any frame passes: a
        // change of mode takes it down at once.
        hud.ShowInfoPanel("Full", "More");
        hud.SetMode(mode);
        EXPECT_FALSE(Shown("InfoPanel"));
        Settle();
        for (const auto& [otherMode, other] : panels) {
            EXPECT_EQ(Shown(other), other == name) << other << " in " << name;
        }
    }
    // Taken while the button stands still; the same point is tried again during and after the
    // slide.
    const engine::Vec2 shop = engine::Widget::Of(*hud.ShopButton).ScreenRect().center();
    hud.SetBuildSelectMode();
    // No frame has passed since the switch, so the old panel has not had time to leave, and yet
    // the point hits no widget.
    EXPECT_FALSE(input.HitAt(shop).widget);

    // Hidden halfway through a slide, and back within the frame.
    hud.Hide();
    hud.Show();
    EXPECT_FALSE(Shown("UseMode"));
    hud.SetUseMode();
    Settle();
    // Finding the button at its old point also shows that the interrupted slide left no offset
    // behind.
    EXPECT_EQ(input.HitAt(shop).clicked, hud.ShopButton);
}

TEST_F(HomeHudTest, EveryButtonIsAtItsPathAndRaisesItsEventUnlessTheHudIsDisabled) {
    HomeHudBuild& build = hud.GetHomeHudBuild();
    // Holds pointers to the signals, so the rows refer to the HUD's own members and not to copies.
    // A row also names the mode in which its button can be tapped.
    const std::vector<std::tuple<Mode, std::string, engine::Signal<>*>> buttons{
        {Mode::Use, "UseMode/ShopButton", &hud.ShopClick},
        {Mode::Use, "UseMode/MissionsButton", &hud.MissionsClick},
        {Mode::Use, "UseMode/EditButton", &hud.EditClick},
        {Mode::Use, "UseMode/RoadsButton", &hud.RoadsClick},
        {Mode::Use, "UseMode/FriendsButton", &hud.FriendsClick},
        {Mode::Use, "UseMode/TripsButton", &hud.TripsClick},
        {Mode::Use, "UseMode/InventoryButton", &hud.InventoryClick},
        {Mode::Use, "SideButtons/SettingsButton", &hud.SettingsClick},
        {Mode::Use, "SideButtons/SafeButton", &hud.SafeClick},
        {Mode::Use, "Counters/FuelButton", &hud.FuelClick},
        {Mode::Use, "Counters/BankButton", &hud.BankClick},
        {Mode::Build, "BuildingModeBar/ActionsPanel/Confirm", &build.ConfirmClick},
        {Mode::Build, "BuildingModeBar/ActionsPanel/Cancel", &build.CancelClick},
        {Mode::Build, "BuildingModeBar/ActionsPanel/DestroyButton", &build.DestroyClick},
        {Mode::Build, "BuildingModeBar/ActionsPanel/MoveToWarehouseButton", &build.MoveToWarehouseClick},
        {Mode::BuildSelect, "BuildingModeSelect/Confirm", &hud.GetHomeHudSelect().ConfirmClick},
        {Mode::BuildRoad, "BuildingModeRoad/Confirm", &hud.GetHomeHudBuildRoad().ConfirmClick},
        {Mode::BuildRoad, "BuildingModeRoad/Cancel", &hud.GetHomeHudBuildRoad().CancelClick}};
    // These two are brought out by hand, since a tap needs a button that is showing.
    hud.MissionsButton->SetActive(true);
    hud.SetSafeEnabled(true);
    std::vector<std::string> heard;
    for (const auto& [mode, path, signal] : buttons) {
        // The init capture copies the path; before C++20 a lambda cannot capture a structured
        // binding by its plain name.
        signal->Add([&heard, path = path] { heard.push_back(path); });
    }
    for (const auto& [mode, path, signal] : buttons) {
        hud.SetMode(mode);
        Settle();
        // Disabled comes first, so the HUD is left enabled for the next row. A tap that got
        // through while disabled would put the path in the list twice.
        for (const bool enabled : {false, true}) {
            hud.SetHudEnabled(enabled);
            Tap(At(path));
        }
        // The exchange empties the list, so a row is judged by its own two taps alone.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(path));
    }
}

TEST_F(HomeHudTest, TheBuildBarHangsBelowAnObjectThatHasNoRoomAboveIt) {
    hud.SetMode(Mode::Build);
    Settle();
    HomeHudBuild& build = hud.GetHomeHudBuild();
    // Screen points go up.
    const auto bar = [&] { return engine::Widget::Of(At("BuildingModeBar")).ScreenRect(); };
    // The first point is where the bar's lower edge stands, the second where its upper edge hangs
    // when there is no room above. Here there is room, so the second point is not used and the
    // lower edge is at 300.
    build.StandAt({640, 300}, engine::Vec2(640, 200));
    Step(2);
    EXPECT_NEAR(bar().min.y, 300, 1) << "with room above it stands on the object";

    // Near the top it would come down over the object.
    build.StandAt({640, 690}, engine::Vec2(640, 450));
    // The bar does not fit above 690, so its upper edge goes to 450, the height of the second
    // point.
    Step(2);
    EXPECT_NEAR(bar().max.y, 450, 1);
    // Without a second point there is no object to avoid, so the bar is held near the top and does
    // not drop to 450.
    build.StandAt({640, 690});
    Step(2);
    EXPECT_GT(bar().max.y, 550) << "with nothing to keep clear of it stays as high as it can";
}

TEST_F(HomeHudTest, NoButtonOfAnotherModeLiesWhereAButtonOfTheUseModeWas) {
    // A tap meant for the edit button must not confirm a road that was offered meanwhile.
    for (const glm::ivec2 size : kHudScreens) {
        engine::Screen::Get().Resize(size.x, size.y);
        hud.SetMode(Mode::Use);
        Settle();
        // The rectangles are kept by value, because the use panel is gone by the time the other
        // panels are compared with them.
        std::vector<std::pair<std::string, engine::Rect>> places;
        for (const engine::Button* button :
             At("UseMode").GetAllBelow<engine::Button>(engine::Search::ActiveOnly)) {
            places.emplace_back(button->node().Path(), engine::Widget::Of(button->node()).ScreenRect());
        }
        // Without this an empty list would let the comparisons below pass with nothing compared.
        ASSERT_GE(places.size(), 5u);
        // Screen points go up: the bar of an object carried to a bottom corner comes down as far as it may.
        hud.GetHomeHudBuild().StandAt({float(size.x) - 20, 20});
        for (const auto& [mode, panel] :
             {std::pair{Mode::BuildSelect, "BuildingModeSelect"},
              std::pair{Mode::BuildRoad, "BuildingModeRoad"}, std::pair{Mode::Build, "BuildingModeBar"}}) {
            hud.SetMode(mode);
            // The buttons are measured at rest; during the slide they would be in passing places.
            Settle();
            for (const engine::Button* button :
                 At(panel).GetAllBelow<engine::Button>(engine::Search::ActiveOnly)) {
                const engine::Rect rect = engine::Widget::Of(button->node()).ScreenRect();
                for (const auto& [path, place] : places) {
                    EXPECT_FALSE(rect.Overlaps(place)) << button->node().Path() << " lies over " << path
                                                       << " at " << size.x << "x" << size.y;
                }
            }
        }
    }
}

TEST_F(HomeHudTest, TheExperienceBarShowsTheWayThroughTheLevel) {
    hud.UpdateExperience(0, false);
    EXPECT_EQ(Experience().Share(), 0.0f) << "no span is known yet";
    // The share is counted within the span between two thresholds: 150 lies between 100 and 300,
    // so it is (150 - 100) / 200 = 0.25, and 301 is 1 / (1000 - 300). A threshold still belongs to
    // the span it ends, so 300 gives a full bar. Beyond the last entry, as with 5000, the bar is
    // full and the text has no goal.
    const std::tuple<int, float, const char*> cases[] = {{150, 0.25f, "150/300"},
                                                         {300, 1.0f, "300/300"},
                                                         {301, 1.0f / 700, "301/1000"},
                                                         {0, 0.0f, "0/100"},
                                                         {5000, 1.0f, "5000"}};
    for (const auto& [value, share, text] : cases) {
        hud.UpdateExperience(value, true);
        Settle();
        EXPECT_FLOAT_EQ(Experience().Share(), share) << value;
        EXPECT_EQ(ExperienceText(), text);
    }
    // Reaching a threshold fills the bar and keeps the goal in sight; the level changes one point later.
    hud.UpdateExperience(90, true);
    hud.UpdateExperience(100, false);
    Settle();
    EXPECT_FLOAT_EQ(Experience().Share(), 1.0f);
    EXPECT_EQ(ExperienceText(), "100/100");
    // Read afresh, as after a relaunch, the bar stays where play left it: it never goes back by itself.
    hud.UpdateExperience(100, true);
    Settle();
    EXPECT_FLOAT_EQ(Experience().Share(), 1.0f);
    EXPECT_EQ(ExperienceText(), "100/100");
}

TEST_F(HomeHudTest, TheExperiencePopUpShowsTheGoalUntilItEndsOrIsCutShort) {
    // The pop-up can run out, be tapped again or lose its HUD. Hide stands last because the loop
    // never shows the HUD again, and the next round would need to tap the counter.
    const std::vector<std::function<void()>> endings{
        [&] { Wait(4.2f); }, [&] { Tap(At("Counters/Experience")); }, [&] { hud.Hide(); }};
    for (const auto& end : endings) {
        hud.UpdateExperience(150, true);
        Tap(At("Counters/Experience"));
        Wait(0.6f);
        // A change during the pop-up must not disturb it: the goal 300 and the full bar stay until
        // it ends.
        hud.UpdateExperience(200, false);
        EXPECT_EQ(ExperienceText(), "300");
        EXPECT_EQ(Experience().Share(), 1.0f);
        end();
        Wait(0.6f);
        // The value that arrived during the pop-up appears now: (200 - 100) / 200 = 0.5.
        EXPECT_EQ(ExperienceText(), "200/300");
        EXPECT_EQ(Experience().Share(), 0.5f);
    }
}

TEST_F(HomeHudTest, FreeOilReplacesTheAmountAndTheRefillTimer) {
    const engine::Node& fuel = At("Counters/FuelButton");
    // The last argument is in seconds: 75 reads as 01:15.
    hud.UpdateOil(12, 50, 75);
    Step();
    EXPECT_THAT(TextsOf(fuel), ElementsAre("12/50", "01:15"));
    hud.SetFreeOilFinishTime(kNow + 600);
    Step();
    EXPECT_THAT(TextsOf(fuel), ElementsAre("10:00"));
    // Zero ends the free period. The amount and the timer come back without another UpdateOil, so
    // both were kept meanwhile.
    hud.SetFreeOilFinishTime(0);
    Step();
    EXPECT_THAT(TextsOf(fuel), ElementsAre("12/50", "01:15"));
    // With a full tank and no seconds left the timer text goes away and the amount stands alone.
    hud.UpdateOil(50, 50, 0);
    Settle();
    EXPECT_THAT(TextsOf(fuel), ElementsAre("50/50"));
}

/// Counts how often its node is laid out.
class LayoutSpy : public engine::Stack {
public:
    int runs = 0;

protected:
    // Counts the pass and hands it on unchanged, so items are placed as in a plain Stack.
    void PlaceItems(Items items, const engine::Rect& area) override {
        ++runs;
        Stack::PlaceItems(items, area);
    }
};

TEST_F(HomeHudTest, CountersCountToTheirValueWithoutAnyLayout) {
    // The spy sits on the layer that holds the HUD, so a layout pass that reaches this layer is
    // counted.
    const LayoutSpy& spy = ui.HudLayer().Add<LayoutSpy>();
    hud.SetCoins(100);
    hud.UpdateExperience(10, true);
    hud.UpdateOil(1, 50, 60);
    // The first values may cause layout, so they have to come to rest before the count is taken.
    Settle();
    const int runs = spy.runs;
    // Shows that the spy is really called; with a count of zero the comparison below would prove
    // nothing.
    ASSERT_GT(runs, 0);

    hud.SetCoins(9000);
    hud.UpdateExperience(90, false);
    hud.UpdateOil(20, 50, 59);
    Wait(0.1f);
    // Strictly between the old and the new value, so the label is caught in the middle of its
    // count.
    EXPECT_THAT(std::stoi(TextsOf(At("Counters/CoinsButton")).at(0)),
                testing::AllOf(testing::Gt(100), testing::Lt(9000)));
    Settle();
    EXPECT_THAT(TextsOf(At("Counters/CoinsButton")), ElementsAre("9000"));
    EXPECT_EQ(spy.runs, runs);

    // Hiding cuts the count short, and the label must hold the final value at once, with no frame
    // in between.
    hud.SetCoins(5);
    hud.Hide();
    EXPECT_EQ(At("Counters/CoinsButton").GetBelow<engine::Label>()->text(), "5");
}

TEST_F(HomeHudTest, TheInfoStripOutlivesAnEarlierHideAndRunsItsActionOnce) {
    int runs = 0;
    hud.ShowInfoPanel("Old");
    // The nullopt asks the strip to hide, and the next call shows it again in the same frame. The
    // end of that earlier hide must not take down the new text.
    hud.ShowInfoPanel(std::nullopt);
    hud.ShowInfoPanel("Full", "More", [&runs] { ++runs; });
    Settle();
    EXPECT_THAT(TextsOf(At("InfoPanel")), ElementsAre("Full", "More"));
    Tap(At("InfoPanel/Action"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shown("InfoPanel"));
}

TEST_F(HomeHudTest, ThePanelsFollowTheirSettingsAndLateTexts) {
    HomeHudBuild& build = hud.GetHomeHudBuild();
    const engine::Node& placeHolder = At("BuildingModeBar/ActionsPanel/PlaceHolder");
    build.SetDestroyButton(false);
    // The place holder stands in only when both buttons are off, so switching off the first one is
    // not enough.
    EXPECT_FALSE(placeHolder.activeSelf());
    build.SetMoveToWarehouseButton(false);
    EXPECT_TRUE(placeHolder.activeSelf());

    // The price is set before the language changes, so the label has to keep the number and build
    // its sentence again.
    hud.GetHomeHudBuildRoad().SetPrice(-5);
    UseLanguage("de");
    EXPECT_EQ(TextsOf(At("BuildingModeRoad")).at(0), "Straßenkosten: -5 Münzen");
    EXPECT_EQ(TextsOf(At("BuildingModeSelect")).at(0), VantrelTexts::TXT_BUILDING_PANEL_INTRO);
}

TEST_F(HomeHudTest, NothingIsClippedOrCoveredInAnyModeScreenOrLanguage) {
    hud.SetLevel(128);
    // Replaces the fixture's table so that 8,640,000 falls inside a span and both numbers in the
    // bar's text are seven digits long.
    VantrelGlobals::ExperienceTable = {0, 8'000'000, 9'000'000};
    hud.UpdateExperience(8'640'000, true);
    hud.SetCoins(12'345'678);
    hud.SetReal(25);
    hud.UpdateOil(134, 150, 272);
    hud.UpdateMissionsBadge("3");
    hud.UpdateShopBadge("12");
    hud.MissionsButton->SetActive(true);
    hud.SetSafeEnabled(true);
    hud.ShowGameEventButton("item_wheat", "1 / 3");
    hud.GetHomeHudBuildRoad().SetPrice(1250);
    // Far outside, so that it has to come back in.
    hud.GetHomeHudBuild().StandAt({5000, 5000});
    for (const char* language : kHudLanguages) {
        UseLanguage(language);
        // Set again for each language, after the switch, so that the title is read in the language
        // being checked.
        hud.GetHomeHudBuild().SetNameTarget(Library::instance().getItemById("warehouse_l1")->title);
        for (const Mode mode : {Mode::Use, Mode::BuildSelect, Mode::Build, Mode::BuildRoad}) {
            hud.SetMode(mode);
            // Has to follow SetMode, because a change of mode takes the strip down.
            if (mode == Mode::Use) {
                hud.ShowInfoPanel(VantrelTexts::TXT_OUT_OF_WAREHOUSE_SPACE,
                                  VantrelTexts::TXT_UPGRADE_WAREHOUSE_BTN);
            }
            Settle();
            for (const glm::ivec2 size : kHudScreens) {
                const std::string name = fmt::format("hud_{}_{}_{}", int(mode), language, size.x);
                SCOPED_TRACE(name);
                engine::Screen::Get().Resize(size.x, size.y);
                // The layout gets two frames to follow the new screen size before anything is
                // measured.
                Step(2);
                ExpectTidy(hud.node(), name);
                ExpectNothingClippedOrCovered(hud.node());
            }
        }
    }
}

} // namespace
} // namespace brumvale
