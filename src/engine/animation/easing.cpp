/*
 * Bends the linear progress between two keys into eased progress, mostly with glm's easing
 * functions.
 */
#include "engine/animation/easing.h"

#include "engine/core/math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace brumvale::engine {

float Eased(Ease ease, float t) {
    // Settles the ends here, so each easing meets its keys exactly, and Step, 0 in between, jumps
    // to 1 at t = 1.
    if (t <= 0.0f || t >= 1.0f) {
        return Clamp01(t);
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Step:
        return 0.0f;
    case Ease::In:
        return glm::quadraticEaseIn(t);
    case Ease::Out:
        return glm::quadraticEaseOut(t);
    case Ease::InOut:
        return glm::sineEaseInOut(t);
    case Ease::InBack:
        return glm::backEaseIn(t);
    case Ease::OutBack:
        return glm::backEaseOut(t);
    case Ease::OutBounce:
        return glm::bounceEaseOut(t);
    case Ease::OutElastic:
        return glm::elasticEaseOut(t);
    }
    return t;
}

} // namespace brumvale::engine
