#include "bench/game/game_benchmarks.h"

namespace brumvale::bench {
namespace {

/// The game's benchmarks are registered here, in one order, rather than each by its own file as the files
/// happen to be linked: the memory benchmark's peak counts from the program's start, and so depends on what
/// ran before it.
[[maybe_unused]] const bool registered = [] {
    RegisterKeptPictureBenchmarks();
    RegisterIdleWindowBenchmarks();
    RegisterMemoryBenchmarks();
    RegisterStartBenchmarks();
    RegisterTrafficBenchmarks();
    RegisterFrameBenchmarks();
    RegisterMissionsBenchmarks();
    RegisterActionsBenchmarks();
    RegisterScenesBenchmarks();
    return true;
}();

} // namespace
} // namespace brumvale::bench
