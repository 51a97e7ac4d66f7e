/*
 * Uses the completion, briefing and list windows the way a player does, by tapping named nodes,
 * and checks what they show, what they pay and which window is left on top. Missions are read from
 * kBakery or from short inline XML, and progress is made by writing cnt on a requirement. An open
 * window is refreshed before a changed count is checked. Windows open and close over several
 * frames, so Settle stands between an action and the look at its result.
 */
#include "content/icons/asset_icon.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/utils.h"
#include "missions/mission/content_picture.h"
#include "missions/ui/mission_briefing_window.h"
#include "missions/ui/mission_complete_window.h"
#include "missions/ui/mission_window_fixture.h"
#include "missions/ui/missions_list_window.h"
#include "missions/ui/missions_list_window_item.h"
#include "ui/widgets/buttons.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Several tests count on these numbers: f1 is done at 3, f2 at 1, and the bonus pays 120 coins.
// The type "help" gives f1 its way to show where to act and its item to ask for.
constexpr std::string_view kBakery = R"(<mission id="m1" title="Bread for the fair" npc="baker" skip_cost="9">
    <req id="s1" type="plain"/>
    <req id="f1" type="help" cnt="3" skipCost="4" task="Bake three loaves"/>
    <req id="f2" type="plain" task="Sell the bread"/>
    <bonus><row item="item_coin" cnt="120"/><row item="item_wheat" cnt="15"/></bonus>
    <description>The fair needs bread.</description>
</mission>)";

// Reduces missions to their ids in the same order, so that a failed comparison prints readable
// names and also catches a wrong order.
std::vector<std::string> Ids(const MissionList& missions) {
    std::vector<std::string> ids;
    for (const MissionPtr& mission : missions) {
        ids.push_back(mission->id);
    }
    return ids;
}

using MissionCompleteWindowTest = MissionWindowTest;

// The reward must arrive exactly once whether the player uses a button, taps beside the window, or
// the window is closed from code.
TEST_F(MissionCompleteWindowTest, PaysItsRewardOnceHoweverItCloses) {
    // Each function looks up its button when it is called, which must be while the window is open.
    const std::function<void()> ways[] = {
        [&] { Tap(Part("OkButton")); },     [&] { Tap(Part("CloseButton")); },
        [&] { Tap(engine::Vec2(5, 300)); }, [&] { windows.CloseAllWindows(); },
        [&] { windows.CloseWindow(); },
    };
    // One mission object serves all five ways and is expected to pay at each showing, so a payment
    // belongs to the showing of the window and not to the mission.
    const MissionPtr mission = Read(kBakery, Mission::STATE_COMPLETED);
    // Adds two flour to the bonus from the XML.
    mission->payload = "bonus=item_flour=2";
    for (int way = 0; way < std::ssize(ways); ++way) {
        const auto& close = ways[way];
        // Both amounts go back to zero, so that the checks below see one payment and not the sum
        // of the earlier ways.
        Hold("item_coin", 0);
        Hold("item_flour", 0);
        ui.ShowMissionCompleteWindow(mission);
        Settle();
        EXPECT_TRUE(Shows("Bread for the fair"));
        close();
        Settle();
        // A further close after the window's own gives a second payment the chance to show itself:
        // the coins would then stand at 240 instead of 120.
        windows.CloseAllWindows();
        EXPECT_FALSE(windows.IsAnyWindowOpened());
        EXPECT_EQ(Held("item_coin"), 120) << way;
        EXPECT_EQ(Held("item_flour"), 2) << way << ": the payload pays with the bonus";
    }

    Hold("item_coin", 0);
    ui.ShowMissionCompleteWindow(mission);
    // Shown while the first is still open, so it has to wait. The coins reach 120 with the first
    // OK and 240 with the second.
    ui.ShowMissionCompleteWindow(Read(kBakery, Mission::STATE_COMPLETED));
    Settle();
    EXPECT_EQ(windows.CurrentStackItem()->WindowAs<MissionCompleteWindow>() != nullptr, true);
    Tap(Part("OkButton"));
    Settle();
    EXPECT_EQ(Held("item_coin"), 120) << "the second waits its turn";
    Tap(Part("OkButton"));
    Settle();
    EXPECT_EQ(Held("item_coin"), 240);
}

using MissionBriefingWindowTest = MissionWindowTest;

