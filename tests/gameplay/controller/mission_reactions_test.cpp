/*
 * Tests what the controller does when a mission progresses, finishes or times out: who pays the
 * reward, when a window opens, and what happens to roads or an object in hand. Missions are read
 * from the text built by Xml, whose attributes choose the way of completion. Some tests hand the
 * event to the controller themselves, while others go through the mission manager or the briefing
 * window. The reward is a fixed 40 coins, so the balance tells how often it was paid.
 */
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "gameplay/roads/road_builder.h"
#include "missions/field/field_briefing_window.h"
#include "missions/field/field_mission_fixture.h"
#include "missions/field/field_missions.h"
#include "missions/manager/mission_manager.h"
#include "missions/manager/mission_manager_event.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/ui/mission_complete_window.h"
#include "support/pointer_game_test.h"
#include "ui/facade/user_interface.h"
#include "ui/widgets/buttons.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;
using Event = MissionManagerEvent;

class MissionReactionsTest : public PointerGameTest {
protected:
    // Starting from 100, one payment gives 140 and a second would give 180, which is what the
    // later checks on 140 rely on.
    MissionReactionsTest() { Hold(Globals::RESOURCE_COINS, 100); }

    static std::string Xml(std::string_view attributes) {
        return fmt::format(R"(<mission id="m" npc="farmer" {}>
                                <req id="s1" type="level" cnt="1"/>
                                <req id="f1" type="harvestById" value="wheat" cnt="3"/>
                                <bonus><row item="item_coin" cnt="40"/></bonus>
                              </mission>)",
                           attributes);
    }

    // Skips the manager, so a test that needs the mission tied to a building calls
    // FieldMissions::OnMissionAdded itself.
    static MissionPtr Started(std::string_view attributes) { return StartedMission(Xml(attributes)); }

    /// Started as in play: by the manager, from a new mission that watches its start, and the start binds a
    /// field mission to its building.
    static MissionPtr StartedByTheManager(std::string_view attributes) {
        const MissionPtr mission = ReadMission(Xml(attributes));
        MissionManager& missions = MissionManager::Current();
        missions.RegisterMission(mission);
        missions.registerActiveRequirements(mission->startRequirements);
        missions.setMissionStarted(mission, false, false);
        return mission;
    }

    // Raises the counters directly and announces nothing. An open window does not notice, and a
    // test that wants a reaction has to pass on a progress event or open the window again.
    static void Met(const Mission& mission) {
        for (const MissionRequirementPtr& requirement : mission.finishRequirements) {
            requirement->cnt = static_cast<std::uint32_t>(requirement->cntNeeded());
        }
    }

    void Finish(const MissionPtr& mission) {
        game().handlerMissionFinished(Event(Event::MISSION_FINISHED, mission));
        // Leaves time for the reward to arrive before the caller reads the balance or the field.
        Wait(3);
    }

    int RoadsOnField() const { return static_cast<int>(FindAll("road_2x2").size()); }
};

TEST_F(MissionReactionsTest, AMissionIsPaidOnceWhicheverWayItIsCompleted) {
    // Returns the gain rather than the balance, because the missions in this test are paid one
    // after another into the same purse.
    const auto paidFor = [this](const MissionPtr& mission) {
        const int before = Held(Globals::RESOURCE_COINS);
        Finish(mission);
        return Held(Globals::RESOURCE_COINS) - before;
    };
    // Its building's window shows no completion, so the reward comes at once.
    const MissionPtr atBuilding = Started("");
    FieldMissions::OnMissionAdded(atBuilding);
    ASSERT_TRUE(FieldMissions::IsFieldMission(*atBuilding));
    EXPECT_EQ(paidFor(atBuilding), 40);
    // Finishing also releases the building, which then no longer leads to a mission.
    EXPECT_EQ(FieldMissions::BuildingOf(*atBuilding), nullptr);

    // Hidden completion without a building: no window can pay here either, so the controller does.
    EXPECT_EQ(paidFor(Started(R"(hideMissionComplete="1" timeout="3600")")), 40);

    // Completed from its building's window, which pays it itself.
    const MissionPtr paidByWindow = Started(R"(hideMissionComplete="1")");
    FieldMissions::OnMissionAdded(paidByWindow);
    // Acts through its lifetime: while this object exists the mission counts as being completed at
    // its building, and the controller leaves the payment to the window. It has to be alive when
    // paidFor runs.
    const FieldMissions::CompletingAtBuilding paidHere(paidByWindow);
    EXPECT_EQ(paidFor(paidByWindow), 0);
}

