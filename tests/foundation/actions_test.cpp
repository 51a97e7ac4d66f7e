/*
 * Runs actions directly, in queues and as children of another action, and checks from a written
 * record which hooks run and in what order. The test action adds to a shared string from its hooks
 * and ends itself after a chosen number of updates. Tick empties that string, updates the manager
 * once and returns what was written, so an expected text covers one update only. Queues belong to
 * the manager singleton and are addressed by name.
 */
#include "foundation/actions/action_manager.h"
#include "foundation/actions/complex_action.h"
#include "support/engine_test.h"

namespace brumvale {
namespace {

/// Writes its hooks into a shared story, and finishes at its n-th update (at its start for 0, never for -1).
class Teller : public Action {
public:
    Teller(std::string& story, std::string name, int updates)
        : _story(story), _name(name), _updates(updates) {}

    void onActionInit() override { Tell("init"); }
    void onActionStart() override { Work("start"); }
    void onActionUpdate() override { Work("update"); }
    void onActionFinish() override { Tell("finish"); }
    void onActionCanceled() override { Tell("cancel"); }

private:
    void Tell(const std::string& hook) { _story += _name + "." + hook + " "; }
    void Work(const std::string& hook) {
        Tell(hook);
        // The hook is told before the action may finish, so "start" stands ahead of "finish". The
        // count is compared before it is lowered, and the start uses one up: with 1, the start
        // leaves 0 and the first update finishes; with -1, it only moves further from 0.
        if (_updates-- == 0) {
            finishAction();
        }
    }

    // Borrowed from the fixture, so no hook may run once that string is gone.
    std::string& _story;
    std::string _name;
    int _updates;
};

class ActionsTest : public EngineTest {
protected:
    ActionPtr Make(const std::string& name, int updates = -1) {
        return std::make_shared<Teller>(story, name, updates);
    }
    // What was told between two ticks is wiped here, such as the "init" that an action tells when
    // it is handed to the manager.
    std::string Tick() {
        story.clear();
        manager().RuntimeUpdate();
        return story;
    }
    static ActionManager& manager() { return ActionManager::instance(); }

