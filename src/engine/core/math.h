#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>

namespace brumvale::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180.0f;

/// An upright rectangle; y grows upward, so `min` is its bottom-left corner.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const {
        return o.min.x < max.x && o.max.x > min.x && o.min.y < max.y && o.max.y > min.y;
    }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) colour with channels in 0..1; white unless told otherwise.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {float(rgb >> 16 & 0xFF) / 255.0f, float(rgb >> 8 & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
                alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// A placement in space: any affine map of the plane, with depth scaled and shifted on its own.
struct Affine {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    float zScale = 1.0f;
    Vec3 origin{0.0f};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec3 position, float degrees, Vec3 scale);

    Vec2 ApplyToVector(Vec2 v) const {
        return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
    }
    Vec2 Apply(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    Vec3 Apply(Vec3 p) const { return {Apply(Vec2(p)), p.z * zScale + origin.z}; }
    /// The upright box around the mapped rectangle.
    Rect Apply(const Rect& rect) const;

    /// A direction that was scaled to nothing maps back to 0.
    Affine Inverse() const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Interpolation with `t` held to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float Length(Vec2 v);
float Length(Vec3 v);
/// The zero vector stays zero.
Vec2 Normalized(Vec2 v);

/// Steps toward `target` by at most `step`, never past it.
float MoveTowards(float current, float target, float step);
Vec2 MoveTowards(Vec2 current, Vec2 target, float step);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
/// `velocity` carries the state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

} // namespace brumvale::engine
