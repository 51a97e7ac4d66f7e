/*
 * Checks that a notice is printed even on a console limited to errors, while a listener hears the
 * warning and the notice alike, both at warning level.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>

namespace brumvale::engine {
namespace {

TEST(LogTest, ANoticeReachesAConsoleThatShowsErrorsOnly) {
    std::vector<std::pair<LogLevel, std::string>> heard;
    const LogListener listener(
        [&](LogLevel level, std::string_view line) { heard.emplace_back(level, line); });
    SetConsoleLogLevel(LogLevel::Error);
    testing::internal::CaptureStderr();
    LogWarning("Cannot open a link");
    LogNotice("Playing without sound: no card");
    const std::string console = testing::internal::GetCapturedStderr();
    // The level outlives this test, so it is set again for those that follow in the same process.
    SetConsoleLogLevel(LogLevel::Warning);

    EXPECT_EQ(console, "warning: Playing without sound: no card\n");
    EXPECT_THAT(heard,
                testing::ElementsAre(testing::Pair(LogLevel::Warning, "Cannot open a link"),
                                     testing::Pair(LogLevel::Warning, "Playing without sound: no card")));
}

} // namespace
} // namespace brumvale::engine
