/*
 * Checks the frame scheduler, the fixed-step timers and the clock that follows the server's time.
 * Client serves all three by counting calls, either as a scheduled object or as a listener. Steps
 * and waits are simulated by the scene, so the expected counts are exact.
 */
#include "foundation/events/vantrel_dispatcher.h"
#include "foundation/time/runtime.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/timer.h"
#include "support/engine_test.h"

namespace brumvale {
namespace {

struct Client : engine::Tracked, IRuntime {
    void update() override { ++calls; }
    int calls = 0;
};

using TimeTest = EngineTest;

TEST_F(TimeTest, TheSchedulerSeesAnEntryOnlyFromItsFirstPass) {
    Runtime& runtime = Runtime::instance();
    Client twice;
    Client waiting;
    auto gone = std::make_unique<Client>();
    runtime.registerRuntime(twice);
    runtime.registerRuntime(twice);
    runtime.registerRuntime(waiting, 1, Runtime::STATE_PAUSED);
    runtime.registerRuntime(*gone);
    // Nothing is registered yet as far as this call can see, so both entries survive and the first
    // step makes two calls. The same call after that step removes just one.
    runtime.unregisterRuntime(twice);
    gone.reset();
    Step();
    EXPECT_EQ(twice.calls, 2);

    runtime.unregisterRuntime(twice);
    runtime.pauseAll();
    runtime.unpause(twice);
    Step();
    EXPECT_EQ(twice.calls, 3);
    EXPECT_EQ(waiting.calls, 0);

    runtime.unpause(waiting);
    runtime.pause(twice);
    Step();
    EXPECT_EQ(twice.calls, 3);
    EXPECT_EQ(waiting.calls, 1);
}

TEST_F(TimeTest, ATimerTicksAtEveryFixedStepUntilAllAreKilled) {
    Client client;
    // Neither the delay nor stop() has an effect: 1.01 seconds of steps 0.02 apart give 50 ticks,
    // and the spare 0.01 keeps rounding from losing one.
    Timer timer(5000);
    timer.addEventListener(TimerEvent::TIMER, {&client, &Client::update});
    timer.stop();
    Wait(1.01f);
    EXPECT_EQ(client.calls, 50);

    Timer::Kill();
    Wait(1);
    EXPECT_EQ(client.calls, 50);

    auto later = std::make_unique<Timer>(0);
    // The listener destroys the timer that is calling it, so a tick must survive the loss of its
    // own timer.
    later->addEventListener(TimerEvent::TIMER, [&] { later.reset(); });
    Step(3);
    EXPECT_FALSE(later);
    EXPECT_EQ(scene.root().Find("Flash_timers")->childCount(), 0);
}

TEST_F(TimeTest, TheClockRunsOnFromTheServersTimeAndAnnouncesEachMidnightOnce) {
    TimeManager& clock = TimeManager::Instance();
    Client midnights;
    clock.Midnight.Add({&midnights, &Client::update});
    VantrelDispatcher::addEventListener(VantrelEvent::ON_TIME_MIDNIGHT, {&midnights, &Client::update});
    Step();
    clock.Initialize(200000);
    EXPECT_EQ(clock.UnixTimeRound(), 0u);
    scene.Step(2.5f);
    EXPECT_NEAR(clock.UnixTime(), 200002.5, 1e-3);
    // Until a midnight is set, a full day is reported, not the 59198 seconds to the next multiple
    // of 86400.
    EXPECT_EQ(clock.TimeToNextMidnight(), 86400u);

    // A midnight in the past moves on by whole days: 27212 becomes 200012, ten seconds ahead.
    clock.SetTimeOfNextMidnight(200002 - 2 * 86400 + 10);
    EXPECT_EQ(clock.TimeToNextMidnight(), 10u);
    // The jump passes two midnights, at 200012 and 286412. Each step announces one of them, to the
    // clock's listener and the bus, so the count goes 2, 4 and then stays.
    scene.SkipRealTime(86400 + 10);
    for (const int heard : {2, 4, 4}) {
        Step();
        EXPECT_EQ(midnights.calls, heard);
    }

    const auto last = clock.UnixTimeRound();
    clock.Kill();
    Wait(2);
    EXPECT_EQ(clock.UnixTimeRound(), last);
    EXPECT_FALSE(clock.Midnight.HasListeners());
}

} // namespace
} // namespace brumvale
