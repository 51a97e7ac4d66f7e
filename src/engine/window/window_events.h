#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace brumvale::engine {

/// Passes one event of the desktop on to the current scene. `windowSize` is in the desktop's units, which on
/// a dense monitor are larger than the screen's pixels.
void DeliverEvent(const SDL_Event& event, Vec2 windowSize);

} // namespace brumvale::engine
