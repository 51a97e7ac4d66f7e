#pragma once

#include "engine/scene/task.h"

#include <cstdint>
#include <vector>

namespace brumvale::engine {

/// The scene's record of a started Task: the coroutines it is inside of, and what the innermost waits for.
class RunningTask {
public:
    explicit RunningTask(Task task);

    bool running() const { return !_stopped && !_calls.empty(); }
    void Stop() { _stopped = true; }

    /// Runs up to the next wait. What the task throws is logged and ends it.
    void Resume();
    void ResumeIfDue(bool endOfFrame);

    void Await(const Wait& wait);
    void Enter(Task::Coroutine coroutine);

private:
    Task _task;
    std::vector<Task::Coroutine> _calls;
    Wait _wait;
    std::int64_t _waitingSinceFrame = 0;
    bool _waiting = false;
    bool _stopped = false;
};

} // namespace brumvale::engine
