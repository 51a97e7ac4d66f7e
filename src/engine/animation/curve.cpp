/*
 * Lays out one swing as four keys: Wave(4, 2) peaks at 0.5 s and bottoms at 1.5 s.
 */
#include "engine/animation/curve.h"

namespace brumvale::engine {

Curve Wave(float amplitude, float period, float middle) {
    return {{0.0f, middle},
            {period * 0.25f, middle + amplitude, Ease::Out},
            {period * 0.75f, middle - amplitude, Ease::InOut},
            {period, middle, Ease::In}};
}

} // namespace brumvale::engine
