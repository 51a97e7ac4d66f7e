/*
 * Drives scenes of nodes and components frame by frame and compares what they record with what is
 * expected. Probe writes a word to a shared list at its lifecycle calls and at points within its
 * tasks, so the order of the words is the order of events. The fixture owns that list and hands
 * out a probe that is already started, with the list cleared. Other tests search for components by
 * type, let a scene end, add up fixed steps, move nodes between parents and check sibling order
 * against a plain vector.
 */
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace brumvale::engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Calls& calls) : _calls(calls) {}

    Task Steps() {
        _calls.push_back("first");
        // Goes on in the same frame in which Inner ends, so "last" needs no step of its own.
        co_await Inner();
        _calls.push_back("last");
    }

    Task Throwing() {
        co_await NextFrame();
        throw std::runtime_error("thrown by a task");
    }

    // Taken by value, the inner task lives in this coroutine's own frame for as long as it is
    // awaited. An exception that ends it comes out of the co_await and skips the line below.
    Task Nest(Task inner) {
        co_await inner;
        _calls.push_back("went on");
    }

    Task DestroySelf() {
        co_await EndOfFrame();
        node().DestroyNow();
        // The owner is destroyed by now, so nothing may resume the task after this wait.
        co_await NextFrame();
        _calls.push_back("went on");
    }

    Callback onFrame;
    bool open = false;

private:
    Task Inner() {
        co_await Seconds(0.5f);
        _calls.push_back("waited");
        co_await Until([this] { return open; });
    }

    void OnCreate() override { _calls.push_back("create"); }
    void OnEnable() override { _calls.push_back("enable"); }
    void OnStart() override { _calls.push_back("start"); }
    // Called without a check, though a single test sets it, so an empty Callback has to be
    // callable.
    void OnFrame() override { onFrame(); }
    void OnDisable() override { _calls.push_back("disable"); }
    void OnDestroy() override { _calls.push_back("destroy"); }

    Calls& _calls;
};

struct Record {
    Calls calls;
};

// Record comes first among the bases so that the list is built before the engine and destroyed
// after it: probes that end with the scene still write to it.
class SceneTest : public Record, public EngineTest {
protected:
    Probe& StartedProbe() {
        Probe& probe = Node::Create("probe").Add<Probe>(calls);
        // Lets create, enable and start happen, so that the clearing below keeps them out of what
        // a test expects.
        Step();
        calls.clear();
        return probe;
    }
};

struct Shape : Component {};
struct Round final : Shape {};
struct Plain : Component {};
// Not a Component, so a search for it has to cross from one base of an object to an unrelated one.
struct Pressable {
    virtual ~Pressable() = default;
};
struct Knob : Component, Pressable {};
struct RoundKnob : Shape, Pressable {};

// A search answers for each type of component once: what it finds must not depend on what it met before.
TEST_F(SceneTest, SearchesFindDerivedClassesAndInterfacesAlsoOfTypesMetLater) {
    Node& root = Node::Create("root");
    Plain& plain = root.Add<Plain>();
    Knob& knob = root.Add<Knob>();
    Node& child = root.AddChild("child");
    Round& round = child.Add<Round>();
    Shape& shape = child.Add<Shape>();
    for (int again = 0; again < 2; ++again) {
        EXPECT_THAT(root.GetAllBelow<Shape>(), ElementsAre(&round, &shape));
        EXPECT_THAT(root.GetAllBelow<Pressable>(), ElementsAre(&knob));
        EXPECT_EQ(root.Get<Component>(), &plain);
        EXPECT_EQ(root.Get<Shape>(), nullptr);
        EXPECT_EQ(child.GetAbove<Knob>(), &knob);
    }
    // A type first met after both searches have run, and one that answers to each of them.
    RoundKnob& late = child.AddChild("late").Add<RoundKnob>();
    EXPECT_THAT(root.GetAllBelow<Shape>(), ElementsAre(&round, &shape, &late));
    EXPECT_THAT(root.GetAllBelow<Pressable>(), ElementsAre(&knob, &late));
}

TEST_F(SceneTest, CreationWaitsUntilTheNodeIsActive) {
    Node& parent = Node::Create("parent");
    // The child stays active itself; an inactive parent is enough to hold back its create, enable
    // and start.
    parent.SetActive(false);
    parent.AddChild("child").Add<Probe>(calls);
    Step();
    EXPECT_THAT(calls, ElementsAre());
    parent.SetActive(true);
    Step();
    // Off and on again brings disable and enable, but no second create or start.
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "disable", "enable"));
}

