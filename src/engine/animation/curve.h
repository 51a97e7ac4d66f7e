#pragma once

#include "engine/animation/easing.h"
#include "engine/core/math.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace brumvale::engine {

template <class T>
struct Keyframe {
    float time;
    T value;
    /// How the value gets here from the key before.
    Ease ease = Ease::Linear;
};

/// A value that changes with time, given by keys in order of time. It holds the first key's value before it
/// and the last one's after. Floats, vectors and colours are blended; anything else changes in steps.
///
///     const Curve pop{{0, 0.5f}, {0.2f, 1, Ease::OutBack}};
template <class T>
class Keyframes {
public:
    /// Always that value.
    Keyframes(T constant) : _keys{{0.0f, std::move(constant)}} {}
    Keyframes(std::initializer_list<Keyframe<T>> keys) : Keyframes(std::vector(keys)) {}
    /// Throws when there are none or they are out of order.
    explicit Keyframes(std::vector<Keyframe<T>> keys) : _keys(std::move(keys)) {
        if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, &Keyframe<T>::time)) {
            throw std::invalid_argument("A curve needs keys, in order of time");
        }
    }

    /// The time of the last key.
    float length() const { return _keys.back().time; }

    T Evaluate(float time) const {
        const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe<T>::time);
        if (next == _keys.begin()) {
            return next->value;
        }
        const Keyframe<T>& last = *std::prev(next);
        if (next == _keys.end()) {
            return last.value;
        }
        return Blend(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
    }

private:
    static T Blend(const T& from, [[maybe_unused]] const T& to, [[maybe_unused]] float share) {
        if constexpr (std::is_same_v<T, Color>) {
            return Lerp(from, to, share);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
            return from + (to - from) * share;
        } else {
            return from;
        }
    }

    std::vector<Keyframe<T>> _keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

/// One swing of that period, up to `middle + amplitude`, down as far below and back: for a looping clip.
Curve Wave(float amplitude, float period, float middle = 0.0f);

} // namespace brumvale::engine
