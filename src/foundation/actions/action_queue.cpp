/*
 * Moves each action from a waiting list to the started list and, once it has raised its finished
 * or canceled event, through _finishedActions to completion. The event only records the action;
 * its removal and closing hook wait for the finishing step of a tick. Until then it still holds
 * its place, so it keeps a serial queue occupied.
 */
#include "foundation/actions/action_queue.h"

#include "engine/core/log.h"
#include "foundation/util/collections_utils.h"

namespace brumvale {
namespace {

/// Takes a copy, because listeners may add to the list.
template <class Actions>
void CancelEach(const Actions actions) {
    for (const ActionPtr& action : actions) {
        action->cancelAction();
    }
}

} // namespace

void ActionQueue::addAction(const ActionPtr& action, bool lazy) {
    if (!action) {
        throw std::invalid_argument("A null action was added to the queue " + _name);
    }
    action->startedFromManager = true;
    action->queue = this;
    (lazy ? _newLazyActions : _newActions).push_back(action);
    action->addEventListener(ActionEvent::ACTION_FINISHED, {this, &ActionQueue::OnActionFinished});
    action->addEventListener(ActionEvent::ACTION_CANCELED, {this, &ActionQueue::OnActionCanceled});
}

int ActionQueue::actionsInQueue() const {
    return static_cast<int>(_newActions.size() + _newLazyActions.size() + _startedActions.size());
}

void ActionQueue::enterFrame() {
    // Finishing comes first so that the freed place is filled in the same tick. In a serial queue,
    // an action that ends during the updates of tick 5 is completed in tick 6, and the next one
    // starts at the end of tick 6 and is first updated in tick 7.
    TryFinishActions();
    TryUpdateActions();
    TryStartNextActions();
}

void ActionQueue::CancelCurrentAction() {
    CancelEach(_startedActions);
}

void ActionQueue::CancelAllActions() {
    CancelEach(_newActions);
    CancelEach(_newLazyActions);
    CancelEach(_startedActions);
}

void ActionQueue::OnActionFinished(const FEvent& event) {
    auto& action = dynamic_cast<Action&>(*event.target());
    // Both listeners go at the first end event, so an action is recorded once.
    action.removeEventListener(ActionEvent::ACTION_FINISHED, {this, &ActionQueue::OnActionFinished});
    action.removeEventListener(ActionEvent::ACTION_CANCELED, {this, &ActionQueue::OnActionCanceled});
    _finishedActions.push_back(action.shared_from_this());
}

void ActionQueue::OnActionCanceled(const FEvent& event) {
    OnActionFinished(event);
    if (_cancelForAllActions) {
        // Each action cancelled here comes back to this handler. The recursion ends because those
        // that have reported are already unhooked.
        CancelAllActions();
    }
}

void ActionQueue::TryFinishActions() {
    // The list is tested again on every pass, so an end reported by one of these hooks is
    // completed in the same tick.
    while (!_finishedActions.empty()) {
        const ActionPtr action = CollectionsUtils::Shift(_finishedActions);
        if (action->isFinished()) {
            // Removed before its hook runs, so the hook sees the queue without it.
            Remove(action);
            action->finishActionImpl();
        } else if (action->isCanceled()) {
            if (!Remove(action)) {
                engine::LogWarning("ActionQueue.TryFinishActions(): Экшн не найдин ни в одном из массивов");
            }
            action->cancelActionImpl();
        }
    }
    // An action that was killed outright would otherwise block a serial queue for good.
    std::erase_if(_startedActions, [](const ActionPtr& action) { return action->isKilled(); });
}

void ActionQueue::TryUpdateActions() {
    // Only a tick changes this list, so the hooks cannot disturb the walk.
    for (const ActionPtr& action : _startedActions) {
        action->updateAction();
    }
}

void ActionQueue::TryStartNextActions() {
    // In serial mode the push below ends the loop after one start, even when the action ends
    // inside startAction. In parallel mode the loop empties both lists, including what the started
    // actions add meanwhile.
    while ((_parallelExecution || _startedActions.empty()) &&
           !(_newActions.empty() && _newLazyActions.empty())) {
        const ActionPtr action = CollectionsUtils::Shift(_newActions.empty() ? _newLazyActions : _newActions);
        _startedActions.push_back(action);
        action->startAction();
    }
}

bool ActionQueue::Remove(const ActionPtr& action) {
    // The waiting lists are searched too, because CancelAllActions also reaches actions that have
    // not started.
    return CollectionsUtils::RemoveFirst(_startedActions, action) ||
           CollectionsUtils::RemoveFirst(_newActions, action) ||
           CollectionsUtils::RemoveFirst(_newLazyActions, action);
}

} // namespace brumvale
