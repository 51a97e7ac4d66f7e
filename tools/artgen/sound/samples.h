/*
 * Converts seconds to whole frames at one shared rate, and decibels to linear gain and back.
 */
#pragma once

#include <cmath>
#include <vector>

namespace brumvale::soundgen {

inline constexpr int kSampleRate = 44100;

/// One channel.
using Samples = std::vector<float>;

// Rounds to the nearest frame: 0.003 seconds is 132.3 frames, so 132.
inline size_t FramesIn(double seconds) {
    return size_t(std::lround(seconds * kSampleRate));
}

inline double GainOf(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

inline double DecibelsOf(double gain) {
    return 20.0 * std::log10(gain);
}

} // namespace brumvale::soundgen
