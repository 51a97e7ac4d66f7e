#pragma once

#include "engine/core/math.h"

#include <memory>

struct SDL_Window;

namespace brumvale::engine {

/// Shows parts of a window's back buffer without a swap, where the window system offers it: the back buffer
/// then keeps its picture from one frame to the next, and a frame that changed little sends little to the
/// display.
class SubBufferCopy {
public:
    /// Null when the window system cannot copy parts of this window's back buffer.
    static std::unique_ptr<SubBufferCopy> For(SDL_Window* window);

    virtual ~SubBufferCopy() = default;

    /// Shows this part of the back buffer, in pixels from its bottom left.
    virtual void Show(const Rect& area) = 0;
};

} // namespace brumvale::engine
