/*
 * Plays a generated ramp through an AudioSource in a scene and through a bare Voice, and checks
 * how long it lasts and what is mixed. Because the ramp rises evenly, the value of a mixed frame
 * tells which position of the clip it came from. The source tests run with no device or with a
 * dummy driver chosen by an environment variable, while the voice tests mix straight into a buffer
 * and need neither.
 */
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"

#include <sndfile.hh>

#include <chrono>
#include <thread>

namespace brumvale::engine {
namespace {

constexpr int kRate = 8000;

/// Its resources hold "ramp": half a second, rising evenly from 0 to 1.
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        std::vector<float> samples(kRate / 2);
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = float(i) / float(samples.size());
        }
        // The handle is a temporary, so the file is closed and complete before the clip is loaded
        // below.
        SndfileHandle(ramp.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, kRate)
            .write(samples.data(), std::ssize(samples));
        EXPECT_TRUE(WritePrivateFile(folder.path() / "broken.ogg", "not a sound"));
        // Has to come before the clip is loaded, which looks the name up in these resources.
        scene.Install<Resources>(folder.path());
        source.SetClip(AudioClip::Load("Ramp"));
    }

    static std::vector<Vec2> Mix(Voice& voice, int frames, int rate = kRate) {
        std::vector<Vec2> output(frames, Vec2(0.0f));
        voice.MixInto(output, rate);
        return output;
    }

    TemporaryFolder folder;
    // Built from the folder, which must therefore be declared first.
    std::filesystem::path ramp = folder.path() / "ramp.wav";
    AudioSource& source = Node::Create("Sound").Add<AudioSource>();
};

TEST_F(AudioTest, MissingAndBrokenClipsAreNull) {
    EXPECT_EQ(AudioClip::Load("missing"), nullptr);
    EXPECT_EQ(AudioClip::Load("broken"), nullptr);
    EXPECT_EQ(log.TakeWarnings("Cannot read the sound"), 1);
}

TEST_F(AudioTest, WithoutADeviceAClipTakesItsTimeAtItsPitch) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "none-such");
    EXPECT_FALSE(Scene::Get<AudioOutput>().Open());

    source.SetMuted(true);
    source.Play();
    // 0.3 seconds at full pitch and 0.3 at half use up 0.45 of the clip's 0.5 seconds. The last
    // 0.15 add 0.075 and pass the end.
    Wait(0.3f);
    source.SetPitch(0.5f);
    Wait(0.3f);
    EXPECT_TRUE(source.playing());
    Wait(0.15f);
    EXPECT_FALSE(source.playing());
}

TEST_F(AudioTest, ALoopPlaysUntilItsNodeIsDeactivated) {
    source.SetLoop(true);
    source.Play();
    Wait(2.0f);
    EXPECT_TRUE(source.playing());
    source.node().SetActive(false);
    // Activating the node again does not resume the sound.
    source.node().SetActive(true);
    EXPECT_FALSE(source.playing());
}

TEST_F(AudioTest, WithADeviceTheClipEndsWhenItHasBeenMixed) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(Scene::Get<AudioOutput>().Open());
    source.SetPitch(4.0f);
    source.Play();
    // No frame is stepped, so only the device can bring it to an end.
    for (int tries = 0; tries < 2000 && source.playing(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(source.playing());
}

TEST_F(AudioTest, AVoiceIsResampledPannedAndScaled) {
    Voice voice(ramp);
    voice.volume = 0.5f;
    voice.pan = 0.5f;
    voice.pitch = 1.5f;
    // Each output frame advances 1.5 * 8000 / 16000 = 0.75 samples. Frame 4000 thus reads sample
    // 3000, the value 0.75, and frame 5400 lies beyond the last of 4000 samples. Panning to the
    // right halves the left side only.
    const auto output = Mix(voice, kRate, 2 * kRate);

    EXPECT_NEAR(output[4000].y, 0.75f * 0.5f, 1e-3f);
    EXPECT_NEAR(output[4000].x, 0.75f * 0.25f, 1e-3f);
    EXPECT_EQ(output[5400], Vec2(0.0f));
    EXPECT_TRUE(voice.ended());
}

TEST_F(AudioTest, AVoiceLoopsWithoutAGapAndStopsWithoutAJump) {
    Voice voice(ramp);
    voice.loop = true;
    // The last frame is number 5999, which is sample 1999 of the second round.
    EXPECT_NEAR(Mix(voice, 6000).back().x, 0.5f, 1e-3f);

    voice.Stop();
    // Stopping fades out within these 100 frames, from the current value down to silence.
    const auto tail = Mix(voice, 100);
    EXPECT_NEAR(tail.front().x, 0.5f, 0.01f);
    EXPECT_NEAR(tail.back().x, 0.0f, 0.01f);
    EXPECT_TRUE(voice.ended());
}

} // namespace
} // namespace brumvale::engine
