/*
 * Keeps push tags in memory and answers id requests with a fixed user id and an empty token.
 */
#include "services/push/local_push_service.h"

namespace brumvale::services {

PushService& PushService::Get() {
    return engine::Scene::Get<LocalPushService>();
}

void LocalPushService::SendTags(const std::map<std::string, std::string>& newTags) {
    for (const auto& [key, value] : newTags) {
        // Merges: a known key gets the new value, and tags not named stay.
        tags[key] = value;
    }
}

void LocalPushService::IdsAvailable(engine::Delegate<const std::string&, const std::string&> callback) {
    if (_initialized) {
        callback(kUserId, /*pushToken=*/"");
    }
}

} // namespace brumvale::services