TEST_F(SceneTest, ANodeDestroyedInItsOwnCallLastsTheFrameAndRescuedChildrenLiveOn) {
    Probe& probe = StartedProbe();
    const Handle<Probe> handle(probe);
    const Handle<Node> rescued(probe.node().AddChild("rescued"));
    const Handle<Node> lost(probe.node().AddChild("lost"));
    probe.onFrame = [&] {
        // Destroy takes effect at the end of the frame, so the handle still holds and a child can
        // be moved out in time.
        probe.node().Destroy();
        EXPECT_TRUE(handle);
        rescued->SetParent(nullptr);
    };
    Step();
    EXPECT_THAT(calls, ElementsAre("disable", "destroy"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(rescued->activeInHierarchy());
    EXPECT_EQ(scene.CountNodes(), 1);
}

TEST_F(SceneTest, WhatIsMovedBelowADestroyedNodeEndsWithIt) {
    Probe& probe = StartedProbe();
    probe.CallAfter(0.1f, [&] { calls.push_back("delayed"); });
    Node& dead = Node::Create("dead");
    dead.DestroyNow();
    // The probe's node is taken along by a parent that is already destroyed. Its delayed call goes
    // too: 0.1 seconds pass well within the wait, yet nothing is recorded.
    probe.node().SetParent(&dead);
    Wait(1.0f);
    EXPECT_THAT(calls, ElementsAre("disable", "destroy"));
}

TEST(SceneEndTest, ASystemThatALastNodeBringsBackStillEndsInsideTheScene) {
    struct Late : System {
        explicit Late(bool& hadScene) : _hadScene(hadScene) {}
        ~Late() override { _hadScene = Scene::Exists(); }
        bool& _hadScene;
    };
    struct Last : Component {
        explicit Last(bool& hadScene) : _hadScene(hadScene) {}
        ~Last() override { Scene::Current().Install<Late>(_hadScene); }
        bool& _hadScene;
    };
    struct First : System {
        explicit First(bool& hadScene) : _hadScene(hadScene) {}
        ~First() override { Node::Create("last").Add<Last>(_hadScene); }
        bool& _hadScene;
    };
    bool hadScene = false;
    // The scene is a temporary and ends with this statement. That destroys First, whose destructor
    // adds a node with Last, whose destructor installs Late, which looks for the scene. The flag
    // starts as false, so a Late that is not destroyed fails the test too.
    Scene().Install<First>(hadScene);
    EXPECT_TRUE(hadScene);
}

TEST_F(SceneTest, TasksRunInSteps) {
    Probe& probe = StartedProbe();
    const TaskHandle task = probe.StartTask(probe.Steps());
    // Half a second is 30 frames at 60 a second: after 29 the task still waits, and the next one
    // records "waited".
    Step(29);
    EXPECT_THAT(calls, ElementsAre("first"));
    Step();
    EXPECT_THAT(calls, ElementsAre("first", "waited"));
    Step(5);
    EXPECT_TRUE(task.running());
    probe.open = true;
    Step();
    EXPECT_THAT(calls, ElementsAre("first", "waited", "last"));
    EXPECT_FALSE(task.running());
}

TEST_F(SceneTest, DeactivationStopsTasksButNotDelayedCalls) {
    Probe& probe = StartedProbe();
    probe.StartTask(probe.Steps());
    // The node is on again after 0.2 seconds, which leaves 0.8 of the wait. A task that was merely
    // paused would finish its half second in that time and record "waited".
    probe.CallAfter(0.2f, [&] {
        calls.push_back("delayed");
        probe.node().SetActive(true);
    });
    probe.node().SetActive(false);
    Wait(1.0f);
    EXPECT_THAT(calls, ElementsAre("first", "disable", "delayed", "enable"));
}

TEST_F(SceneTest, ATaskEndsWhenItThrowsOrDestroysItsOwner) {
    Probe& probe = StartedProbe();
    // Throwing fails one frame later and takes Nest with it, so there is one error in the log and
    // no "went on".
    probe.StartTask(probe.Nest(probe.Throwing()));
    Step(2);
    EXPECT_EQ(log.TakeErrors("thrown by a task"), 1);
    probe.StartTask(probe.DestroySelf());
    // Due after three frames, but the owner is destroyed at the end of the first.
    probe.CallAfter(0.05f, [&] { calls.push_back("delayed"); });
    Step(10);
    EXPECT_THAT(calls, ElementsAre("disable", "destroy"));
}

TEST_F(SceneTest, FixedStepsComeFiftyTimesASecond) {
    struct Counter : Component {
        void OnFixedStep() override { seconds += Time().delta; }
        float seconds = 0.0f;
    };
    const Counter& counter = Node::Create("counter").Add<Counter>();
    // 121 frames of 1/60 second make about 2.017 seconds, which hold 100 steps of 0.02. The rest
    // is too short for another step.
    Step(121);
    EXPECT_NEAR(counter.seconds, 2.0f, 0.001f);
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPlacement) {
    Node& frame = Node::Create("frame");
    frame.SetLocalPosition(Vec2(10, 0));
    frame.SetLocalScale(2.0f);
    frame.SetLocalRotation(90.0f);
    Node& node = Node::Create("node");
    Node& tip = node.AddChild("tip");
    tip.SetLocalPosition(Vec3(3, 0, 1));

    node.SetParent(&frame, Keep::WorldPlacement);
    EXPECT_LT(Length(tip.worldPosition() - Vec3(3, 0, 1)), 0.001f);
    EXPECT_EQ(scene.root().Find("frame/node/tip"), &tip);

    // Without Keep the local placement stays: (3, 0) doubled is (6, 0), turned by 90 degrees (0,
    // 6), and moved by the frame (10, 6).
    tip.SetParent(&frame);
    EXPECT_LT(Length(tip.worldPosition() - Vec3(10, 6, 1)), 0.001f);
    // The tip is below the frame by now, so this would close a circle.
    EXPECT_THROW(frame.SetParent(&tip), std::logic_error);
}

TEST_F(SceneTest, SiblingOrderFollowsEveryChangeAtEitherEndAndInside) {
    Node& parent = Node::Create("parent");
    Node& elsewhere = Node::Create("elsewhere");
    std::vector<Node*> expected;
    // A fixed seed makes a failing step come back at the same number.
    std::mt19937 random(7);
    // The count must not be 0, as count - 1 would wrap around. An empty list is therefore given an
    // Append before anything is picked from it.
    const auto pick = [&](std::size_t count) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random));
    };
    enum Change { Append, PutFirst, Move, Leave, Reorder, kChanges };
    for (int step = 0; step < 3000; ++step) {
        const int change = expected.empty() ? Append : pick(kChanges);
        if (change == Append) {
            expected.push_back(&parent.AddChild("last"));
        } else if (change == PutFirst) {
            // As the display tree adds its frontmost object.
            Node& added = parent.AddChild("first");
            added.MoveToFirst();
            expected.insert(expected.begin(), &added);
        } else if (change == Move) {
            Node* moved = expected[pick(expected.size())];
            // Picked before the removal, so it runs up to the last index that the child can have
            // once it is back in the list.
            const int to = pick(expected.size());
            std::erase(expected, moved);
            expected.insert(expected.begin() + to, moved);
            moved->SetSiblingIndex(to);
        } else if (change == Leave) {
            Node* leaving = expected[pick(expected.size())];
            std::erase(expected, leaving);
            leaving->SetParent(&elsewhere);
        } else {
            std::vector<Node*> order;
            // A sample keeps the order of its source, so it is reversed to ask for a real change.
            // With children a, b, c, d and the order d, b the result is a, c, d, b: those named go
            // to the end, the others keep their order.
            std::ranges::sample(expected, std::back_inserter(order), pick(4) + 1, random);
            std::ranges::reverse(order);
            std::erase_if(expected, [&](const Node* node) { return std::ranges::count(order, node) > 0; });
            expected.insert(expected.end(), order.begin(), order.end());
            parent.OrderChildren(order);
        }
        ASSERT_TRUE(std::ranges::equal(parent.children(), expected)) << "after step " << step;
    }
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(expected[index]->SiblingIndex(), static_cast<int>(index));
    }
    EXPECT_EQ(&parent.Child(0), expected.front());
    EXPECT_THROW(parent.Child(parent.childCount()), std::out_of_range);

    // An order that names a child twice, or another's, is refused and changes nothing.
    EXPECT_THROW(parent.OrderChildren(std::vector{expected.back(), expected.front(), expected.back()}),
                 std::logic_error);
    EXPECT_THROW(parent.OrderChildren(std::vector{expected.front(), &elsewhere}), std::logic_error);
    EXPECT_TRUE(std::ranges::equal(parent.children(), expected));
}

} // namespace
} // namespace brumvale::engine
