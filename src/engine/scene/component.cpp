/*
 * Carries a component through its life: Refresh compares the node's activity and the component's
 * own flags with what has been told so far, and calls the hooks that close the gap. Enabling,
 * destroying and finishing set a flag and then go through it. Tasks and delayed calls are launched
 * through the scene and recorded in separate lists, since deactivation stops the first but not the
 * second.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/running_task.h"
#include "engine/scene/scene.h"
#include "engine/scene/sorting_target.h"

namespace brumvale::engine {
namespace {

Task DelayedCall(float seconds, Callback callback) {
    co_await Seconds(seconds);
    callback();
}

/// The task is recorded before its first step, which may already deactivate or destroy its owner.
TaskHandle Launch(const std::shared_ptr<RunningTask>& task, std::vector<TaskHandle>& record) {
    // Finished tasks are dropped here, so the record does not grow with each launch.
    std::erase_if(record, [](const TaskHandle& each) { return !each.running(); });
    record.emplace_back(task);
    task->Resume();
    return TaskHandle(task);
}

void StopAll(std::vector<TaskHandle>& record) {
    for (const TaskHandle& task : record) {
        task.Stop();
    }
    record.clear();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    if (!std::exchange(_destroyed, true)) {
        Scene::Current()._doomedComponents.emplace_back(this);
        CancelDelayedCalls();
        Refresh();
    }
}

TaskHandle Component::StartTask(Task task) {
    if (_destroyed || !_node->activeInHierarchy()) {
        LogWarning("A task was not started because \"{}\" is inactive", _node->name());
        return {};
    }
    return Launch(Scene::Current().Schedule(std::move(task)), _tasks);
}

void Component::StopTasks() {
    StopAll(_tasks);
}

TaskHandle Component::CallAfter(float seconds, Callback callback) {
    if (_destroyed) {
        return {};
    }
    return Launch(Scene::Current().Schedule(DelayedCall(seconds, std::move(callback))), _delayedCalls);
}

void Component::CancelDelayedCalls() {
    StopAll(_delayedCalls);
}

void Component::SortingTargetsChanged() {
    if (_node && _numbers) {
        _node->MarkWalkChanged();
    }
}

void Component::UpdateSortingOrder(int& counter) const {
    std::vector<SortingPlace> places;
    std::int32_t spare = 0;
    SortingTargets targets(places, spare);
    ListSortingTargets(targets);
    for (const SortingPlace& place : places) {
        *place.number = counter;
        *place.mirror = counter;
        // A counter of 10 and three places give 10, 9 and 8, and leave 7 for whatever is numbered
        // next.
        --counter;
    }
}

void Component::Expire() {
    if (LifeToken()->object) {
        Tracked::Expire();
        Call(&Component::OnExpired);
    }
}

void Component::Call(Hook hook) {
    Guarded([&] { (this->*hook)(); });
}

void Component::Refresh() {
    // Asked anew after each hook, which may itself switch the node or this component.
    const auto alive = [this] { return _node && _node->activeInHierarchy() && !_destroyed; };
    if (alive() && !std::exchange(_created, true)) {
        Call(&Component::OnCreate);
    }
    if (!alive()) {
        StopTasks();
    }
    // Read after OnCreate, so a component that disables itself there is not enabled first.
    const bool shouldRun = alive() && _enabled;
    if (shouldRun == _running) {
        return;
    }
    // Set before the hook, so that a Refresh from inside it finds nothing left to do unless
    // something has changed again.
    _running = shouldRun;
    if (shouldRun) {
        Scene::Current().Enlist(*this);
        Call(&Component::OnEnable);
    } else {
        Scene::Current().Delist(*this);
        Call(&Component::OnDisable);
    }
}

// May run again for the same component: `_finished` lets OnDestroy through once, and `_created`
// withholds it where OnCreate never ran. With `_destroyed` set, Refresh first sends OnDisable to a
// component that was running.
void Component::Finish() {
    _destroyed = true;
    CancelDelayedCalls();
    Refresh();
    if (!std::exchange(_finished, true) && _created) {
        Call(&Component::OnDestroy);
    }
}

} // namespace brumvale::engine
