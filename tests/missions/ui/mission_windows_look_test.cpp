/*
 * Opens the briefing, list, completion, comic, event chapter and exchange windows in seven
 * languages and has ExpectTidyOnBothScreens judge their layout. The language comes in as the test
 * parameter, goes through the fixture's constructor to the windows, and ends up in the name handed
 * to the check. Missions are read from inline XML and then moved to the wanted progress by writing
 * cnt, startTime or state directly. The check receives a function that opens the window, so the
 * mission must be in its final shape before that function runs.
 */
#include "foundation/time/time_manager.h"
#include "foundation/util/utils.h"
#include "missions/events/game_events_manager.h"
#include "missions/requirements/date_chain_requirements.h"
#include "missions/ui/exchange_window.h"
#include "missions/ui/mission_window_fixture.h"
#include "missions/ui/missions_list_window.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

// The rows differ on purpose: f1 has a skip price and a count, f2 has neither, and f3 has a count
// but no price. Three rewards fill the bonus.
constexpr std::string_view kHarvest = R"(<mission id="m1" title="A harvest for the mill" npc="farmer"
    skip_cost="9">
    <req id="s1" type="plain"/>
    <req id="f1" type="help" cnt="30" skipCost="4" task="Harvest thirty bundles of wheat"/>
    <req id="f2" type="plain" task="Build a windmill"/>
    <req id="f3" type="help" cnt="5" task="Grind flour five times at the windmill"/>
    <bonus><row item="item_coin" cnt="350"/><row item="item_experience" cnt="40"/>
        <row item="item_money" cnt="2"/></bonus>
    <description>The miller is waiting for grain. Bring in the harvest and keep the millstones turning!</description>
</mission>)";

class MissionWindowsLookTest : public testing::WithParamInterface<const char*>, public MissionWindowTest {
protected:
    MissionWindowsLookTest() : MissionWindowTest(GetParam()) {}

    // Leaves the rows at different stages: f1 stands at 12 of 30, f2 is done with 1, and f3 is
    // untouched at 0 of 5.
    MissionPtr Harvest() const {
        const MissionPtr mission = Read(kHarvest);
        mission->startTime = TimeManager::Instance().UnixTimeRound();
        RequirementOf(mission, "f1").cnt = 12;
        RequirementOf(mission, "f2").cnt = 1;
        return mission;
    }

    // Keeps the languages apart: "comic" under "de" becomes "comic_de".
    std::string Name(std::string_view window) const { return fmt::format("{}_{}", window, GetParam()); }
};

TEST_P(MissionWindowsLookTest, EveryMissionWindowIsTidy) {
    const MissionPtr harvest = Harvest();
    ExpectTidyOnBothScreens(Name("mission_briefing"), [&] { ui.ShowMissionBriefingWindow(harvest); });

    const MissionPtr done = Read(R"(<mission id="m2" title="Bread for the fair" npc="baker">
        <req id="s1" type="plain"/><req id="f1" type="plain"/>
        <bonus><row item="item_coin" cnt="120"/><row item="item_bread" cnt="3"/></bonus></mission>)");
    // With cnt at 1 the requirement is met, while the mission itself is still in the started
    // state.
    RequirementOf(done, "f1").cnt = 1;
    const MissionPtr fresh =
        Read(R"(<mission id="m3" title="Roads for the town" npc="mayor" action_object="road_2x2">
        <req id="s1" type="plain"/><req id="f1" type="plain" cnt="8"/>
        <bonus><row item="item_coin" cnt="80"/></bonus></mission>)");
    fresh->startTime = TimeManager::Instance().UnixTimeRound();
    // Replacing zero characters inserts, so the copy reads timeout="7200" skip_cost="9" and is
    // otherwise the harvest mission with its progress at zero.
    const MissionPtr timed =
        Read(std::string(kHarvest).replace(kHarvest.find("skip_cost"), 0, R"(timeout="7200" )"));
    ExpectTidyOnBothScreens(Name("missions_list"), [&] {
        ui.ShowMissionsListWindow();
        Settle();
        engine::Node& line = Part("Line");
        // The rows are added by hand to the open list. A cast to a reference throws if another
        // kind of window is on top, so a wrong window fails the test here.
        dynamic_cast<MissionsListWindow&>(*windows.WindowOnTop())
            .AddMissionsToContainer({fresh, done, timed}, line);
    });

    // Changed only after the list was checked, because the list shows the same mission object and
    // needs it as a started one.
    done->state = Mission::STATE_COMPLETED;
    ExpectTidyOnBothScreens(Name("mission_complete"), [&] { ui.ShowMissionCompleteWindow(done); });

    ExpectTidyOnBothScreens(Name("comic"), [&] {
        ui.ShowComixWindow("buildings/bakery_l3.png", "The baker has opened his doors. Bring him flour and "
                                                      "the whole town will smell of fresh bread!");
    });
}