// An open row offers its actions and its progress, while a finished row has nothing but a tick.
TEST_F(MissionBriefingWindowTest, ShowsARowForEachRequirementWithWhatCanStillBeDone) {
    const MissionPtr mission = Read(kBakery);
    // The XML gives f2 no cnt, and 1 is enough to finish it.
    RequirementOf(mission, "f2").cnt = 1;
    ui.ShowMissionBriefingWindow(mission);
    Settle();
    EXPECT_TRUE(Shows("Bread for the fair"));
    EXPECT_TRUE(Shows("The fair needs bread."));
    engine::Node& open = Part("f1");
    // f1 earns all of these: its type can show help and names an item to ask for, it has a skip
    // price, and it stands at 0 of 3.
    for (const char* control : {"ShowButton", "AskButton", "SkipButton", "Progress"}) {
        EXPECT_TRUE(open.FindByName(control, engine::Search::ActiveOnly)) << control;
    }
    EXPECT_FALSE(open.FindByName("Tick", engine::Search::ActiveOnly));
    engine::Node& done = Part("f2");
    EXPECT_TRUE(done.FindByName("Tick", engine::Search::ActiveOnly));
    for (const char* control : {"ShowButton", "AskButton", "SkipButton", "OpenButton", "Progress"}) {
        EXPECT_FALSE(done.FindByName(control, engine::Search::ActiveOnly)) << control;
    }
    EXPECT_FALSE(Has("FinishButton")) << "one requirement is still open";
    EXPECT_TRUE(Has("SkipButton"));

    RequirementOf(mission, "f1").cnt = 3;
    // Writing cnt does not touch the open window; the refresh makes it read the requirements
    // again.
    windows.RefreshAllWindows();
    EXPECT_TRUE(Has("FinishButton"));
    // The row is looked up afresh, because "open" was taken before the refresh.
    EXPECT_FALSE(Part("f1").FindByName("ShowButton", engine::Search::ActiveOnly));
}

TEST_F(MissionBriefingWindowTest, EachRowShowsThePictureOfWhatItAsksFor) {
    const MissionPtr mission = Read(R"(<mission id="m1" title="Boost the bakery">
    <req id="f1" type="help" cnt="1"/>
    <req id="f2" type="useObjectBySG" value="boosts" cnt="1"/>
    <req id="f3" type="plain" task="Sell the bread"/>
</mission>)");
    ui.ShowMissionBriefingWindow(mission);
    Settle();
    // The three sources of a picture: f1 names an item through getItemForIcon, f2 gets the picture
    // that goes with its value "boosts", and f3 has no item and falls back to the general missions
    // picture.
    const std::pair<const char*, const char*> cases[] = {
        {"f1", "content/icons/item_wheat"},
        {"f2", "GUI/Busters_purchase_Icon_03"},
        {"f3", "hud/missions"},
    };
    for (const auto& [requirement, picture] : cases) {
        const engine::SpritePtr& shown =
            Part(requirement).FindByName("Icon")->Get<AssetIcon>()->image().sprite();
        // Has to stop the test here, since the next line reads the name through this pointer.
        ASSERT_TRUE(shown) << requirement;
        EXPECT_EQ(shown->name(), picture) << requirement;
    }
}

// Both cases have all their requirements met and still must not offer to finish: one because the
// mission is merely announced, the other because its last requirement is a promotion.
TEST_F(MissionBriefingWindowTest, AMissionThatCannotFinishShowsNoFinishButton) {
    struct Case {
        std::string_view name;
        int state;
        std::string_view lastRequirement;
        std::size_t rows;
    };
    const Case cases[] = {
        {"announced", Mission::STATE_ANNOUNCED, R"(<req id="f3" type="plain" cnt="1"/>)", 3},
        {"promotion", Mission::STATE_STARTED, R"(<req id="f3" type="plain" value="glimmerkin"/>)", 2},
    };
    for (const Case& test : cases) {
        std::string xml(kBakery);
        // Placed before the bonus, so the extra requirement comes right after f2.
        xml.insert(xml.find("<bonus>"), test.lastRequirement);
        const MissionPtr mission = Read(xml, test.state);
        for (const char* id : {"f1", "f2", "f3"}) {
            // Three is enough for all of them, f1 needing the most. A missing finish button
            // therefore can't be blamed on an open requirement.
            RequirementOf(mission, id).cnt = 3;
        }
        ui.ShowMissionBriefingWindow(mission);
        Settle();
        EXPECT_FALSE(Has("FinishButton")) << test.name;
        // Comparing two conditions covers both cases in one line: the promotion text must be there
        // for "promotion" and must be absent for "announced". The two checks below work the same
        // way.
        EXPECT_EQ(test.name == "promotion", Shows(VantrelTexts::TXT_PROMO_TEXT)) << test.name;
        EXPECT_EQ(test.name == "promotion", !Has("f3")) << test.name;
        EXPECT_EQ(test.name == "announced", !Has("SkipButton")) << "skipping needs a started mission";
        // The next case must find its own briefing on top, not this one.
        windows.CloseAllWindows();
        Settle();
    }
}

