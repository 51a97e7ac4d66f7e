/*
 * Steps through a fixed table of 100 numbers with a single index, which is a generator's whole
 * state. A draw moves the index on by one and wraps at the end, so two generators with equal
 * indices give equal draws from there on.
 */
#include "content/rules/random_generator.h"

#include "engine/core/log.h"

#include <array>

namespace brumvale {
namespace {

// Saves hold a position in this table, and client and server must see the same draws: do not reorder it.
constexpr std::array<int, RandomGenerator::randomMax> kSequence{
    33, 25, 99, 84, 78, 81, 21, 93, 82, 1,  22, 0,  61, 73, 24, 49, 26, 44, 76, 79, 47, 2,  51, 38, 14,
    48, 10, 32, 16, 94, 65, 69, 42, 59, 88, 98, 66, 91, 57, 29, 20, 87, 34, 60, 31, 13, 63, 3,  56, 86,
    45, 62, 58, 23, 92, 40, 36, 67, 71, 80, 43, 52, 35, 39, 75, 18, 96, 37, 17, 5,  90, 95, 97, 77, 28,
    15, 72, 89, 54, 70, 85, 30, 8,  53, 55, 11, 4,  27, 64, 7,  74, 46, 12, 68, 9,  6,  83, 50, 19, 41};
constexpr int kLength = static_cast<int>(kSequence.size());

} // namespace

RandomGenerator& RandomGenerator::instance() {
    static RandomGenerator generator;
    return generator;
}

void RandomGenerator::KillInstance() {
    // Assigns over the same object, so references taken from instance() stay valid.
    instance() = {};
}

void RandomGenerator::setCurrentIndex(int index) {
    // A C++ remainder keeps the dividend's sign, so the added length lifts negatives: -1 becomes
    // 99, and 250 becomes 50.
    _currentIndex = (index % kLength + kLength) % kLength;
    if (_currentIndex != index) {
        engine::LogWarning("Random index {} is out of range; using {}", index, _currentIndex);
    }
}

int RandomGenerator::getRandom() {
    const int value = kSequence[_currentIndex];
    _currentIndex = (_currentIndex + 1) % kLength;
    return value;
}

} // namespace brumvale
