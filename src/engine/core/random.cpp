#include "engine/core/random.h"

#include <random>

namespace brumvale::engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

} // namespace

void SeedRandom(std::uint32_t seed) {
    Generator().seed(seed);
}

float RandomValue() {
    return static_cast<float>(static_cast<double>(Generator()()) / std::mt19937::max());
}

float RandomRange(float min, float max) {
    return min + (max - min) * RandomValue();
}

int RandomRange(int min, int max) {
    if (min == max) {
        return min;
    }
    using Range = std::uniform_int_distribution<int>;
    return (min < max ? Range(min, max - 1) : Range(max + 1, min))(Generator());
}

} // namespace brumvale::engine
