/*
 * Starts a mission on the home HUD by calling its handlers directly and checks which button the
 * small arrow ends up over. The fixture shares one HUD and one mission, and a test sets the
 * player's level before OnMissionStarted because the outcome of that call depends on it. An event
 * button that is showing changes where the arrow goes, so the order of the show, start and hide
 * calls matters.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "missions/mission/mission.h"
#include "missions/ui/mission_progress_badge.h"
#include "support/game_test.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/home_hud.h"
#include "ui/tutorial/small_help_arrow.h"

namespace brumvale {
namespace {

class HomeHudMissionsTest : public GameTest {
protected:
    HomeHudMissionsTest() {
        VantrelGlobals::ExperienceTable = {0, 1000, 2000, 3000, 4000};
        Hold("item_experience", 150);
    }

    /// The name of the button over which the small arrow is shown.
    std::string PointedAt() const {
        // Searching active nodes only makes a hidden arrow count as none, so the fallback is
        // returned instead of the name of a button it pointed at earlier.
        const auto* arrow = hud.node().GetBelow<SmallHelpArrow>(engine::Search::ActiveOnly);
        return arrow ? arrow->Target()->name() : "";
    }

    HomeHud& hud = *UserInterface::Instance().Find<HomeHud>();
    const MissionPtr mission = std::make_shared<Mission>();
};

TEST_F(HomeHudMissionsTest, AMissionBringsOutItsButtonFromLevelThreeAndTheArrowKeepsToUseMode) {
    player().level = 2;
    hud.OnMissionStarted(mission);
    EXPECT_FALSE(hud.MissionsButton->activeSelf());

    player().level = 3;
    hud.OnMissionStarted(mission);
    hud.HideGameEventButton();
    EXPECT_EQ(PointedAt(), "MissionsButton");
    hud.SetBuildSelectMode();
    EXPECT_EQ(PointedAt(), "");
    hud.SetUseMode();
    EXPECT_EQ(PointedAt(), "MissionsButton");

    hud.OnMissionProgress(mission);
    hud.OnMissionPreComplete(mission);
    Step(20);
    // Emitting the signal runs the listeners without a pointer, so this step does not depend on
    // what lies over the button.
    hud.MissionsButton->Get<engine::Button>()->Clicked.Emit();
    EXPECT_EQ(PointedAt(), "");
}

TEST_F(HomeHudMissionsTest, TheSmallArrowOverTheMissionsButtonLeavesTheProgressBadgeReadable) {
    player().level = 3;
    hud.OnMissionStarted(mission);
    hud.HideGameEventButton();
    ASSERT_EQ(PointedAt(), "MissionsButton");
    auto& badge = *hud.node().GetBelow<MissionProgressBadge>();
    badge.Show("Harvest 3 beds of corn", mission);
    // Through the arrow's bob and the badge's showing.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Read again in each pass, because both the badge and the arrow move between frames.
        const engine::Rect text = badge.node().GetBelow<engine::Label>()->widget().ScreenRect();
        // The arrow is dereferenced without a check, so it has to stay active for all 60 frames.
        for (const engine::Image* image : hud.node()
                                              .GetBelow<SmallHelpArrow>(engine::Search::ActiveOnly)
                                              ->node()
                                              .GetAllBelow<engine::Image>(engine::Search::ActiveOnly)) {
            ASSERT_FALSE(image->widget().ScreenRect().Overlaps(text)) << "frame " << frame;
        }
    }
}

TEST_F(HomeHudMissionsTest, AnEventsMissionPointsAtTheEventButtonWhileThatIsShown) {
    player().level = 3;
    // The event id has to be set before the mission starts, as the arrow's target is checked right
    // after that call.
    mission->event_id = "circus";
    hud.ShowGameEventButton("item_wheat", "1 / 3");
    hud.OnMissionStarted(mission);
    EXPECT_EQ(PointedAt(), "EventButton");
    EXPECT_FALSE(hud.MissionsButton->activeSelf());
    // Hiding the event button takes the arrow away; it does not move over to the missions button,
    // which was not brought out.
    hud.HideGameEventButton();
    EXPECT_EQ(PointedAt(), "");
}

} // namespace
} // namespace brumvale
