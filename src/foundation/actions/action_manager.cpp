/*
 * Queues are kept in one list and found by a linear search on their names. Starting an action or
 * asking for a queue makes a missing one, while pausing, testing and cancelling leave it missing.
 * Each queue sits behind its own pointer and none is removed here, so a reference to one stays
 * good when the list grows.
 */
#include "foundation/actions/action_manager.h"

#include "engine/core/log.h"

namespace brumvale {

void ActionManager::startAction(const ActionPtr& action, std::string_view queueName, bool lazy) {
    // A null action makes addAction throw, so the hook is reached only with a real one.
    getQueueByName(queueName).addAction(action, lazy);
    action->onActionInit();
}

ActionQueue& ActionManager::getQueueByName(std::string_view queueName) {
    ActionQueue* queue = Find(queueName);
    return queue ? *queue : *_queues.emplace_back(std::make_unique<ActionQueue>(std::string(queueName)));
}

void ActionManager::setPauseQueue(std::string_view queueName, bool paused) {
    if (ActionQueue* queue = Find(queueName)) {
        queue->paused = paused;
    }
}

bool ActionManager::isPausedQueue(std::string_view queueName) const {
    const ActionQueue* queue = Find(queueName);
    return queue && queue->paused;
}

void ActionManager::cancelCurrActionInQueue(std::string_view queueName) {
    if (ActionQueue* queue = Find(queueName)) {
        queue->CancelCurrentAction();
    }
}

void ActionManager::CancelAllActions() {
    // By index: a listener may make a queue.
    for (std::size_t i = 0; i < _queues.size(); ++i) {
        _queues[i]->CancelAllActions();
    }
}

void ActionManager::RuntimeUpdate() {
    // The count is taken before the walk, so a queue made by a hook gets its first tick at the
    // next step.
    for (std::size_t i = 0, count = _queues.size(); i < count; ++i) {
        if (!_queues[i]->paused) {
            _queues[i]->enterFrame();
        }
    }
}

ActionQueue* ActionManager::Find(std::string_view queueName) const {
    const auto found = std::ranges::find(_queues, queueName, &ActionQueue::name);
    return found == _queues.end() ? nullptr : found->get();
}

} // namespace brumvale
