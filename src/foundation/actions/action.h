#pragma once

#include "foundation/events/event_dispatcher.h"
#include "foundation/fwd.h"

#include <memory>

namespace brumvale {

/// What an action raises on itself at each change of state, before the hook of that change runs.
class ActionEvent : public FEvent {
public:
    static constexpr const char* ACTION_STARTED = "actionStarted";
    static constexpr const char* ACTION_PAUSED = "actionPaused";
    static constexpr const char* ACTION_RESUMED = "actionResumed";
    static constexpr const char* ACTION_FINISHED = "actionFinished";
    static constexpr const char* ACTION_KILLED = "actionKilled";
    static constexpr const char* ACTION_CANCELED = "actionCanceled";

    using FEvent::FEvent;
};

/// Base of every task that takes time or waits for something. A subclass overrides the hooks and calls
/// finishAction when its work is done. A queued action (see ActionManager) is started, updated and completed
/// by its queue; a direct one is started and updated by its owner and completes itself as soon as it ends.
/// A call in the wrong state does nothing. Each operation keeps the action alive until it returns.
class Action : public EventDispatcher, public std::enable_shared_from_this<Action> {
public:
    enum State { STATE_NEW, STATE_STARTED, STATE_PAUSED, STATE_FINISHED, STATE_KILLED, STATE_CANCELED };

    State state() const { return _state; }
    /// Changes the state alone, without events or hooks.
    void setState(State state) { _state = state; }
    bool isNew() const { return _state == STATE_NEW; }
    bool isStarted() const { return _state == STATE_STARTED; }
    bool isPaused() const { return _state == STATE_PAUSED; }
    bool isCanceled() const { return _state == STATE_CANCELED; }
    bool isFinished() const { return _state == STATE_FINISHED; }
    bool isKilled() const { return _state == STATE_KILLED; }

    void startAction();
    void pauseAction();
    void resumeAction();
    void updateAction();
    void finishAction();
    void cancelAction();

    /// The completion steps: the hook, then kill.
    void finishActionImpl();
    void cancelActionImpl();
    void kill();

    /// Runs once: when the manager accepts the action, or as the first step of a direct start.
    virtual void onActionInit() {}
    virtual void onActionStart() {}
    virtual void onActionPause() {}
    virtual void onActionResume() {}
    virtual void onActionUpdate() {}
    virtual void onActionCanceled() {}
    virtual void onActionFinish() {}
    virtual void onActionKilled() {}

    /// True once the action has been put into a queue.
    bool startedFromManager = false;
    /// The queue that runs the action or its parent.
    engine::Handle<ActionQueue> queue;

protected:
    State _state = STATE_NEW;

private:
    void Enter(State state, const char* eventType);
};

} // namespace brumvale
