#pragma once

#include "engine/core/align.h"
#include "engine/core/math.h"

namespace brumvale::engine {

/// In a size: leave this direction to the content.
inline constexpr float kAuto = -1.0f;

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 total() const { return {left + right, top + bottom}; }
    /// What remains of `rect`; never less than nothing.
    Rect Inside(const Rect& rect) const {
        const Vec2 min = rect.min + Vec2(left, bottom);
        return {min, {std::max(min.x, rect.max.x - right), std::max(min.y, rect.max.y - top)}};
    }
    bool operator==(const Insets&) const = default;
};

/// The room something asks for in one direction, and the least it can make do with.
struct Extent {
    float min = 0.0f;
    float preferred = 0.0f;

    Extent operator+(const Extent& other) const { return {min + other.min, preferred + other.preferred}; }
    Extent operator+(float more) const { return {min + more, preferred + more}; }
    Extent Max(const Extent& other) const {
        return {std::max(min, other.min), std::max(preferred, other.preferred)};
    }
};

/// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
} // namespace anchor

} // namespace brumvale::engine
