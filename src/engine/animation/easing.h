#pragma once

#include <cstdint>

namespace brumvale::engine {

/// How a value travels from one key to the next.
enum class Ease : std::uint8_t {
    Linear,
    /// Holds, then jumps at the key.
    Step,
    /// Starts slowly.
    In,
    /// Ends slowly.
    Out,
    InOut,
    /// Backs up a little before it starts.
    InBack,
    /// Overshoots a little and comes back.
    OutBack,
    OutBounce,
    OutElastic,
};

/// How far along the value is at `t` in 0..1; some easings leave that range on the way.
float Eased(Ease ease, float t);

} // namespace brumvale::engine
