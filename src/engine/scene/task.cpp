/*
 * Steps coroutines that may await one another. RunningTask keeps the chain as a stack: awaiting a
 * task pushes it, Resume runs the top until something waits, and a finished one is popped so that
 * its caller goes on. A Wait is recorded in the runner, where ResumeIfDue checks it on later
 * calls.
 */
#include "engine/scene/task.h"

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/running_task.h"

namespace brumvale::engine {

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.endOfFrame = true};
}

Wait Seconds(float seconds) {
    return {.gameTime = Time().game + seconds};
}

Task::WaitAwaiter Task::promise_type::await_transform(const Wait& wait) const {
    if (wait.condition && wait.condition()) {
        return {true};
    }
    runner->Await(wait);
    return {false};
}

void Task::TaskAwaiter::await_suspend(Coroutine outer) const {
    outer.promise().runner->Enter(inner);
}

void Task::TaskAwaiter::await_resume() const {
    if (inner.promise().error) {
        std::rethrow_exception(inner.promise().error);
    }
}

bool TaskHandle::running() const {
    const auto task = _task.lock();
    return task && task->running();
}

void TaskHandle::Stop() const {
    if (const auto task = _task.lock()) {
        task->Stop();
    }
}

RunningTask::RunningTask(Task task) : _task(std::move(task)) {
    Enter(_task._coroutine);
}

void RunningTask::Enter(Task::Coroutine coroutine) {
    coroutine.promise().runner = this;
    _calls.push_back(coroutine);
}

void RunningTask::Await(const Wait& wait) {
    _wait = wait;
    _waitingSinceFrame = Time().frame;
    _waiting = true;
}

void RunningTask::Resume() {
    _waiting = false;
    while (running() && !_waiting) {
        _calls.back().resume();
        if (_calls.back().done()) {
            _calls.pop_back();
        }
    }
    // Holds only what escaped the outermost coroutine; an inner error has been rethrown into its
    // caller by TaskAwaiter.
    if (const std::exception_ptr error = std::exchange(_task._coroutine.promise().error, nullptr)) {
        Guarded([&] { std::rethrow_exception(error); });
    }
}

void RunningTask::ResumeIfDue(bool endOfFrame) {
    if (!running() || !_waiting || _wait.endOfFrame != endOfFrame) {
        return;
    }
    // Frame lengths are summed in floating point; a wait of exactly n frames must not take one more.
    constexpr double kTolerance = 1e-5;
    // An ordinary wait needs a later frame, so Seconds(0) still takes one; an end-of-frame wait
    // may end in the frame it began.
    bool due =
        (endOfFrame || Time().frame > _waitingSinceFrame) && Time().game + kTolerance >= _wait.gameTime;
    // When the condition throws, due stays true, but Resume does not step a stopped task.
    if (due && _wait.condition && !Guarded([&] { due = _wait.condition(); })) {
        Stop();
    }
    if (due) {
        Resume();
    }
}

} // namespace brumvale::engine