TEST_F(MissionReactionsTest, TheFieldBriefingWindowLetsAMetMissionBeFinishedAndPaysItOnce) {
    const MissionPtr mission = StartedByTheManager("");
    ASSERT_TRUE(FieldMissions::BuildingOf(*mission));
    UserInterface::Instance().ShowFieldBriefingWindow(mission);
    Wait(1);
    auto* window = TopWindow<FieldBriefingWindow>();
    ASSERT_NE(window, nullptr);
    const auto finishable = [window] {
        return window->node().FindByName("FinishButton")->Get<ButtonWithText>()->Interactable();
    };
    EXPECT_FALSE(finishable());

    Met(*mission);
    UserInterface::Instance().ShowFieldBriefingWindow(mission);
    EXPECT_FALSE(finishable()) << "It is open already, and is not filled again";
    // Closing and showing again fills the window anew, which enables the button. The pointer from
    // before is used further, so the test relies on the same window object being reopened.
    window->Close();
    Wait(1);
    UserInterface::Instance().ShowFieldBriefingWindow(mission);
    Wait(1);
    ASSERT_TRUE(finishable());
    window->OnFinishClick();
    Wait(3);
    EXPECT_EQ(TopWindow<FieldBriefingWindow>(), nullptr);
    EXPECT_TRUE(MissionManager::Current().isMissionCompleted(mission->id));
    EXPECT_EQ(FieldMissions::BuildingOf(*mission), nullptr);
    // The 100 coins from the constructor plus one reward of 40.
    EXPECT_EQ(Held(Globals::RESOURCE_COINS), 140);
}

TEST_F(MissionReactionsTest, AChapterCompletingDuringADragOpensItsWindowOnceTheDragIsOver) {
    const MissionPtr chapter = StartedByTheManager(R"(event_id="fair" timeout="3600")");
    const InputEventManager& input = InputEventManager::Instance();
    const Vec2 from = Over({10, 12});
    mouse().PressMouse(from);
    // Moves 15, 30, 45 and 60 to the right, with a step after each so that the game sees a
    // movement under way and not a single jump.
    for (int step = 1; step <= 4; ++step) {
        mouse().MoveMouse(from + Vec2(15.0f * static_cast<float>(step), 0.0f));
        Step();
    }
    ASSERT_TRUE(input.DragStarted());

    Met(*chapter);
    // Met has told nobody, so the event is passed on by hand. The manager records the completion
    // at once; just the window has to wait.
    game().handlerMissionProgress(Event(Event::MISSION_PROGRESS, chapter));
    ASSERT_TRUE(MissionManager::Current().isMissionCompleted(chapter->id));
    // The button is still down and the pointer moves on, so a window opening now would cut the
    // drag short.
    mouse().MoveMouse(from + Vec2(90.0f, 30.0f));
    Wait(1);
    EXPECT_FALSE(WindowsManager::Instance().IsAnyWindowOpened());
    EXPECT_TRUE(input.PointerEnabled()) << "the drag goes on";

    mouse().ReleaseMouse(from + Vec2(90.0f, 30.0f));
    Wait(1);
    EXPECT_NE(TopWindow<MissionCompleteWindow>(), nullptr);
    WindowsManager::Instance().CloseWindow();
    // Time enough for a second window to appear if the completion had been queued twice, and for
    // the reward to arrive.
    Wait(3);
    EXPECT_FALSE(WindowsManager::Instance().IsAnyWindowOpened()) << "one window for the chapter";
    EXPECT_EQ(Held(Globals::RESOURCE_COINS), 140);
}

