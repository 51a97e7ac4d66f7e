/*
 * Plays effects, music and ambience through the shared AudioManager and reads the result back from
 * the audio sources below its node. Playing turns these sources into one string, in node order, so
 * a check covers which clips run and whether they are muted. Time moves only through Wait, which
 * makes long pauses cheap to check.
 */
#include "engine/audio/audio_source.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/storage/local_storage.h"
#include "support/engine_test.h"
#include "support/test_package.h"

namespace brumvale {
namespace {

class SoundTest : public EngineTest {
protected:
    static AudioManager& audio() { return AudioManager::Instance(); }

    /// The clips that are playing, a muted one in brackets.
    static std::string Playing() {
        std::string names;
        for (const engine::AudioSource* source : audio().node().GetAllBelow<engine::AudioSource>()) {
            if (source->playing()) {
                names += source->muted() ? "(" + source->clip()->name() + ")" : source->clip()->name();
            }
        }
        return names;
    }

    TestPackage package{{}, {"a", "b", "Audio/sounds/sfx_add_road"}};
};

TEST_F(SoundTest, TenEffectsPlayAtOnceAndTheirPlayersAreReused) {
    for (int round = 0; round < 2; ++round) {
        AudioManager::PlayPlaceRoad();
        AudioManager::PlayPlaceRoad();
        audio().PlaySound("missing");
        for (int i = 0; i < 10; ++i) {
            audio().PlaySound("a");
        }
        // The second road sound in the same frame is dropped and the missing clip takes no player.
        // One road sound and nine of the ten others fill the ten players; the last gives the
        // warning.
        EXPECT_EQ(Playing(), "sfx_add_roadaaaaaaaaa");
        EXPECT_EQ(log.TakeWarnings("Too many playing sounds"), 1);
        Wait(1.1f);
    }
    EXPECT_EQ(audio().node().childCount(), 10);
}

TEST_F(SoundTest, ThePlaylistRotatesWithAPauseBeforeEachTrack) {
    audio().SetPlaylist({"a", "b"});
    audio().PlayNextMusicAfterPause();
    for (const char* track : {"a", "b", "a"}) {
        // Silence at 119.5 seconds and sound at 120.5 place the start at 120. The final half
        // second lets the track end, so the next pause begins with the next round.
        Wait(119.5f);
        EXPECT_EQ(Playing(), "");
        Wait(1);
        EXPECT_EQ(Playing(), track);
        Wait(0.5f);
    }
    audio().StopAllMusic();
    // Stopping also cancels the pending pause, or a track would be playing by now.
    Wait(120.5f);
    EXPECT_EQ(Playing(), "");
}

TEST_F(SoundTest, MutingKeepsClipsPlayingAndOnlyTheSwitchesAreSaved) {
    // TRUE counts as on and 1 as off, so the music starts muted.
    LocalStorage::SetString("sound", "TRUE");
    LocalStorage::SetString("music", "1");
    audio().PlayAmbient("a");
    Wait(2.5f);
    audio().PlayMusic("b");
    EXPECT_EQ(Playing(), "a(b)");

    std::string toggles;
    audio().MusicToggle.Add([&](bool on) { toggles += on ? "+" : "-"; });
    audio().SetTemporaryMuteAll(true);
    audio().SetMusicEnabled(true);
    EXPECT_EQ(Playing(), "(a)(b)");
    audio().SetTemporaryMuteAll(false);
    EXPECT_EQ(Playing(), "ab");
    // Listeners get the audible state, not the switch: enabling music under the temporary mute
    // still reports off.
    EXPECT_EQ(toggles, "--+");
    EXPECT_EQ(LocalStorage::GetString("music"), "true");
}

} // namespace
} // namespace brumvale
