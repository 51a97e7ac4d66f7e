/*
 * Draws numbers from two separate Mersenne Twister generators, each built on first use with a
 * fixed seed. The public functions choose the generator, while ValueOf and RangeOf do the
 * arithmetic for both. SeedRandom restarts the two together.
 */
#include "engine/core/random.h"

#include <random>

namespace brumvale::engine {
namespace {

/// Keeps the background's draws apart from the game's, from the same seed.
constexpr std::uint32_t kAmbientSeedOffset = 0x9e3779b9;

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

std::mt19937& AmbientGenerator() {
    static std::mt19937 generator(std::mt19937::default_seed + kAmbientSeedOffset);
    return generator;
}

float ValueOf(std::mt19937& generator) {
    // Divides as double, since a float cannot hold every 32-bit draw.
    return static_cast<float>(static_cast<double>(generator()) / std::mt19937::max());
}

int RangeOf(std::mt19937& generator, int min, int max) {
    // Equal ends consume no draw, and would give the distribution a reversed range. With 5 and 2,
    // the line below draws from 3 to 5.
    if (min == max) {
        return min;
    }
    using Range = std::uniform_int_distribution<int>;
    return (min < max ? Range(min, max - 1) : Range(max + 1, min))(generator);
}

} // namespace

void SeedRandom(std::uint32_t seed) {
    Generator().seed(seed);
    AmbientGenerator().seed(seed + kAmbientSeedOffset);
}

float RandomValue() {
    return ValueOf(Generator());
}

float RandomRange(float min, float max) {
    return min + (max - min) * RandomValue();
}

int RandomRange(int min, int max) {
    return RangeOf(Generator(), min, max);
}

float AmbientRandomValue() {
    return ValueOf(AmbientGenerator());
}

int AmbientRandomRange(int min, int max) {
    return RangeOf(AmbientGenerator(), min, max);
}

} // namespace brumvale::engine
