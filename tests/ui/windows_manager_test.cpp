/*
 * Drives the window stack through scripted openings and closings and compares the order in which
 * hooks and events fire. The probe windows and the AllWindowsClosed handler write into one shared
 * list of strings, which Settled hands over and empties, so an expectation covers only what
 * happened since the previous call. The tests of WindowStackTest run twice, with and without
 * animation. Those of WindowsTest run animated only, and several of them act while a window is
 * still appearing or hiding.
 */
#include "support/ui_test.h"
#include "ui/kit/kit.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

/// Writes down what it is told. Without Build it has no animation.
class Probe : public WindowWithCloseButton, public IRefreshable {
public:
    explicit Probe(Events& events) : _events(events) {}

    void Build() override {
        Mount(kit::Dialog("Title", kit::Button("Act", kit::Tone::Primary, {this, [this] { Note("act"); }})));
    }
    void beforeWindowShown() override { Note("show", onShow); }
    void afterWindowShown() override { Note("shown"); }
    void beforeWindowHidden() override { Note("hide", onHide); }
    void afterWindowHidden() override { Note("hidden"); }
    void onFaderClick() override { Note("fader"); }
    void Refresh() override { Note("refresh"); }

    /// Each runs once.
    engine::Callback onShow;
    engine::Callback onHide;

private:
    void Note(const char* event) { _events.push_back(node().name() + " " + event); }
    // Empties the field before calling the hook, so a hook that opens or closes the same window
    // again does not run a second time. Hooks that no test has set are called too, so an empty
    // Callback has to be callable.
    void Note(const char* event, engine::Callback& then) {
        Note(event);
        std::exchange(then, {})();
    }

    Events& _events;
};

class WindowsTest : public UiTest {
protected:
    explicit WindowsTest(bool animated = true) : _animated(animated) {
        windows.AllWindowsClosed.Add([this] { events.push_back("all closed"); });
    }

    Probe& Make(const char* name) {
        auto& window = ui.DisabledLayer().AddChild(name).Add<Probe>(events);
        if (_animated) {
            window.Build();
        }
        return window;
    }

    /// What has happened since the last call, once the animations are over.
    Events Settled() {
        Settle();
        return std::exchange(events, {});
    }

    engine::Node& Background() const { return *ui.node().FindByName("Background"); }
    // The background must be the sibling directly before the window: with the background at index
    // 2, only a window at index 3 passes.
    bool DimsBelow(const Probe& window) const {
        return Background().activeInHierarchy() &&
               Background().SiblingIndex() + 1 == window.node().SiblingIndex();
    }

    // Must stay above the probes, as must the event list: members are initialised in this order,
    // and Make reads both while it creates a, b and c.
    const bool _animated;
    Events events;
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
};

/// What holds with and without animation.
class WindowStackTest : public WindowsTest, public testing::WithParamInterface<bool> {
protected:
    // GetParam is static, so it may be called here although the parameter base is constructed
    // after WindowsTest.
    WindowStackTest() : WindowsTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Animated, WindowStackTest, testing::Bool());

// The child a opens at once on an empty stack, and asking for it again as a main window only
// warns. Both requests for b are kept in the queue.
TEST_P(WindowStackTest, MainWindowsWaitTheirTurnAsOftenAsTheyWereAskedFor) {
    windows.OpenChild(a);
    windows.OpenMain(a);
    windows.OpenMain(b);
    windows.OpenMain(b);
    EXPECT_EQ(log.TakeWarnings("already in stack"), 1);
    EXPECT_THAT(Settled(), ElementsAre("a show", "a shown"));
    EXPECT_FALSE(b.node().activeInHierarchy());

    // The first close replaces a by b, the second replaces b by b again. The log also holds the
    // hide events of the window that left, hence the superset.
    for (int i = 0; i < 2; ++i) {
        windows.CloseWindow();
        EXPECT_THAT(Settled(), testing::IsSupersetOf({"b show", "b shown"}));
        EXPECT_TRUE(windows.IsWindowOnTopAndActive(b) && b.node().activeInHierarchy() && DimsBelow(b));
    }
    windows.CloseWindow();
    EXPECT_THAT(Settled(), testing::UnorderedElementsAre("b hide", "b hidden", "all closed"));
    EXPECT_FALSE(Background().activeSelf() || windows.IsWindowOnScreen(a) || windows.IsWindowOnScreen(b));
}

TEST_P(WindowStackTest, AChildCoversItsParentUntilItCloses) {
    windows.WindowDeactivated.Add(
        [this](const StackItem& item) { events.push_back(item.WindowNode()->name() + " off"); });
    windows.WindowActivated.Add(
        [this](const StackItem& item) { events.push_back(item.WindowNode()->name() + " on"); });
    windows.OpenMain(a);
    Settled();
    windows.OpenChild(b);
    EXPECT_THAT(Settled(), ElementsAre("a off", "b show", "b shown"));
    EXPECT_TRUE(DimsBelow(b));
    EXPECT_FALSE(a.CanClose());

    windows.RefreshAllWindows();
    // The corner lies outside the dialog, so the tap lands on the fader of the top window.
    Tap({5, 5});
    EXPECT_THAT(Settled(), ElementsAre("b refresh", "a refresh", "b fader"));

    // With b on top, forcing a closed takes away b and leaves a open: a is activated again and
    // never hides.
    a.CloseForce();
    EXPECT_THAT(Settled(), testing::UnorderedElementsAre("b hide", "b hidden", "a on"));
    EXPECT_TRUE(DimsBelow(a) && a.CanClose());
}

