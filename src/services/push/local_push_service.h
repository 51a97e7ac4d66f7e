#pragma once

#include "services/push/push_service.h"

namespace brumvale::services {

/// Stands in for the push service: it remembers what it is told and contacts nobody.
class LocalPushService final : public PushService {
public:
    static constexpr const char* kUserId = "local";

    void Initialize(const std::string& /*appId*/) override { _initialized = true; }
    void SendTags(const std::map<std::string, std::string>& newTags) override;
    /// A service that has not been started has no ids, and does not answer.
    void IdsAvailable(engine::Delegate<const std::string&, const std::string&> callback) override;

    std::map<std::string, std::string> tags;

private:
    bool _initialized = false;
};

} // namespace brumvale::services