// Tapping the show button has to clear the way to the farm, so the briefing and the list beneath
// it both go.
TEST_F(MissionBriefingWindowTest, ShowingWhereToActClosesItAndTheWindowItWasOpenedOver) {
    const MissionPtr mission = Read(kBakery);
    ui.ShowMissionsListWindow();
    Settle();
    ui.ShowMissionBriefingWindow(mission);
    // The briefing is open at this point, so the completion window queues behind it. It must
    // outlive the closing and come up next.
    ui.ShowMissionCompleteWindow(Read(kBakery, Mission::STATE_COMPLETED));
    Settle();
    ASSERT_TRUE(TopWindow<MissionBriefingWindow>());
    Tap(*Part("f1").FindByName("ShowButton", engine::Search::ActiveOnly));
    Settle();
    EXPECT_EQ(RequirementOf<HelpRequirement>(mission, "f1").helps, 1);
    EXPECT_TRUE(TopWindow<MissionCompleteWindow>()) << "a window that waited its turn stays";
    windows.CloseAllWindows();

    ui.ShowMissionBriefingWindow(mission);
    Settle();
    // The requirement is met while the briefing is open. After a refresh the button that leads to
    // it must be gone.
    RequirementOf(mission, "f1").cnt = 3;
    auto& briefing = *TopWindow<MissionBriefingWindow>();
    briefing.Refresh();
    EXPECT_FALSE(Part("f1").FindByName("ShowButton", engine::Search::ActiveOnly));
}

TEST_F(MissionBriefingWindowTest, ATimedMissionClosesWhenItsTimeIsUp) {
    const MissionPtr mission = Read(R"(<mission id="m2" title="Hurry" timeout="60">
        <req id="s1" type="plain"/><req id="f1" type="plain" cnt="2"/></mission>)");
    mission->startTime = TimeManager::Instance().UnixTimeRound();
    ui.ShowMissionBriefingWindow(mission);
    // Time moves on a second per round, and the loop ends early once the window has closed. The
    // limit of 62 leaves two seconds beyond the timeout of 60.
    for (int second = 0; second < 62 && windows.IsAnyWindowOpened(); ++second) {
        Settle();
        Skip(1);
    }
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

using MissionsListWindowTest = MissionWindowTest;

// Checks the sorting by itself: Arrange is called without a window and returns the rows as lists.
TEST_F(MissionsListWindowTest, PinsExchangesAndGlobalMissionsAndPutsTimedOnesLast) {
    const auto make = [](std::string_view attributes, int state = Mission::STATE_STARTED) {
        return Read(
            fmt::format(R"(<mission {}><req id="s1" type="plain"/><req id="f1" type="plain"/></mission>)",
                        attributes),
            state);
    };
    // The order is mixed on purpose. "exchange" and "global" are pinned by their mission type,
    // "timed" goes behind "plain" although it comes first here, and "hidden" and "chapter" get no
    // row at all.
    const MissionList started = {
        make(R"(id="timed" timeout="600")"),
        make(R"(id="plain" date_finish="1800000000")"),
        make(R"(id="exchange" mission_type="2")"),
        make(R"(id="hidden" hideIcon="1" timeout="60")"),
        make(R"(id="chapter" event_id="fair" timeout="60")"),
        make(R"(id="global" mission_type="3")"),
    };
    const MissionPtr soon =
        Read(R"(<mission id="soon" date_announcement="1700000000" date_timeout="1800000000">
        <req id="s1" type="plain"/></mission>)",
             Mission::STATE_ANNOUNCED);
    // Of the two announced missions just "soon", which also has a date_timeout, gets a row; it is
    // pinned ahead of the others.
    const MissionList announced = {
        soon, make(R"(id="later" date_announcement="1700000000")", Mission::STATE_ANNOUNCED)};
    const MissionsListWindow::Arrangement rows = MissionsListWindow::Arrange(started, announced);
    EXPECT_THAT(Ids(rows.pinned), ElementsAre("soon", "exchange", "global"));
    // A date_finish alone does not move a mission to the end, but a timeout does.
    EXPECT_THAT(Ids(rows.line), ElementsAre("plain", "timed"));
    EXPECT_EQ(rows.global, 1);
    EXPECT_EQ(rows.timeLimited, 2);
}

// The mark is shown from the start up to, but not including, 600 seconds later.
TEST_F(MissionsListWindowTest, MarksAMissionNewForTenMinutesUntilItIsOpened) {
    ui.ShowMissionsListWindow();
    Settle();
    auto& window = *TopWindow<MissionsListWindow>();
    const MissionPtr mission = Read(kBakery);
    engine::Node& list = *Part("Line").parent();
    // Refreshes the list, sets the start and then adds the row, in that order, so that the mark is
    // judged on a row built with the new start time.
    const auto isNew = [&](double startedAgo) {
        window.Refresh();
        mission->startTime = Utils::GetCurrentUnixTime() - startedAgo;
        window.AddMissionsToContainer({mission}, Part("Line"));
        return static_cast<bool>(Part(mission->id).FindByName("NewMark", engine::Search::ActiveOnly));
    };
    EXPECT_TRUE(isNew(599));
    EXPECT_FALSE(isNew(600));
    EXPECT_FALSE(isNew(-5)) << "a start ahead of the device's clock";
    mission->UserGotIntoMissionThisSession = true;
    EXPECT_FALSE(isNew(10));
    // Taken back so that the next check depends on the finished requirements alone.
    mission->UserGotIntoMissionThisSession = false;
    for (const char* id : {"f1", "f2"}) {
        RequirementOf(mission, id).cnt = 3;
    }
    EXPECT_FALSE(isNew(10)) << "a finished mission is not new";
    EXPECT_TRUE(list.activeInHierarchy());
}

