#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>

namespace brumvale::bench {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

/// A line of /proc/self/status, in MiB.
double StatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size() + 1)) * 1024.0 / kMiB;
        }
    }
    return 0.0;
}

/// Lets the peak that StatusMiB("VmHWM") reports start again from what is resident now.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

constexpr int kHourFrames = 60 * 60 * 60;
constexpr int kTenMinutesFrames = kHourFrames / 6;
/// An hour of drawing every frame would take the better part of one here.
constexpr int kDrawOneFrameIn = 30;

/// Two seconds, drawn every frame, so that a closed window's pictures are given back.
constexpr int kAfterWindowFrames = 2 * 60;

/// The resident memory on the starting farm: its peak, from the game's start, should stay within 280 MiB,
/// and it should not grow over an hour of play, nor after the friends' window with its portraits was
/// opened and closed.
void GameMemoryOverAnHour(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // The benchmarks before this one in the same run leave their own peak, and freed memory that the
        // heap keeps: the peak counts from here, with what they freed given back.
        malloc_trim(0);
        ResetPeakMemory();
        Game game(0);
        game.Settle(kTenMinutesFrames, kDrawOneFrameIn);
        state.counters["peak_mib"] = StatusMiB("VmHWM:");
        const double early = StatusMiB("VmRSS:");
        ResetPeakMemory();
        game.Play("tap FriendsButton");
        game.Play("wait 1");
        state.counters["pages_shown_alone_in_window"] = game.engine().stats().pagesShownAlone;
        game.Play("key Escape");
        game.Settle(kAfterWindowFrames);
        state.counters["pages_shown_alone_after_window"] = game.engine().stats().pagesShownAlone;
        state.counters["peak_with_window_mib"] = StatusMiB("VmHWM:");
        state.counters["rss_after_window_mib"] = StatusMiB("VmRSS:");
        ResetPeakMemory();
        game.Settle(kHourFrames - kTenMinutesFrames, kDrawOneFrameIn);
        state.counters["rss_at_10_min_mib"] = early;
        state.counters["rss_at_1_h_mib"] = StatusMiB("VmRSS:");
        state.counters["peak_after_10_min_mib"] = StatusMiB("VmHWM:");
    }
    constexpr double kMostPeakMiB = 280.0;
    HoldToLimits(state, {{"peak_mib", kMostPeakMiB}});
}

} // namespace

void RegisterMemoryBenchmarks() {
    BENCHMARK(GameMemoryOverAnHour)->Iterations(1)->Unit(benchmark::kSecond);
}

} // namespace brumvale::bench