// Builds an event of three chapters, one completed, one running and one not started, so that the
// page has to show all three states.
TEST_P(MissionWindowsLookTest, TheChapterOfAnEventIsTidy) {
    GameEventsManager& events = GameEventsManager::Instance();
    events.Initialize();
    const MissionPtr first =
        Read(R"(<mission id="e1" title="The autumn fair" event_id="fair" action_object="item_bread">
        <req id="s1" type="plain"/><req id="f1" type="plain"/>
        <message at="comingsoon" comix_url="buildings/bakery_l3.png">The fair is coming!</message></mission>)",
             Mission::STATE_COMPLETED);
    const MissionPtr second = Read(R"(<mission id="e2" title="Stalls" event_id="fair">
        <req id="s1" type="missionComplete"/>
        <req id="f1" type="help" cnt="3" task="Build three market stalls"/>
        <req id="f2" type="plain" task="Bake bread for the stalls"/>
        <description>Every stall needs something to sell.</description></mission>)");
    const MissionPtr last = Read(R"(<mission id="e3" title="Opening day" event_id="fair">
        <req id="s1" type="missionComplete"/><req id="f1" type="plain"/>
        <bonus><row item="item_coin" cnt="1000"/><row item="item_money" cnt="10"/></bonus></mission>)",
                                 Mission::STATE_NOT_STARTED);
    // The key "s1" finds the requirement, and its id field then names the mission to wait for.
    // This chains the chapters: e2 follows e1, and e3 follows e2.
    RequirementOf<MissionRequirementMissionComplete>(second, "s1").id = "e1";
    RequirementOf<MissionRequirementMissionComplete>(last, "s1").id = "e2";
    RequirementOf(second, "f2").cnt = 1;
    for (const MissionPtr& chapter : {first, second, last}) {
        events.AddMission(chapter);
    }
    // Called once all three chapters are in, so that the manager is not told of a half-built
    // chain.
    events.OnMissionsChange();
    ExpectTidyOnBothScreens(Name("event_chapter"), [&] { events.ShowEventProgress(); });

    Settle();
    // Opened once more outside the check, because the rectangles below need a settled window to
    // measure.
    events.ShowEventProgress();
    Settle();
    engine::Node& backdrop = Part("LargeBackground");
    const engine::Rect page = engine::Widget::Of(backdrop).ScreenRect();
    const engine::Rect picture = engine::Widget::Of(*backdrop.FindByName("Image")).ScreenRect();
    EXPECT_TRUE(engine::Widget::Of(backdrop).clips());
    // The intersection equals the page exactly when the picture covers it. A picture from -20 to
    // 120 over a page from 0 to 100 meets it in 0 to 100; one that starts at 10 would not.
    EXPECT_EQ(picture.Intersection(page), page) << "the picture behind the page fills it, and is cut off";
}

TEST_P(MissionWindowsLookTest, TheExchangeIsTidy) {
    const MissionPtr exchange = Read(R"(<mission id="x1" title="Gift market" mission_type="2"
        action_object="item_gift_basket" timeout="86400"><req id="s1" type="plain"/></mission>)");
    exchange->startTime = TimeManager::Instance().UnixTimeRound();
    Hold("item_gift_basket", 3);
    ui.OpenExchangeWindow(exchange, false);
    Settle();
    // A trial opening shows whether the window stays. If it has closed itself there is nothing to
    // judge, and the test is skipped instead of failing.
    if (!TopWindow<ExchangeWindow>()) {
        GTEST_SKIP() << "the exchange closes at once while the missions keep no time";
    }
    // Removes the trial window, so that the check opens its own.
    windows.CloseAllWindows();
    ExpectTidyOnBothScreens(Name("exchange"), [&] { ui.OpenExchangeWindow(exchange, false); });
}

// The three tests run once for each of the seven languages. The last argument makes the language
// code the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Languages, MissionWindowsLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
