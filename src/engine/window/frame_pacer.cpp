/*
 * Counts the frame deadlines that real time has passed and moves the next one beyond `now`.
 */
#include "engine/window/frame_pacer.h"

#include "engine/scene/clock.h"

#include <algorithm>
#include <cmath>

namespace brumvale::engine {

double FramePacer::SecondsToWait(double now) const {
    return std::max(_nextFrame - now, 0.0);
}

FramePacer::Due FramePacer::Take(double now) {
    if (now < _nextFrame) {
        return {};
    }
    // At 10.5 frames late, 11 are due: 6 run, 5 are skipped.
    const double due = std::floor((now - _nextFrame) / kFrameSeconds) + 1.0;
    const double frames = std::min<double>(due, kMaxFramesAtOnce);
    _nextFrame += due * kFrameSeconds;
    return {static_cast<int>(frames), (due - frames) * kFrameSeconds};
}

} // namespace brumvale::engine
