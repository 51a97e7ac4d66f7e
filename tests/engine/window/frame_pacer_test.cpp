/*
 * Drives FramePacer with a hand-advanced clock, so no test sleeps: wait, take the frames due, then
 * add the drawing time.
 */
#include "engine/window/frame_pacer.h"

#include "engine/scene/clock.h"

#include <gtest/gtest.h>

namespace brumvale::engine {
namespace {

TEST(FramePacerTest, RunsSixtyFramesASecondHoweverLongDrawingTakes) {
    for (const double drawing : {0.001, 1.0 / 144, 1.0 / 60, 1.0 / 50, 1.0 / 15}) {
        double now = 100.0;
        FramePacer pacer(now);
        int frames = 0;
        while (now < 110.0) {
            now += pacer.SecondsToWait(now);
            const FramePacer::Due due = pacer.Take(now);
            ASSERT_GE(due.frames, 1) << "woke for nothing";
            frames += due.frames;
            now += drawing;
        }
        // Ten simulated seconds at 60 frames each make 600. With 1/15 s of drawing a single pass
        // takes about four frames, hence the slack.
        EXPECT_NEAR(frames, 600, 4) << drawing;
    }
}

TEST(FramePacerTest, AStallIsSkippedButStillCountsAsRealTime) {
    FramePacer pacer(0.0);
    const FramePacer::Due due = pacer.Take(3600.0);
    EXPECT_EQ(due.frames, FramePacer::kMaxFramesAtOnce);
    EXPECT_NEAR(due.skippedSeconds + due.frames * kFrameSeconds, 3600.0, kFrameSeconds);
    // Taking again at the same moment finds nothing due, because the stall was already accounted
    // for.
    EXPECT_EQ(pacer.Take(3600.0).frames, 0);
}

} // namespace
} // namespace brumvale::engine
