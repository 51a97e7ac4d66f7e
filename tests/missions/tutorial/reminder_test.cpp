/*
 * Plays quiet time in front of a van that waits for fuel and checks when a Reminder points the
 * arrow at it. The wait is measured against TIME_REMIND, and an open window or a call of reset()
 * starts it again. A static switch turns reminders on for the whole program.
 */
#include "missions/tutorial/reminder.h"

#include "content/catalogue/car_data.h"
#include "engine/scene/clock.h"
#include "missions/help/tutorial_arrow.h"
#include "support/game_vehicles_test.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

/// A van that waits at its garage to be fuelled, which is what an idle player is reminded of.
class ReminderTest : public VehiclesGameTest {
protected:
    ReminderTest() {
        Hold(VantrelGlobals::RESOURCE_OIL, 30);
        EXPECT_TRUE(Transport().sendVehicle(van, van->libraryItem()->carData->availableTrips.at(0), false));
    }
    // The switch outlives the test, so it is turned off here; the silent test relies on finding it
    // off.
    ~ReminderTest() override { Reminder::REMINDER_ENABLED = false; }

    /// Plays that many seconds of game time frame by frame.
    void Play(int seconds) {
        // Rounding matters: a quotient of 299.99 gives 300 frames, where a bare cast would give
        // 299.
        const int frames = static_cast<int>(std::lround(seconds / engine::kFrameSeconds));
        for (int frame = 0; frame < frames; ++frame) {
            Step();
        }
    }

    TutorialArrow& arrow = VantrelGUI::instance().tutorialArrow();
    const VehicleVOPtr van = Own("1001", "farm_van|0|0");
};

TEST_F(ReminderTest, StaysSilentWhileSwitchedOff) {
    Reminder reminder;
    Play(Reminder::TIME_REMIND + 40);
    EXPECT_FALSE(arrow.Visible());
}

TEST_F(ReminderTest, PointsAtAWaitingVehicleAfterAQuietSpellThatAWindowStartsAgain) {
    Reminder::REMINDER_ENABLED = true;
    Reminder reminder;
    Play(Reminder::TIME_REMIND - 10);
    VantrelGUI::instance().openMessageWindow("", "Hello", "trucker");
    Play(5);
    windows.CloseAllWindows();
    // Had the window not restarted the count, the quiet time would have passed TIME_REMIND during
    // this stretch.
    Play(Reminder::TIME_REMIND - 5);
    EXPECT_FALSE(arrow.Visible()) << "the open window started the count again";

    int waited = 0;
    while (!arrow.Visible() && waited < 40) {
        Play(1);
        ++waited;
    }
    EXPECT_TRUE(arrow.Visible());
    EXPECT_EQ(arrow.TargetAs<VehicleVO>(), van);
    EXPECT_FALSE(arrow.Obligatory());

    arrow.Kill();
    Play(Reminder::TIME_REMIND - 20);
    // Without the reset, the 30 seconds that follow would end 10 past TIME_REMIND.
    reminder.reset();
    Play(30);
    EXPECT_FALSE(arrow.Visible()) << "the player acted";
}

} // namespace
} // namespace brumvale
