/*
 * Does the arithmetic behind the rectangles, placements, interpolation and smoothing. The float
 * and vector overloads share one template for each operation, so edge cases come out alike for
 * every type. Reciprocal answers 0 for 0, which lets Affine::Inverse and Normalized return zeros
 * for degenerate input instead of infinities.
 */
#include "engine/core/math.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace brumvale::engine {
namespace {

float Reciprocal(float value) {
    return value != 0.0f ? 1.0f / value : 0.0f;
}

// Evaluates the exact solution of the spring's equation, so with a steady target two short steps
// land where one long step would, apart from rounding. From 0 at rest towards 1, with a smooth
// time and a step of 1, the frequency is 2, the drift is -2 and the new offset is -3 * exp(-2),
// which gives about 0.594.
template <class Value>
Value Damp(Value current, Value target, Value& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestSmoothTime = 0.0001f;
    const float frequency = 2.0f / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-frequency * deltaTime);
    const Value offset = current - target;
    const Value drift = (velocity + frequency * offset) * deltaTime;
    const Value nextOffset = (offset + drift) * decay;
    // A negative product means that the step went past the target. It lands there instead, and the
    // velocity is dropped so that the next call does not carry it on.
    if (glm::dot(offset, nextOffset) < 0.0f) {
        velocity = Value(0.0f);
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return target + nextOffset;
}

template <class Value>
Value Approach(Value current, Value target, float step) {
    const float distance = glm::distance(current, target);
    // The second test matters for a negative step, which moves away from the target: at distance 0
    // there is no direction to divide out.
    if (distance <= step || distance == 0.0f) {
        return target;
    }
    return current + (target - current) / distance * step;
}

template <class Value>
Value Mix(Value from, Value to, float t) {
    // From 1 upward `to` is returned as it is, since the sum could miss it by a rounding error.
    return t >= 1.0f ? to : from + (to - from) * Clamp01(t);
}

} // namespace

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that do not meet give a maximum below the minimum, which empty() reports: 0..1
    // and 2..3 give 2..1.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

Affine Affine::From(Vec3 position, float degrees, Vec3 scale) {
    if (degrees == 0.0f) {
        return {{scale.x, 0.0f}, {0.0f, scale.y}, scale.z, position};
    }
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, scale.z, position};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 half = rect.size() * 0.5f;
    // The absolute half axes add up to the farthest corner, so the four corners need no mapping. A
    // 2 by 2 square turned by 45 degrees reaches about 1.41 each way.
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    const Vec2 center = Apply(rect.center());
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float factor = Reciprocal(xAxis.x * yAxis.y - yAxis.x * xAxis.y);
    Affine inverse{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor, Reciprocal(zScale)};
    // Must come last: Apply has to see a zero origin here, so that it only undoes the turn and
    // scale of the old one.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), zScale * inner.zScale,
            Apply(inner.origin)};
}

float Lerp(float from, float to, float t) {
    return Mix(from, to, t);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return Mix(from, to, t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return Mix(from, to, t);
}

Color Lerp(Color from, Color to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 7 lies at 0.3.
    return from != to ? Clamp01((value - from) / (to - from)) : 0.0f;
}

float Length(Vec2 v) {
    return glm::length(v);
}

float Length(Vec3 v) {
    return glm::length(v);
}

Vec2 Normalized(Vec2 v) {
    return v * Reciprocal(glm::length(v));
}

float MoveTowards(float current, float target, float step) {
    return Approach(current, target, step);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float step) {
    return Approach(current, target, step);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

} // namespace brumvale::engine
