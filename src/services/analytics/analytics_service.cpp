/*
 * Stores analytics events in a bounded queue and answers the dependency check through a
 * short-lived node, so the answer comes after the call has returned.
 */
#include "services/analytics/analytics_service.h"

namespace brumvale::services {

void LocalAnalytics::Send(const AnalyticsEvent& event) {
    constexpr size_t kKeptEvents = 100;
    events.push_back(event);
    // The 101st event pushes out the oldest, which keeps memory bounded.
    if (events.size() > kKeptEvents) {
        events.pop_front();
    }
}

void LocalAnalytics::CheckDependencies(engine::Delegate<std::optional<std::string>> done) {
    engine::Node& check = engine::Node::Create("AnalyticsCheck");
    check.Add<engine::Component>().CallAfter(0.0f, [&check, done, status = failure] {
        check.Destroy();
        done(status);
    });
}

} // namespace brumvale::services