TEST_F(MissionReactionsTest, AMissionEndingInRoadModeTakesBackTheRoadsNotYetBought) {
    const int before = RoadsOnField();
    root().RoadsClickHandler();
    Step();
    Drag({Over({12, 10}), Over({12, 14})});
    ASSERT_GT(RoadsOnField(), before);
    // Empties the list of requests, so that the last check of this test sees just what the ending
    // mission causes.
    Sent();

    // This mission has no window for its completion, yet it still ends road mode: the new pieces
    // vanish, the hand is emptied and both modes return to their resting values.
    Finish(Started(R"(hideMissionComplete="1" timeout="3600")"));
    EXPECT_EQ(RoadsOnField(), before);
    EXPECT_EQ(game().objectInHand(), nullptr);
    EXPECT_EQ(game().buildMode(), Globals::BUILD_MODE_NONE);
    EXPECT_EQ(game().gameMode(), Globals::MODE_USE);
    EXPECT_THAT(Sent(), testing::IsEmpty());
}

TEST_F(MissionReactionsTest, AMissionTimingOutPutsBackWhatIsInHand) {
    // Placing from the shop puts the bench in hand, and the assertion makes sure of it, since an
    // empty hand at the end would otherwise prove nothing.
    game().StartPlacing(Item("bench"), Globals::BUILD_MODE_SHOP);
    ASSERT_NE(game().objectInHand(), nullptr);

    game().handlerMissionTimeout(Event(Event::MISSION_TIMEOUT, Started(R"(timeout="3600")")));
    EXPECT_EQ(game().objectInHand(), nullptr);
    EXPECT_EQ(game().buildMode(), Globals::BUILD_MODE_NONE);
    EXPECT_EQ(game().gameMode(), Globals::MODE_USE);
}

TEST_F(MissionReactionsTest, TheBadgeSaysHowManyAreReadyToFinish) {
    game().UpdateMissionsBadge();
    // With no mission ready the badge still shows a figure, namely 0.
    EXPECT_TRUE(Shows("0"));
}

TEST_F(MissionReactionsTest, IsWeekStartMissionLooksForTheWeeksComicAmongTheStartMessages) {
    // Builds a mission with a single message, filed under the given moment and carrying the given
    // comic.
    const auto withMessage = [](std::string_view at, std::string_view comic) {
        const MissionPtr mission = std::make_shared<Mission>();
        auto message = std::make_shared<Message>();
        message->comix_url = std::string(comic);
        mission->messages[std::string(at)].push_back(message);
        return mission;
    };
    // The C++ string holds one backslash. The same path with a forward slash does not count, nor
    // does the right path among the finish messages.
    EXPECT_TRUE(GameController::IsWeekStartMission(*withMessage("start", "comix\\week3.png")));
    EXPECT_FALSE(GameController::IsWeekStartMission(*withMessage("start", "comix/week3.png")));
    EXPECT_FALSE(GameController::IsWeekStartMission(*withMessage("finish", "comix\\week3.png")));
}

TEST_F(MissionReactionsTest, AClosedItemSaysWhichMissionOpensIt) {
    LibraryItem item;
    item.tooltipAlter = "Soon";
    EXPECT_EQ(game().getClosedBeforeMissionCompleteText(item), "Soon");
    // The item's own text comes first. Without it the general wording is used, and as this item
    // names no mission, nothing follows the colon.
    item.tooltipAlter.reset();
    EXPECT_EQ(game().getClosedBeforeMissionCompleteText(item), VantrelTexts::TXT_TOOLTIP_MISSION + ": ");
}

} // namespace
} // namespace brumvale
