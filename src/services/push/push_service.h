#pragma once

#include "engine/scene/scene.h"

#include <map>
#include <string>

namespace brumvale::services {

/// The push-notification service.
class PushService : public engine::System {
public:
    static PushService& Get();

    /// Notifications that arrive while the game is in front are not shown, and opening one does nothing more.
    virtual void Initialize(const std::string& appId) = 0;
    virtual void SendTags(const std::map<std::string, std::string>& tags) = 0;
    /// Calls back with this device's user id and push token.
    virtual void IdsAvailable(engine::Delegate<const std::string&, const std::string&> callback) = 0;
};

} // namespace brumvale::services
