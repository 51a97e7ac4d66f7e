#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

#include <regex>
#include <set>

namespace brumvale {
namespace {

using engine::Vec2;

constexpr int kRate = 44100;

/// The music, and every effect that the sound manager's header names.
std::set<std::string> SoundsInUse() {
    std::set<std::string> paths{"Audio/music/mus_game_01", "Audio/music/mus_game_02",
                                "Audio/music/mus_newyear_01", "Audio/music/sfx_ambience_01"};
    const std::string source =
        engine::ReadFile(BRUMVALE_DATA_FOLDER "/../src/foundation/sound/audio_manager.h").value();
    const std::regex effect(R"(sfx_\w+)");
    for (std::sregex_iterator match(source.begin(), source.end(), effect), end; match != end; ++match) {
        paths.insert("Audio/sounds/" + match->str());
    }
    return paths;
}

using SoundsTest = EngineTest;

TEST_F(SoundsTest, EachPlaysAtASensibleLevelAndWithoutAClickAtItsEnds) {
    const std::set<std::string> paths = SoundsInUse();
    ASSERT_TRUE(paths.contains("Audio/sounds/sfx_click"));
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
        EXPECT_LT(engine::Length(output.front()), 0.005f);
        EXPECT_LT(engine::Length(output.back()), 0.005f);
    }
}

} // namespace
} // namespace brumvale
