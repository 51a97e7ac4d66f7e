#pragma once

#include <cstdint>

namespace brumvale::engine {

/// The game's source of chance. Each new Scene seeds it, so a test or a playtest repeats exactly.
void SeedRandom(std::uint32_t seed);

/// Uniform in [0, 1].
float RandomValue();
/// Uniform in [min, max].
float RandomRange(float min, float max);
/// Uniform in [min, max); `min` when they are equal, and in (max, min] when `min` is the greater.
int RandomRange(int min, int max);

/// The same from a source of its own, for what draws all the time in the background, such as the passing
/// traffic: the game's other draws then come out as they would without it. SeedRandom seeds it too.
float AmbientRandomValue();
int AmbientRandomRange(int min, int max);

} // namespace brumvale::engine