// Two close buttons on screen at once would leave it unclear which window a tap closes.
TEST_F(MissionsListWindowTest, ABriefingOverTheListLeavesOnlyItsOwnCloseButton) {
    ui.ShowMissionsListWindow();
    Settle();
    // Taken while the list is on top. Later the same name finds the briefing's button, so this
    // reference is the way to watch the list's own.
    engine::Node& listClose = Part("CloseButton");
    ui.ShowMissionBriefingWindow(Read(kBakery));
    Settle();
    EXPECT_FALSE(listClose.activeSelf());
    Tap(Part("CloseButton"));
    Settle();
    ASSERT_TRUE(TopWindow<MissionsListWindow>());
    EXPECT_TRUE(listClose.activeSelf());

    // Closed from under the briefing, the list opens again with its button.
    ui.ShowMissionBriefingWindow(Read(kBakery));
    Settle();
    windows.CloseAllWindows();
    Settle();
    ui.ShowMissionsListWindow();
    Settle();
    EXPECT_TRUE(Part("CloseButton").activeSelf());
}

// A row can be handed another mission, and must then show that one's reward in place of what it
// showed before.
TEST_F(MissionsListWindowTest, ARowShowsTheRewardOfEachMissionItIsGiven) {
    ui.ShowMissionsListWindow();
    Settle();
    auto& window = *TopWindow<MissionsListWindow>();
    const MissionPtr plain = Read(R"(<mission id="m0" title="Nothing to gain" timeout="60">
        <req id="s1" type="plain"/><req id="f1" type="plain" cnt="2"/></mission>)");
    const MissionPtr paying = Read(kBakery);
    window.AddMissionsToContainer({plain}, Part("Line"));
    // This mission has no bonus, so no reward block; its timeout brings the clock.
    EXPECT_FALSE(Part("m0").FindByName("RewardBlock", engine::Search::ActiveOnly));
    EXPECT_TRUE(Part("m0").FindByName("Clock", engine::Search::ActiveOnly));
    auto* row = Part("m0").Get<MissionsListWindowItem>();
    row->SetMission(paying);
    // Asked through the row itself and not by "m0", because it now shows a mission with another
    // id.
    EXPECT_TRUE(row->node().FindByName("RewardBlock", engine::Search::ActiveOnly));
    EXPECT_TRUE(row->node().FindByName("item_coin", engine::Search::ActiveOnly));
    // Both f1 and f2 of the new mission are still open, which makes none of two.
    EXPECT_THAT(TextsOf(row->node()), Contains("0 / 2"));
}

// A picture's path comes with the mission's data, so it may only point below the content folder.
TEST_F(MissionsListWindowTest, APictureThatLeadsOutOfTheContentIsNotLoaded) {
    // Both kinds of slash count as separators. "missions/../../x.png" begins inside, but the first
    // ".." returns to the content folder and the second leaves it. Paths that start at a root, a
    // network share or a drive are refused as well.
    const std::pair<std::string_view, bool> paths[] = {
        {"missions/bread.png", true},
        {"comix\\week\\page_1.png", true},
        {"../settings.json", false},
        {"missions/../../x.png", false},
        {"comix\\..\\..\\x.png", false},
        {"/etc/passwd", false},
        {"\\\\host\\share\\x.png", false},
        {"C:/x.png", false},
        {"..", false},
    };
    for (const auto& [path, fine] : paths) {
        EXPECT_EQ(IsContentPicture(path), fine) << path;
    }

    ui.ShowMissionsListWindow();
    Settle();
    const MissionPtr mission = Read(kBakery);
    // Set on the mission directly, to see that the list's row applies the check as well.
    mission->icon_url = "../../settings.json";
    TopWindow<MissionsListWindow>()->AddMissionsToContainer({mission}, Part("Line"));
    Settle();
    EXPECT_FALSE(Part("m1").FindByName("CustomIcon", engine::Search::ActiveOnly));
    EXPECT_TRUE(Part("m1").FindByName("NpcIcon", engine::Search::ActiveOnly)) << "the baker stands in";
}

} // namespace
} // namespace brumvale
