#pragma once

namespace brumvale::bench {

/// Gives the player's game twenty started missions, five of them with a time limit, and five more announced,
/// as the launch would have restored them. None of them is fulfilled by what the benchmarks play.
void StartFixtureMissions();

} // namespace brumvale::bench
