#pragma once

#include "foundation/actions/action.h"

#include <deque>
#include <string>
#include <vector>

namespace brumvale {

/// Owns and runs actions, one at a time in order of arrival or all side by side. A tick completes the actions
/// that have ended, updates the running ones and then starts waiting ones.
class ActionQueue : public engine::Tracked {
public:
    explicit ActionQueue(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    bool parallelExecution() const { return _parallelExecution; }
    void setParallelExecution(bool parallel) { _parallelExecution = parallel; }
    /// Whether cancelling one action cancels them all.
    bool cancelForAllActions() const { return _cancelForAllActions; }
    void setCancelForAllActions(bool cancel) { _cancelForAllActions = cancel; }

    /// A lazy action starts only when no other is waiting.
    void addAction(const ActionPtr& action, bool lazy = false);
    /// Waiting and started actions, those that have ended but are not yet completed included.
    int actionsInQueue() const;

    /// One tick.
    void enterFrame();
    /// Cancels the started actions.
    void CancelCurrentAction();
    void CancelAllActions();

    /// A paused queue is not ticked at all.
    bool paused = false;

private:
    void OnActionFinished(const FEvent& event);
    void OnActionCanceled(const FEvent& event);
    void TryFinishActions();
    void TryUpdateActions();
    void TryStartNextActions();
    bool Remove(const ActionPtr& action);

    std::string _name;
    std::deque<ActionPtr> _newActions;
    std::deque<ActionPtr> _newLazyActions;
    std::vector<ActionPtr> _startedActions;
    std::deque<ActionPtr> _finishedActions;
    bool _parallelExecution = false;
    bool _cancelForAllActions = false;
};

} // namespace brumvale
