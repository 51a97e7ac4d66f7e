#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene.h"

namespace brumvale::engine {

/// How often the picture is drawn. The game's own frames stay at 60 a second whatever this is.
struct DrawRate : System {
    /// Pictures a second, at most; 0 or less sets no limit.
    int target = 0;
    /// After each picture, with the real seconds since the one before.
    Signal<float> Drawn;
};

} // namespace brumvale::engine