TEST_P(WindowStackTest, ClosingAllShowsEachQueuedWindowAndReportsOnce) {
    windows.OpenMain(a);
    windows.OpenChild(b);
    windows.OpenMain(c);
    Settled();
    windows.CloseAllWindows();
    Events order = Settled();
    EXPECT_EQ(std::erase_if(order, [](const std::string& event) { return event.ends_with("hidden"); }), 3u);
    // With animation, c is closed while it still appears, so it never reports being shown. Without
    // animation it does. The hidden events are only counted, and the order is checked on the rest.
    EXPECT_EQ(std::erase(order, "c shown"), GetParam() ? 0u : 1u);
    EXPECT_THAT(order, ElementsAre("b hide", "a hide", "c show", "c hide", "all closed"));

    // Closing with nothing open still reports that all windows are closed.
    windows.CloseWindow();
    EXPECT_THAT(Settled(), ElementsAre("all closed"));
}

TEST_P(WindowStackTest, CloseTakesItsOwnWindowOutOfTheMiddleOnce) {
    b.CloseClick.Add([this] { events.push_back("b close click"); });
    for (Probe* window : {&a, &b, &c}) {
        windows.OpenChild(*window);
    }
    Settled();
    // The second call finds b already gone from the stack, so neither the hooks nor the click
    // event fire twice. The top window c is not disturbed.
    b.Close();
    b.Close();
    EXPECT_THAT(Settled(), testing::UnorderedElementsAre("b hide", "b hidden", "b close click"));
    EXPECT_TRUE(c.CanClose() && DimsBelow(c));
    c.Close();
    Settle();
    EXPECT_TRUE(a.CanClose() && DimsBelow(a));
}

TEST_P(WindowStackTest, HooksMayOpenAndCloseWindows) {
    // Closing from inside the show hook means that a never reports being shown. The hook is used
    // up, so the next opening of a is an ordinary one.
    a.onShow = {&a, &Probe::Close};
    windows.OpenMain(a);
    EXPECT_THAT(Settled(), testing::UnorderedElementsAre("a show", "a hide", "a hidden", "all closed"));
    EXPECT_FALSE(windows.IsWindowOnScreen(a) || a.node().activeInHierarchy());

    windows.OpenMain(a);
    windows.OpenChild(b);
    Settle();
    b.onHide = [this] { windows.OpenChild(c); };
    b.Close();
    Settle();
    EXPECT_TRUE(c.CanClose() && DimsBelow(c));

    // Reopening c from its own hide hook has to win over the hiding in progress. The second close
    // finds the hook empty and really uncovers a.
    c.onHide = [this] { windows.OpenChild(c); };
    c.Close();
    Settle();
    EXPECT_TRUE(c.CanClose() && c.node().activeInHierarchy());
    c.Close();
    Settle();
    EXPECT_TRUE(a.CanClose());
}

TEST_F(WindowsTest, AWindowTakesNoCloseClickWhileAppearingAndNoInputWhileHiding) {
    windows.OpenMain(a);
    a.OnCloseClick();
    EXPECT_THAT(Settled(), ElementsAre("a show", "a shown"));

    // There is no Settle between the taps, so the second one hits a window that is already hiding
    // and must not log an act.
    Tap(*a.node().Find("Content/CloseButton"));
    Tap(*a.node().FindByName("Button"));
    EXPECT_THAT(Settled(), ElementsAre("a hide", "all closed", "a hidden"));

    windows.OpenMain(a);
    Settled();
    Tap(Part("Button"));
    EXPECT_THAT(Settled(), ElementsAre("a act"));
}

TEST_F(WindowsTest, AnAnimationThatIsCutShortReportsNothing) {
    // Two animations are cut short here, the first appearance and the hiding, which gives the two
    // warnings. Neither of them logs shown or hidden; only the last appearance runs to its end.
    windows.OpenMain(a);
    windows.CloseWindow();
    windows.OpenMain(a);
    Step(2);
    EXPECT_FALSE(a.CanClose());
    EXPECT_THAT(Settled(), ElementsAre("a show", "a hide", "all closed", "a show", "a shown"));
    EXPECT_EQ(log.TakeWarnings("with incomplete animation"), 2);
    EXPECT_FALSE(windows.IsWindowAnimating(a));
}

TEST_F(WindowsTest, AWindowQueuedWhileItHidesStillFinishesHiding) {
    windows.OpenMain(a);
    windows.OpenChild(b);
    Settled();
    b.Close();
    // Since a is still open, b goes to the queue, and its running animation must still end with
    // the hidden event.
    windows.OpenMain(b);
    EXPECT_THAT(Settled(), ElementsAre("b hide", "b hidden"));
    EXPECT_TRUE(windows.IsWindowInQueue(b));
}

// With no node to show or animate, only the bookkeeping of the stack is tested.
TEST_F(WindowsTest, AWindowThatIsNoComponentIsOpenedLogically) {
    IWindow plain;
    windows.OpenMain(plain);
    EXPECT_TRUE(windows.IsWindowOnTopAndActive(plain));
    EXPECT_TRUE(windows.CloseWindow(plain));
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

} // namespace
} // namespace brumvale
