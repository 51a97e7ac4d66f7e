/*
 * Moves an action through its states, from new to started, to and from paused, then to finished or
 * canceled and at last killed; calls that do not fit the current state are ignored. Each change is
 * announced to listeners before the matching hook runs. With startedFromManager set, finishing or
 * cancelling only marks the action, and its hook and kill wait for the Impl call.
 */
#include "foundation/actions/action.h"

namespace brumvale {

void Action::startAction() {
    if (!isNew()) {
        return;
    }
    // Holds the action through the events and hooks below, any of which may drop the last other
    // reference.
    const ActionPtr self = weak_from_this().lock();
    if (!startedFromManager) {
        onActionInit();
        // onActionInit may itself have started or cancelled the action.
        if (!isNew()) {
            return;
        }
    }
    Enter(STATE_STARTED, ActionEvent::ACTION_STARTED);
    // A listener may have ended the action, whose clean-up has then run already.
    if (!isKilled()) {
        onActionStart();
    }
}

void Action::pauseAction() {
    if (!isStarted()) {
        return;
    }
    const ActionPtr self = weak_from_this().lock();
    Enter(STATE_PAUSED, ActionEvent::ACTION_PAUSED);
    onActionPause();
}

void Action::resumeAction() {
    if (!isPaused()) {
        return;
    }
    const ActionPtr self = weak_from_this().lock();
    Enter(STATE_STARTED, ActionEvent::ACTION_RESUMED);
    onActionResume();
}

void Action::updateAction() {
    if (isStarted()) {
        const ActionPtr self = weak_from_this().lock();
        onActionUpdate();
    }
}

void Action::finishAction() {
    if (!isStarted() && !isPaused()) {
        return;
    }
    const ActionPtr self = weak_from_this().lock();
    Enter(STATE_FINISHED, ActionEvent::ACTION_FINISHED);
    if (!startedFromManager) {
        finishActionImpl();
    }
}

void Action::cancelAction() {
    if (!isNew() && !isStarted() && !isPaused()) {
        return;
    }
    const ActionPtr self = weak_from_this().lock();
    Enter(STATE_CANCELED, ActionEvent::ACTION_CANCELED);
    if (!startedFromManager) {
        cancelActionImpl();
    }
}

void Action::finishActionImpl() {
    const ActionPtr self = weak_from_this().lock();
    onActionFinish();
    kill();
}

void Action::cancelActionImpl() {
    const ActionPtr self = weak_from_this().lock();
    onActionCanceled();
    kill();
}

void Action::kill() {
    if (isKilled()) {
        return;
    }
    const ActionPtr self = weak_from_this().lock();
    Enter(STATE_KILLED, ActionEvent::ACTION_KILLED);
    onActionKilled();
    // Cleared last, so onActionKilled can still read it.
    queue = nullptr;
}

void Action::Enter(State state, const char* eventType) {
    // Set before the event, so listeners see the new state.
    _state = state;
    dispatchEvent(ActionEvent(eventType));
}

} // namespace brumvale
