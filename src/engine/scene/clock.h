#pragma once

#include <cstdint>

namespace brumvale::engine {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;
inline constexpr float kFixedStepSeconds = 0.02f;

/// The scene's time. It only moves when the scene is stepped, so whoever steps it owns it.
struct Clock {
    /// Length of this frame; of the fixed step, inside one.
    float delta = kFrameSeconds;
    /// Seconds of game time: the sum of all frames, in which a stall counts only briefly.
    double game = 0.0;
    /// Seconds that have really passed since the start, stalls and skips included.
    double real = 0.0;
    /// The device's unix time at the start.
    double unixAtStart = 0.0;
    std::int64_t frame = 0;

    double unixNow() const { return unixAtStart + real; }
};

/// The current scene's clock; one that stands at zero when there is no scene.
const Clock& Time();

} // namespace brumvale::engine
