/*
 * Both Enqueue overloads end in one queue shared by all threads, and OnFrame drains it under the
 * same lock.
 */
#include "foundation/core/main_thread_dispatcher.h"

#include <mutex>
#include <queue>

namespace brumvale {
namespace {

// Recursive, because work that is being run may queue more.
std::recursive_mutex queueLock;
std::queue<engine::Task> ExecutionQueue;

// Taken by value, so the coroutine keeps the action after Enqueue has returned.
engine::Task CallOnce(engine::Callback action) {
    action();
    co_return;
}

} // namespace

void MainThreadDispatcher::Enqueue(engine::Task task) {
    const std::scoped_lock lock(queueLock);
    ExecutionQueue.push(std::move(task));
}

void MainThreadDispatcher::Enqueue(engine::Callback action) {
    Enqueue(CallOnce(std::move(action)));
}

void MainThreadDispatcher::Clear() {
    StopTasks();
    const std::scoped_lock lock(queueLock);
    ExecutionQueue = {};
}

void MainThreadDispatcher::OnFrame() {
    const std::scoped_lock lock(queueLock);
    // Work queued by a task that is being started here is started in this same frame.
    while (!ExecutionQueue.empty()) {
        engine::Task task = std::move(ExecutionQueue.front());
        // Removed before it starts, because the task may itself call Clear and empty the queue.
        ExecutionQueue.pop();
        StartTask(std::move(task));
    }
}

} // namespace brumvale
