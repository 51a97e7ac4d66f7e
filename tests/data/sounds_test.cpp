#include "data/sources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <cmath>

#include <set>

namespace brumvale {
namespace {

using engine::Vec2;

constexpr int kRate = 44100;
/// Its end meets its own beginning rather than silence.
constexpr std::string_view kLoopedSound = "Audio/sounds/sfx_plane";
/// It plays under everything else all the time, so it is kept well below the rest.
constexpr std::string_view kAmbience = "Audio/music/sfx_ambience_01";
/// The loudness of a sound is that of its loudest fifth of a second.
constexpr float kLoudnessWindow = 0.2f;

float LargestStep(const std::vector<Vec2>& frames) {
    float largest = 0.0f;
    for (size_t i = 1; i < frames.size(); ++i) {
        largest = std::max(largest, engine::Length(frames[i] - frames[i - 1]));
    }
    return largest;
}

/// In dB of full scale, from the mean square of the middle of both channels.
float Loudness(const std::vector<Vec2>& frames) {
    const size_t window = size_t(kLoudnessWindow * kRate);
    std::vector<double> sums{0.0};
    for (const Vec2& frame : frames) {
        const double middle = (frame.x + frame.y) / 2.0;
        sums.push_back(sums.back() + middle * middle);
    }
    double loudest = 0.0;
    for (size_t start = 0; start < frames.size(); start += window / 4) {
        loudest =
            std::max(loudest, (sums[std::min(frames.size(), start + window)] - sums[start]) / double(window));
    }
    return float(10.0 * std::log10(std::max(loudest, 1e-12)));
}

/// Every sound that the code names: by its path or, for an effect, by its bare name.
std::set<std::string> SoundsInUse() {
    std::set<std::string> paths;
    for (const std::string& literal : Literals(ReadSources())) {
        if (literal.starts_with("sfx_")) {
            paths.insert("Audio/sounds/" + literal);
        } else if (literal.starts_with("Audio/") && !literal.ends_with('/')) {
            paths.insert(literal);
        }
    }
    return paths;
}

using SoundsTest = EngineTest;

TEST_F(SoundsTest, EachPlaysAtASensibleLevelAndWithoutAClickAtItsEnds) {
    const std::set<std::string> paths = SoundsInUse();
    ASSERT_TRUE(paths.contains("Audio/sounds/sfx_click"));
    ASSERT_TRUE(paths.contains("Audio/music/mus_game_01"));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const engine::AudioClipPtr clip = engine::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        std::vector<Vec2> output(size_t(clip->seconds() * kRate), Vec2(0.0f));
        engine::Voice(clip->file()).MixInto(output, kRate);

        float peak = 0.0f;
        for (const Vec2& frame : output) {
            peak = std::max(peak, std::abs(frame.x));
        }
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(peak, 0.6f);
        // Effects and tunes are matched to one another, so that none startles or gets lost.
        const float loudness = Loudness(output);
        if (path == kAmbience) {
            EXPECT_THAT(loudness, testing::AllOf(testing::Gt(-40.0f), testing::Lt(-30.0f)));
        } else {
            EXPECT_THAT(loudness, testing::AllOf(testing::Gt(-31.0f), testing::Lt(-19.0f)));
        }
        if (path == kLoopedSound) {
            EXPECT_LE(engine::Length(output.front() - output.back()), LargestStep(output));
        } else {
            EXPECT_LT(engine::Length(output.front()), 0.005f);
            EXPECT_LT(engine::Length(output.back()), 0.005f);
        }
    }
}

} // namespace
} // namespace brumvale
