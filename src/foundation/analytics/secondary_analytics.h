#pragma once

#include "services/analytics/analytics_service.h"

#include <optional>

namespace brumvale {

/// The way to the second analytics service, which drops events until it has reported itself ready.
class SecondaryAnalytics : public engine::System {
public:
    static void Initialize();
    static void LogEvent(const services::AnalyticsEvent& event);

private:
    void OnDependenciesChecked(const std::optional<std::string>& failure);

    bool _initialized = false;
};

} // namespace brumvale
