#pragma once

#include <chrono>
#include <string_view>

namespace brumvale {

/// Measures the machine's own time, which unlike the scene's clock also passes within a frame.
class Stopwatch {
public:
    void Restart() { _start = std::chrono::steady_clock::now(); }
    float seconds() const;

    /// Writes the line with which a timed step of the start-up ends.
    void Log(std::string_view label, bool ok = true) const;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace brumvale
