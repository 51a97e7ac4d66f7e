/*
 * An announcement is put on the ad plane, tapped and muted in flight, and followed frame by frame
 * until the plane has left the screen.
 */
#include "engine/audio/audio_source.h"
#include "fieldview/plane/ad_plane.h"
#include "fieldview/plane/flag_texture_generator.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "support/ui_test.h"

namespace brumvale {
namespace {

using AdPlaneTest = UiTest;

TEST_F(AdPlaneTest, FliesOneAnnouncementAtATimeAndLeavesToTheRight) {
    int taps = 0;
    ui.ShowAdPlane("Harvest fair this weekend!", {&ui, [&taps] { ++taps; }});
    // The plane is busy, so this second call is dropped and the flag keeps the first text.
    ui.ShowAdPlane("Too late", {});
    AdPlane& plane = AdPlane::Instance();
    EXPECT_EQ(Game::Facade::GetFlagTextureGenerator()->Text(), "Harvest fair this weekend!");

    Wait(7);
    ExpectTidy(plane.node(), "ad_plane");
    Tap(*plane.node().Find("Plane"));
    EXPECT_EQ(taps, 1);
    const auto& sound = *plane.node().Get<engine::AudioSource>();
    EXPECT_TRUE(sound.playing());
    AudioManager::Instance().SetSoundsEnabled(false);
    EXPECT_TRUE(sound.muted());

    // The limit on frames turns a plane that never leaves into a failure instead of an endless
    // loop.
    for (int frame = 0; plane.node().activeSelf(); ++frame) {
        ASSERT_LT(frame, 10010);
        Step();
    }
    EXPECT_GT(plane.position().x, 1500);
    EXPECT_FALSE(sound.playing());
}

} // namespace
} // namespace brumvale
