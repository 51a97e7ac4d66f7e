/*
 * Plays its children in sequence by holding at most one in _currentAction. A child's end event
 * only clears that pointer; the parent's next update finds it empty and starts the next child, or
 * finishes when none is left. A parent without children therefore finishes inside its own start.
 */
#include "foundation/actions/complex_action.h"

#include "foundation/util/collections_utils.h"

namespace brumvale {

void ComplexAction::addAction(ActionPtr action) {
    if (!action) {
        throw std::invalid_argument("A null action was added to a complex action");
    }
    if (!isKilled()) {
        _actions.push_back(std::move(action));
    }
}

void ComplexAction::onActionStart() {
    StartNextAction();
}

void ComplexAction::onActionUpdate() {
    if (_currentAction) {
        _currentAction->updateAction();
    } else {
        StartNextAction();
    }
}

void ComplexAction::onActionKilled() {
    _actions.clear();
    // Unhooking needs the pointer, so it comes before the reset. A child that outlives the parent
    // can then no longer call into it.
    StopListeningToChild();
    _currentAction = nullptr;
}

void ComplexAction::StartNextAction() {
    if (_actions.empty()) {
        finishAction();
        return;
    }
    _currentAction = CollectionsUtils::Shift(_actions);
    // The listeners must be in place before startAction, since a child may end during its own
    // start.
    _currentAction->addEventListener(ActionEvent::ACTION_FINISHED, {this, &ComplexAction::OnChildFinished});
    _currentAction->addEventListener(ActionEvent::ACTION_CANCELED, {this, &ComplexAction::OnChildCanceled});
    _currentAction->queue = queue;
    _currentAction->startAction();
    OnNextActionStart(ActionPtr(_currentAction));
}

void ComplexAction::OnChildFinished() {
    StopListeningToChild();
    _currentAction = nullptr;
}

void ComplexAction::OnChildCanceled() {
    // Keeps the parent alive to the end of this method, as the hook may cancel it and drop the
    // last other reference.
    const ActionPtr self = weak_from_this().lock();
    StopListeningToChild();
    if (const ActionPtr child = _currentAction) {
        onCurrentActionCanceled(child);
    }
    _currentAction = nullptr;
}

void ComplexAction::StopListeningToChild() {
    if (_currentAction) {
        _currentAction->removeEventListener(ActionEvent::ACTION_FINISHED,
                                            {this, &ComplexAction::OnChildFinished});
        _currentAction->removeEventListener(ActionEvent::ACTION_CANCELED,
                                            {this, &ComplexAction::OnChildCanceled});
    }
}

} // namespace brumvale
