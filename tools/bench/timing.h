/*
 * Times one call of a callable in seconds, on a clock that never steps back.
 */
#pragma once

#include <chrono>

namespace brumvale {

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace brumvale
