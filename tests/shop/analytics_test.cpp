/*
 * Sends game events through BrumvaleAnalytics and compares what the two local services recorded,
 * the second of which takes part only once it is ready.
 */
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/analytics/secondary_analytics.h"
#include "support/engine_test.h"

namespace brumvale {
namespace {

using Events = std::deque<services::AnalyticsEvent>;

class AnalyticsTest : public EngineTest {
protected:
    services::AnalyticsServices& both = engine::Scene::Get<services::AnalyticsServices>();
    // A cast to a reference throws if the service is of another type, so a wrong setup cannot pass
    // unnoticed.
    services::LocalAnalytics& first = dynamic_cast<services::LocalAnalytics&>(*both.primary);
    services::LocalAnalytics& second = dynamic_cast<services::LocalAnalytics&>(*both.secondary);
    BrumvaleAnalytics& analytics = engine::Scene::Get<BrumvaleAnalytics>();
};

TEST_F(AnalyticsTest, TheSecondServiceHearsOnlyOnceItIsReady) {
    SecondaryAnalytics::Initialize();
    analytics.OnLevelUp(2);
    Step();
    analytics.OnLevelUp(3);
    analytics.OnError("first only");
    // The first service has both level-ups and the error; the second missed level 2, sent before
    // the frame that made it ready.
    EXPECT_EQ(first.events.size(), 3u);
    EXPECT_EQ(second.events, (Events{{"level_up", {{"level", 3}}}}));
}

TEST_F(AnalyticsTest, AnUnavailableSecondServiceDropsItsEvents) {
    second.failure = "disabled";
    SecondaryAnalytics::Initialize();
    Step();
    analytics.OnBankWindowOpen();
    EXPECT_EQ(log.TakeErrors("disabled"), 1);
    EXPECT_EQ(first.events, Events{{"BANK_WINDOW_OPEN"}});
    EXPECT_EQ(second.events, Events{});
}

} // namespace
} // namespace brumvale
