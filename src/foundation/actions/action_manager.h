#pragma once

#include "foundation/actions/action_queue.h"
#include "foundation/core/session_component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace brumvale {

/// Holds the session's named action queues and ticks them at each fixed step, in the order they were made.
class ActionManager : public SessionComponent<ActionManager> {
public:
    static constexpr const char* DEFAULT_QUEUE_NAME = "default";

    /// Queues the action and runs its onActionInit; it starts at a later tick.
    void startAction(const ActionPtr& action, std::string_view queueName = DEFAULT_QUEUE_NAME,
                     bool lazy = false);
    /// Makes a serial queue when there is none of that name.
    ActionQueue& getQueueByName(std::string_view queueName);

    // These three make no queue.
    void setPauseQueue(std::string_view queueName, bool paused);
    bool isPausedQueue(std::string_view queueName) const;
    void cancelCurrActionInQueue(std::string_view queueName);

    void CancelAllActions();

    /// Ticks every queue that is not paused.
    void RuntimeUpdate();
    void OnFixedStep() override { RuntimeUpdate(); }

private:
    ActionQueue* Find(std::string_view queueName) const;

    std::vector<std::unique_ptr<ActionQueue>> _queues;
};

} // namespace brumvale
