/*
 * Checks how the tutorial manager picks the step to help with and how it passes on events of
 * vehicles and windows. Steps that count their calls stand in for real requirements, so a test
 * sees which one was asked and how often. The relays link the game's own events to those of the
 * tutorial: listeners sit on the tutorial's side and last until the current events are aborted,
 * while the link to the transport has to be made anew when a session begins.
 */
#include "missions/tutorial/tutorial_manager.h"

#include "missions/help/tutorial_arrow.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "support/game_vehicles_test.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

/// A step of a tutorial mission that counts the times it was asked to show its help.
struct CountedStep : MissionRequirement {
    bool done = false;
    int helps = 0;
    bool isFulfilled() const override { return done; }
    bool canShowHelp() const override { return true; }
    // Counts and shows no arrow itself, so an arrow seen in a test was put up by that test.
    void showHelp() override { ++helps; }
};

// The manager and the arrow are shared by the whole program, while the two steps are new for each
// test.
class TutorialManagerTest : public VehiclesGameTest {
protected:
    TutorialManagerTest() { tutorial.Initialize(); }

    /// A tutorial mission of two steps.
    MissionPtr Mission(bool hideIcon) {
        // The type needs its namespace here, because inside the class the plain name means this
        // method.
        auto made = std::make_shared<brumvale::Mission>();
        made->id = "t001";
        made->tutorial = true;
        made->hideIcon = hideIcon;
        // The same two steps serve each mission made in a test, so marks and counts from the case
        // before are cleared.
        for (const auto& step : {first, second}) {
            step->done = false;
            step->helps = 0;
            // A plain pointer back to the mission: the caller has to hold the returned mission for
            // as long as the steps are used.
            step->mission = made.get();
            made->finishRequirements.push_back(step);
        }
        return made;
    }

    tutorial::TutorialManager& tutorial = tutorial::TutorialManager::Instance();
    TutorialArrow& arrow = VantrelGUI::instance().tutorialArrow();
    std::shared_ptr<CountedStep> first = std::make_shared<CountedStep>();
    std::shared_ptr<CountedStep> second = std::make_shared<CountedStep>();
};

TEST_F(TutorialManagerTest, AsksTheFirstStepThatIsOpenOrThatShowsItsIcon) {
    struct Case {
        const char* what;
        bool hideIcon;
        bool firstDone;
        bool secondDone;
        int firstHelps;
        int secondHelps;
        bool shown;
    };
    // A step is passed over when it is done and the mission hides its icon. In the second case
    // both steps are done but icons show, so the first is asked; in the third the first is done
    // and hidden, so the second is.
    const Case cases[] = {
        {"the first step, which is open", true, false, false, 1, 0, true},
        {"the first step, done but with its icon shown", false, true, true, 1, 0, true},
        {"the second, past a hidden done step", true, true, false, 0, 1, true},
        {"none: every step is done and hidden", true, true, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MissionPtr mission = Mission(c.hideIcon);
        first->done = c.firstDone;
        second->done = c.secondDone;
        // An arrow left by an earlier step, which has to go even in the last case, where no step
        // takes its place.
        arrow.ShowOnFieldObject(nullptr, Find("house_1"), true);
        EXPECT_EQ(tutorial.ShowNextTutorialArrow(mission), c.shown);
        EXPECT_EQ(first->helps, c.firstHelps);
        EXPECT_EQ(second->helps, c.secondHelps);
        EXPECT_FALSE(arrow.Visible()) << "the step before is taken away";
    }
}

TEST_F(TutorialManagerTest, ShowsNoStepWhileTheMissionsMessagesAreOpenOrForAMissionOutsideTheTutorial) {
    const MissionPtr mission = Mission(false);
    mission->messagesQueueLength = 1;
    EXPECT_FALSE(tutorial.ShowNextTutorialArrow(mission));
    // Each obstacle is lifted before the next is set, so each refusal has a single cause.
    mission->messagesQueueLength = 0;
    mission->tutorial = false;
    EXPECT_FALSE(tutorial.ShowNextTutorialArrow(mission));
    EXPECT_EQ(first->helps, 0);
    mission->tutorial = true;
    EXPECT_TRUE(tutorial.ShowNextTutorialArrow(mission));
    EXPECT_EQ(first->helps, 1);
}

TEST_F(TutorialManagerTest, ASuspendedStepIsShownAgainOrEndsWhenItIsDone) {
    const MissionPtr mission = Mission(false);
    arrow.ShowOnFieldObject(first.get(), Find("house_1"), true);
    // Suspended by hand, as the gate does when the player taps the right target. An open step is
    // then asked for its help again, a finished one loses its arrow.
    arrow.SetSuspended(true);
    tutorial.UpdateSuspendedArrow();
    EXPECT_EQ(first->helps, 1);
    first->done = true;
    tutorial.UpdateSuspendedArrow();
    EXPECT_FALSE(arrow.Visible());

    arrow.ShowOnFieldObject(second.get(), Find("house_1"), true);
    tutorial.ContinueTutorial();
    EXPECT_TRUE(arrow.Visible()) << "with no tutorial mission started, the arrow stays as it is";
}

TEST_F(TutorialManagerTest, RelaysEachVehicleStepOnceAndStillAfterTheTransportForgotItsListeners) {
    const VehicleVOPtr van = Own("1001", "farm_van|0|0");
    int heard = 0;
    const auto listen = [&] {
        tutorial.OnVehicleStateChange.Event.Add([&heard](const VehicleVOPtr&) { ++heard; });
    };
    // The fixture has already called Initialize. Had the second call linked the relay twice, the
    // one change of state would be heard as 2.
    tutorial.Initialize();
    listen();
    van->setState(VehicleVO::STATE_WAITING_FOR_FUELING);
    EXPECT_EQ(heard, 1);

    // A session ends and the next one begins, as at a reload.
    transport::TransportManager::Instance().Kill();
    tutorial.OnGameInitialized();
    // Called twice for the same reason: the count goes from 1 to 2, not to 3. The listener was
    // added once and survived, as it belongs to the tutorial and not to the transport.
    tutorial.OnGameInitialized();
    van->setState(VehicleVO::STATE_WAITING_FOR_LOADING);
    EXPECT_EQ(heard, 2);

    tutorial.AbortCurrentTutorialEvents();
    van->setState(VehicleVO::STATE_LOADING);
    EXPECT_EQ(heard, 2);
}

TEST_F(TutorialManagerTest, RelaysTheWindowsAsTheyShowAndHide) {
    std::vector<std::string> heard;
    const auto note = [&heard](std::string what) {
        // The label is copied into the listener, since the parameter is gone when the event fires.
        // A null window changes the text and so fails the comparison below.
        return [&heard, what](IWindow* window) { heard.push_back(what + (window ? "" : " of nothing")); };
    };
    tutorial.OnWindowShowStart.Event.Add(note("show start"));
    tutorial.OnWindowShowFinish.Event.Add(note("show finish"));
    tutorial.OnWindowHideStart.Event.Add(note("hide start"));
    tutorial.OnWindowHideFinish.Event.Add(note("hide finish"));
    VantrelGUI::instance().openMessageWindow("", "Hello", "trucker");
    Settle();
    windows.CloseAllWindows();
    Settle();
    EXPECT_THAT(heard, testing::ElementsAre("show start", "show finish", "hide start", "hide finish"));
}

} // namespace
} // namespace brumvale