    std::string story;
};

TEST_F(ActionsTest, ADirectActionCompletesAtOnceWithEachEventBeforeItsHook) {
    const ActionPtr action = Make("a", 0);
    for (const char* type : {"actionStarted", "actionFinished", "actionCanceled", "actionKilled"}) {
        action->addEventListener(type, [this](const FEvent& event) { story += event.type() + " "; });
    }
    // Finishing before the start, and cancelling or starting again after the end, add nothing: the
    // expected story is that of a single run.
    action->finishAction();
    action->startAction();
    action->cancelAction();
    action->startAction();
    EXPECT_EQ(story, "a.init actionStarted a.start actionFinished a.finish actionKilled ");
    EXPECT_TRUE(action->isKilled());
}

TEST_F(ActionsTest, ASerialQueueCompletesThenUpdatesThenStartsWithLazyActionsLast) {
    manager().startAction(Make("a", 1));
    manager().startAction(Make("lazy", 0), "default", true);
    EXPECT_EQ(story, "a.init lazy.init ");
    EXPECT_EQ(Tick(), "a.start ");
    // It arrives after the lazy action and still starts before it.
    manager().startAction(Make("b", 0));
    EXPECT_EQ(Tick(), "a.update ");
    // The update has just finished "a", but its finish hook waits for the next tick and until then
    // it still counts, hence 3 with "b" and "lazy".
    EXPECT_EQ(manager().getQueueByName("default").actionsInQueue(), 3);
    EXPECT_EQ(Tick(), "a.finish b.start ");
    EXPECT_EQ(Tick(), "b.finish lazy.start ");
}

TEST_F(ActionsTest, AParallelQueueStartsAllAndAPausedOneDoesNothing) {
    // Pausing before the first getQueueByName for this name leaves no mark: the queue does not
    // count as paused afterwards.
    manager().setPauseQueue("side", true);
    EXPECT_FALSE(manager().isPausedQueue("side"));
    manager().getQueueByName("side").setParallelExecution(true);
    const ActionPtr paused = Make("a");
    manager().startAction(paused, "side", true);
    manager().startAction(Make("b"), "side");
    EXPECT_EQ(Tick(), "b.start a.start ");
    paused->pauseAction();
    EXPECT_EQ(Tick(), "b.update ");
    manager().setPauseQueue("side", true);
    // A cancel asked for during the pause is kept. The next tick is silent, and the one after the
    // pause cancels both actions, even the one that is paused itself.
    manager().cancelCurrActionInQueue("side");
    EXPECT_EQ(Tick(), "");
    manager().setPauseQueue("side", false);
    EXPECT_EQ(Tick(), "b.cancel a.cancel ");
}

TEST_F(ActionsTest, CancellingOneCanCancelAllAndNoneOfThemStarts) {
    manager().getQueueByName("default").setCancelForAllActions(true);
    for (const char* name : {"a", "b", "c"}) {
        manager().startAction(Make(name));
    }
    Tick();
    // The queue is serial, so "b" and "c" are still waiting behind "a" here; they get their cancel
    // hooks without having started.
    manager().cancelCurrActionInQueue("default");
    EXPECT_EQ(Tick(), "a.cancel b.cancel c.cancel ");
    EXPECT_EQ(manager().getQueueByName("default").actionsInQueue(), 0);
}

TEST_F(ActionsTest, TheFixedStepTicksAndAResetFromInsideAnActionGivesAFreshManager) {
    manager().getQueueByName("default").setParallelExecution(true);
    const ActionPtr action = Make("a");
    // The manager is replaced while it is updating this very action. The event comes before the
    // hook, so "a.start" in the story shows that the action carries on after the swap.
    action->addEventListener(ActionEvent::ACTION_STARTED, [] { ActionManager::setInstance(nullptr); });
    manager().startAction(action);
    Wait(0.2f);
    EXPECT_EQ(story, "a.init a.start ");
    EXPECT_FALSE(action->queue);
    EXPECT_FALSE(manager().getQueueByName("default").parallelExecution());
}

TEST_F(ActionsTest, AnActionMayEndRestartOrDropItselfFromAnyOfItsEvents) {
    for (const bool queued : {false, true}) {
        for (const char* type : {"actionStarted", "actionFinished", "actionKilled"}) {
            for (const auto operation :
                 {&Action::kill, &Action::cancelAction, &Action::finishAction, &Action::startAction}) {
                ActionPtr action = Make("a", 0);
                const std::weak_ptr<Action> watched = action;
                // The exchange empties the test's pointer, and the temporary that holds the action
                // goes when the listener returns. Started without a queue, the action then has no
                // owner outside while its own startAction is still running. A second event of the
                // same type would find a null pointer.
                action->addEventListener(type, [&] { (*std::exchange(action, nullptr).*operation)(); });
                queued ? manager().startAction(action) : action->startAction();
                Tick();
                // In a queue the finish hook comes a tick after the start, so one tick would not
                // be enough.
                Tick();
                action = nullptr;
                EXPECT_TRUE(watched.expired()) << queued << type;
            }
        }
    }
}

TEST_F(ActionsTest, AComplexActionStartsEachChildAnUpdateAfterTheLastEnded) {
    const auto parent = std::make_shared<ComplexAction>();
    const ActionPtr canceled = Make("c");
    for (const ActionPtr& child : {Make("a", 0), Make("b", 1), canceled}) {
        parent->addAction(child);
    }
    manager().startAction(parent);
    // The child finishes within the tick that starts it, unlike an action placed in a queue
    // directly. "b" has not even told its "init" yet.
    EXPECT_EQ(Tick(), "a.init a.start a.finish ");
    EXPECT_EQ(Tick(), "b.init b.start ");
    parent->pauseAction();
    EXPECT_EQ(Tick(), "");
    parent->resumeAction();
    EXPECT_EQ(Tick(), "b.update b.finish ");
    Tick();
    EXPECT_EQ(canceled->queue, parent->queue);
    // The plain ComplexAction treats a cancelled child as done: this was the last one, so the
    // parent finishes.
    canceled->cancelAction();
    Tick();
    EXPECT_TRUE(parent->isFinished());
}

TEST_F(ActionsTest, AComplexActionCanGiveUpWithItsChildAndOutlivingChildrenLeaveItAlone) {
    struct Strict : ComplexAction {
        // Cancels the whole sequence, where the base class would go on to the next child.
        void onCurrentActionCanceled(const ActionPtr&) override { cancelAction(); }
    };
    for (const bool parentFirst : {false, true}) {
        const auto parent = std::make_shared<Strict>();
        const ActionPtr child = Make("a");
        const ActionPtr never = Make("b");
        parent->addAction(child);
        parent->addAction(never);
        parent->startAction();
        if (parentFirst) {
            parent->cancelAction();
            // Cancelling the parent does not reach the running child, so the child can end later,
            // when the parent is already over.
            EXPECT_TRUE(child->isStarted());
        }
        child->cancelAction();
        parent->updateAction();
        EXPECT_TRUE(parent->isKilled());
        EXPECT_TRUE(never->isNew());
    }
}

} // namespace
} // namespace brumvale
