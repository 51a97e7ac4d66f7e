/*
 * RollTo starts a task that shows an eased value each frame, and JumpTo ends it and shows the
 * target at once. Both go through Show, which emits Rolled.
 */
#include "ui/hud/counters/rolling_number.h"

#include "engine/animation/curve.h"
#include "engine/scene/clock.h"

#include <cmath>

namespace brumvale {

void RollingNumber::RollTo(std::int64_t value) {
    if (!_target || !running()) {
        JumpTo(value);
        return;
    }
    // Compared with the last target, not the number in view, so repeating a target leaves its roll
    // undisturbed.
    const std::int64_t previous = *std::exchange(_target, value);
    if (value == previous) {
        return;
    }
    StopTasks();
    // Starts from the number in view: a roll to 100 cut short at 60 goes on from 60.
    StartTask(Roll(_shown, value));
    if (value > previous) {
        Raised.Emit();
    }
}

void RollingNumber::JumpTo(std::int64_t value) {
    StopTasks();
    _target = value;
    Show(value);
}

void RollingNumber::OnDisable() {
    if (_target) {
        JumpTo(*_target);
    }
}

engine::Task RollingNumber::Roll(std::int64_t from, std::int64_t to) {
    const double distance = static_cast<double>(to) - static_cast<double>(from);
    // The loop adds up the frames' own lengths: it measures time, it does not count steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float time = engine::Time().delta; time < kRollSeconds; time += engine::Time().delta) {
        Show(from + std::llround(distance * engine::Eased(engine::Ease::Out, time / kRollSeconds)));
        co_await engine::NextFrame();
    }
    Show(to);
}

void RollingNumber::Show(std::int64_t value) {
    _shown = value;
    Rolled.Emit(value);
}

} // namespace brumvale
