#pragma once

// The last two steps of the launch.

#include "content/records/value_records.h"
#include "server/launch/launch_step.h"

namespace brumvale {

/// Loads the gifts, requests and bonuses that friends have sent into VantrelGlobals::NOTIFICATIONS.
class ActionLoadNotifications final : public LaunchStep {
public:
    /// Reads "type|user|time|item" or "type|user|time|item;count;...". None for another type, and for a
    /// text that cannot be read.
    static std::optional<NotificationVO> Parse(std::string_view text);

    void onActionFinish() override;

private:
    void Start() override;
    void handlerResponse(const Json& response);
};

/// Makes the last local preparations, and tells the server where to send push notifications.
class ActionFinishLaunching final : public LaunchStep {
public:
    void onActionFinish() override;

private:
    void Start() override;
};

} // namespace brumvale
