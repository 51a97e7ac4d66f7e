/*
 * Checks the debug tools inside a running game: the frame rate meter with its limiter, and the
 * action that closes windows while they animate. The first test feeds the meter made-up draw
 * times, one for each fixed step.
 */
#include "app/debug/debug_actions.h"
#include "app/debug/frame_rate.h"
#include "engine/window/draw_rate.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"
#include "ui/window/window_base.h"

namespace brumvale {
namespace {

using DebugTest = WithWindows<GameTest>;

TEST_F(DebugTest, TheMeterShowsWholeRatesOnceItHasEnoughFrames) {
    auto& drawn = kit::Text().Get<engine::Label>();
    auto& fixed = kit::Text().Get<engine::Label>();
    drawn.node().Add<FpsMeter>(drawn, fixed);
    drawn.node().Add<FrameRateManager>().FrameRate = 30;
    auto& rate = engine::Scene::Get<engine::DrawRate>();
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(drawn.text(), "");
        // A frame of 0.7 / 30 seconds means 30 / 0.7 = 42.86 frames a second, which the meter cuts
        // to 42 instead of rounding to 43.
        rate.Drawn.Emit(0.7f / 30);
        Step();
    }
    EXPECT_EQ(drawn.text(), "42");
    EXPECT_THAT(fixed.text(), testing::AnyOf("49", "50"));
    EXPECT_EQ(rate.target, 0);
    // The limit of 30 is not applied at once: the target is still 0 after thirty steps and set
    // after 35 more.
    Step(35);
    EXPECT_EQ(rate.target, 30);
}

TEST_F(DebugTest, AWindowSurvivesBeingClosedAndOpenedWhileItAnimates) {
    windows.CloseAllWindows();
    engine::Node::Create("Debug").Add<DebugActions>().TestCloseAllWindows();
    Settle();
    EXPECT_TRUE(windows.IsWindowOnTopAndActive(*Top().Get<WindowBase>()));
}

} // namespace
} // namespace brumvale
