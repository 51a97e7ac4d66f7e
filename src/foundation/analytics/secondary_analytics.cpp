/*
 * One flag guards the second service. Initialize asks for a dependency check, and its answer
 * either enables collection and then sets the flag, or logs the failure and leaves the flag as it
 * was. LogEvent reads the flag at each call.
 */
#include "foundation/analytics/secondary_analytics.h"

#include "engine/core/log.h"

namespace brumvale {
namespace {

services::AnalyticsService& Service() {
    return *engine::Scene::Get<services::AnalyticsServices>().secondary;
}

} // namespace

void SecondaryAnalytics::Initialize() {
    Service().CheckDependencies(
        {&engine::Scene::Get<SecondaryAnalytics>(), &SecondaryAnalytics::OnDependenciesChecked});
}

void SecondaryAnalytics::OnDependenciesChecked(const std::optional<std::string>& failure) {
    using namespace std::chrono_literals;
    if (failure) {
        engine::LogError("Could not resolve the analytics dependencies: {}", *failure);
        return;
    }
    Service().EnableCollection({.minimumSession = 10s, .sessionTimeout = 30min});
    _initialized = true;
}

void SecondaryAnalytics::LogEvent(const services::AnalyticsEvent& event) {
    // Events that come too early are not stored, so none is sent late.
    if (engine::Scene::Get<SecondaryAnalytics>()._initialized) {
        Service().Send(event);
    }
}

} // namespace brumvale
