/*
 * Exercises the event system through counting listeners and lambdas: what removal matches, when
 * changes made during a dispatch take effect, and what survives when a callback destroys its
 * surroundings. Counter supplies a callback bound to itself, so the number heard shows which
 * entries a dispatch reached. The bus and the proxy keep their listeners outside the test's own
 * dispatchers, so the last test empties both itself.
 */
#include "foundation/events/delegate_proxy.h"
#include "foundation/events/vantrel_dispatcher.h"

#include <gmock/gmock.h>

namespace brumvale {
namespace {

// Each listen() builds a new callback, yet removal finds the stored one, because callbacks match
// by owner and method.
struct Counter : engine::Tracked {
    void Hear(const FEvent&) { ++heard; }
    EventDispatcher::Listen listen() { return {this, &Counter::Hear}; }
    int heard = 0;
};

TEST(EventDispatcherTest, RemovalMatchesOneEntryByTypeListenerAndCapture) {
    EventDispatcher source;
    Counter counter;
    source.addEventListener("a", counter.listen());
    source.addEventListener("a", counter.listen());
    source.addEventListener("a", counter.listen(), true);
    // The type is case-sensitive, so this removes nothing. The next line takes one of the two
    // plain entries, leaving one plain and one capture entry, hence two calls.
    source.removeEventListener("A", counter.listen());
    source.removeEventListener("a", counter.listen());
    EXPECT_FALSE(source.dispatchEvent(FEvent("A")));
    EXPECT_TRUE(source.dispatchEvent(FEvent("a")));
    EXPECT_EQ(counter.heard, 2);

    source.removeEventListener("a", counter.listen());
    source.removeEventListener("a", counter.listen());
    EXPECT_TRUE(source.hasEventListener("a"));
    source.removeEventListener("a", counter.listen(), true);
    EXPECT_FALSE(source.hasEventListener("a"));
}

TEST(EventDispatcherTest, ChangesDuringADispatchCountFromTheNext) {
    EventDispatcher source;
    Counter removed;
    Counter added;
    // The running dispatch still reaches removed, while added waits for the second dispatch, when
    // this lambda is already gone.
    source.addEventListener("a", [&] {
        source.removeAllListeners();
        source.addEventListener("a", added.listen());
    });
    source.addEventListener("a", removed.listen());
    source.dispatchEvent(FEvent("a"));
    EXPECT_EQ(added.heard, 0);
    source.dispatchEvent(FEvent("a"));
    EXPECT_EQ(removed.heard, 1);
    EXPECT_EQ(added.heard, 1);
}

TEST(EventDispatcherTest, AListenerMayDestroyTheDispatcherAndOtherListeners) {
    auto source = std::make_unique<EventDispatcher>();
    auto doomed = std::make_unique<Counter>();
    Counter last;
    source->addEventListener("a", [&] {
        source.reset();
        doomed.reset();
    });
    // The callback is tied to doomed, which the first listener destroys, so it is skipped instead
    // of failing.
    source->addEventListener("a", {doomed.get(), [] { FAIL(); }});
    source->addEventListener("a", last.listen());
    source->dispatchEvent(FEvent("a"));
    EXPECT_EQ(last.heard, 1);
}

TEST(EventDispatcherTest, AnEventKeepsItsFirstTargetAndACloneOnlyItsData) {
    EventDispatcher first;
    EventDispatcher second;
    VantrelEvent event(VantrelEvent::ON_GIFT_SEND);
    event.fobject = 7;
    first.dispatchEvent(event);
    second.dispatchEvent(event);
    EXPECT_EQ(event.target(), &first);

    // The clone starts without a target, so its own first dispatch sets one.
    const auto copy = event.clone();
    second.dispatchEvent(copy);
    EXPECT_EQ(copy->target(), &second);
    EXPECT_EQ(std::any_cast<int>(copy->As<VantrelEvent>().fobject), 7);
    EXPECT_EQ(copy->toString(), "[FEvent  FEvent type bubbles cancelable eventPhase]");
}

TEST(EventDispatcherTest, TheBusAndAProxyDropAllTheirListenersAtOnce) {
    Counter counter;
    DelegateProxy<FEvent&> proxy;
    FEvent event("a");
    VantrelDispatcher::addEventListener("a", counter.listen());
    proxy.Event.Add(counter.listen());
    // In the second round nobody is left to hear, so the count stays at 2.
    for (int round = 0; round < 2; ++round) {
        VantrelDispatcher::dispatchEvent(event);
        proxy.Invoke(event);
        EXPECT_EQ(counter.heard, 2);
        VantrelDispatcher::Kill();
        proxy.RemoveAll();
    }
}

} // namespace
} // namespace brumvale
