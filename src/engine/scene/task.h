#pragma once

#include "engine/core/handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace brumvale::engine {

/// What a suspended task is waiting for; made by NextFrame, EndOfFrame, Seconds and Until.
struct Wait {
    bool endOfFrame = false;
    double gameTime = 0.0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// After the late-frame calls: of this frame, unless those are over.
Wait EndOfFrame();
/// Game time; at least one frame.
Wait Seconds(float seconds);
/// Goes straight on when the condition already holds; else it is asked once a frame.
template <class Condition>
Wait Until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "GCC 12 destroys the captures of a lambda written inside co_await twice: name it first");
    return {.condition = std::forward<Condition>(condition)};
}

class RunningTask;

/// A coroutine that runs in steps, once given to Component::StartTask. It can `co_await` a Wait or another
/// Task. Take parameters by value, and never make one from a capturing lambda: its captures die first.
/// GCC 12 also destroys twice what a lambda or a braced aggregate inside a `co_await` expression holds, so
/// put such an argument in a variable first.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Suspends until the running task's wait is over.
    struct WaitAwaiter {
        bool ready;
        bool await_ready() const { return ready; }
        void await_suspend(Coroutine) const {}
        void await_resume() const {}
    };

    /// Runs another task to its end and passes on what it threw.
    struct TaskAwaiter {
        Coroutine inner;
        bool await_ready() const { return false; }
        void await_suspend(Coroutine outer) const;
        void await_resume() const;
    };

    struct promise_type {
        RunningTask* runner = nullptr;
        std::exception_ptr error;

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(const Wait& wait) const;
        TaskAwaiter await_transform(const Task& inner) const { return {inner._coroutine}; }
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (_coroutine) {
            _coroutine.destroy();
        }
    }

private:
    friend class RunningTask;
    explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Refers to a started task or a delayed call. An empty one, or one whose task is over, does nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : _task(std::move(task)) {}

    bool running() const;
    /// A task that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> _task;
};

} // namespace brumvale::engine
