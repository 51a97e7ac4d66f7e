#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"

#include <benchmark/benchmark.h>

namespace brumvale::bench {
namespace {

/// A returning player's start, up to the farm on the screen and taking input, which should be about 2
/// seconds, and on until the camera's glide in has ended: in real time, with each frame played and drawn, and
/// in the game's time, which counts the waits and animations of the start.
void GameReturningStart(benchmark::State& state) {
    Game game(0);
    StartTimes sum;
    for ([[maybe_unused]] auto round : state) {
        const StartTimes times = game.Restart();
        sum.wallToFarm += times.wallToFarm;
        sum.gameToFarm += times.gameToFarm;
        sum.wallToRest += times.wallToRest;
        sum.gameToRest += times.gameToRest;
        state.SetIterationTime(times.wallToFarm);
    }
    const auto average = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["farm_wall_s"] = average(sum.wallToFarm);
    state.counters["farm_game_s"] = average(sum.gameToFarm);
    state.counters["at_rest_wall_s"] = average(sum.wallToRest);
    state.counters["at_rest_game_s"] = average(sum.gameToRest);
}

} // namespace

void RegisterStartBenchmarks() {
    BENCHMARK(GameReturningStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
}

} // namespace brumvale::bench
