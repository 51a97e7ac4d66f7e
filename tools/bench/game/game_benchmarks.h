#pragma once

namespace brumvale::bench {

// Each registers the benchmarks of its file, in the order in which they are to run.
void RegisterKeptPictureBenchmarks();
void RegisterIdleWindowBenchmarks();
void RegisterMemoryBenchmarks();
void RegisterStartBenchmarks();
void RegisterTrafficBenchmarks();
void RegisterFrameBenchmarks();
void RegisterMissionsBenchmarks();
void RegisterActionsBenchmarks();
void RegisterScenesBenchmarks();

} // namespace brumvale::bench
