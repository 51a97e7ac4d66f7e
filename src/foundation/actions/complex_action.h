#pragma once

#include "foundation/actions/action.h"

#include <deque>

namespace brumvale {

/// Runs its children one after another as direct actions and finishes after the last. Each child but the
/// first starts at the update after the one before it ended. Cancelling the parent does not cancel the
/// running child.
class ComplexAction : public Action {
public:
    /// Appends a child; ignored once the parent is killed.
    void addAction(ActionPtr action);

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionKilled() override;

    /// Called after each child's start; with null when the child ended during that start.
    virtual void OnNextActionStart(const ActionPtr& /*action*/) {}

protected:
    /// Called when the running child is cancelled. The sequence goes on unless the parent is cancelled here.
    virtual void onCurrentActionCanceled(const ActionPtr& /*currAction*/) {}

    std::deque<ActionPtr> _actions;
    ActionPtr _currentAction;

private:
    void StartNextAction();
    void OnChildFinished();
    void OnChildCanceled();
    void StopListeningToChild();
};

} // namespace brumvale
