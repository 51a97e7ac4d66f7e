#pragma once

#include "engine/scene/scene.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brumvale::services {

struct AnalyticsEvent {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// An outside service that collects product events.
class AnalyticsService : public engine::Tracked {
public:
    struct Collection {
        std::chrono::seconds minimumSession;
        std::chrono::seconds sessionTimeout;
    };

    virtual void Send(const AnalyticsEvent& event) = 0;
    /// Answers later, on the main thread: with nothing when the service is available, else with its status.
    virtual void CheckDependencies(engine::Delegate<std::optional<std::string>> done) = 0;
    virtual void EnableCollection(Collection collection) = 0;
};

/// The stand-in: it keeps the latest events in memory, and nothing leaves the machine.
class LocalAnalytics : public AnalyticsService {
public:
    void Send(const AnalyticsEvent& event) override;
    void CheckDependencies(engine::Delegate<std::optional<std::string>> done) override;
    void EnableCollection(Collection settings) override { collection = settings; }

    /// Makes the dependency check fail with this status.
    std::optional<std::string> failure;
    std::optional<Collection> collection;
    std::deque<AnalyticsEvent> events;
};

/// The two services that the game reports to.
struct AnalyticsServices : engine::System {
    std::unique_ptr<AnalyticsService> primary = std::make_unique<LocalAnalytics>();
    std::unique_ptr<AnalyticsService> secondary = std::make_unique<LocalAnalytics>();
};

} // namespace brumvale::services
