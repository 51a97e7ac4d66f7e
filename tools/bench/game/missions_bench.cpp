/*
 * Times frames at the nearest and farthest zoom while missions run. The farm is built, zoomed and
 * given its missions before the loop, outside the measured time. Each iteration then pairs a frame
 * with a screen, and their medians give the ratio held to the limit.
 */
#include "bench/game/fixture_missions.h"
#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"

#include "missions/manager/mission_manager.h"

#include <benchmark/benchmark.h>

namespace brumvale::bench {
namespace {

/// The game's step at 2,500 objects with twenty missions running, against one screen of blended pixels: it
/// should stay within 1.5 screens, as without missions.
void GameFrameWithMissions(benchmark::State& state) {
    const auto zoom = static_cast<Zoom>(state.range(0));
    Game game(kObjectsCompared);
    // Positive notches zoom in; anything but kNearest zooms out.
    game.ZoomToEnd(zoom == kNearest ? kZoomNotches : -kZoomNotches);
    StartFixtureMissions();
    std::vector<double> steps;
    std::vector<double> screens;
    for (auto _ : state) {
        const auto [step, whole] = game.TimedFrame();
        steps.push_back(step);
        screens.push_back(game.Screen());
        state.SetIterationTime(whole);
    }
    const double screen = Median(screens);
    state.counters["missions_started"] =
        static_cast<double>(MissionManager::Current().missionStarted().size());
    state.counters["step_ms"] = Median(steps) * 1000.0;
    // A median step of 3 ms against a screen of 2 ms gives 1.5.
    state.counters["step_vs_screen"] = Median(steps) / screen;
    constexpr double kMostStepScreens = 1.5;
    HoldToLimits(state, {{"step_vs_screen", kMostStepScreens}});
}

} // namespace

void RegisterMissionsBenchmarks() {
    // With manual time only the frame's `whole` is reported, leaving out the screen painted for
    // comparison.
    BENCHMARK(GameFrameWithMissions)
        ->ArgName("far")
        ->Arg(kNearest)
        ->Arg(kFarthest)
        ->Iterations(kFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace brumvale::bench
