#pragma once

#include "engine/core/math.h"
#include "engine/input/pointer.h"

#include <cmath>
#include <vector>

namespace brumvale {

/// Screen points along the way that the pointer went in this frame, up to where it is now. They lie closer
/// together than any bed is small, so that a quick sweep of the mouse skips none.
inline std::vector<engine::Vec2> PointsPassed(const engine::PointerEvent& event) {
    constexpr float kStepPixels = 8.0f;
    const int steps = std::max(1, static_cast<int>(std::ceil(engine::Length(event.delta) / kStepPixels)));
    std::vector<engine::Vec2> points;
    for (int left = steps - 1; left >= 0; --left) {
        points.push_back(event.position -
                         event.delta * (static_cast<float>(left) / static_cast<float>(steps)));
    }
    return points;
}

} // namespace brumvale
