/*
 * Brings the social services up in two steps: a task that waits for Facebook, and a function that
 * hands the network objects to the manager.
 */
#include "server/social/social_start_up.h"

#include "server/social/social_manager.h"
#include "server/social/social_network_fb.h"
#include "server/social/social_network_gpgs.h"
#include "server/social/social_network_guest.h"
#include "server/social/social_network_ok.h"
#include "services/settings.h"

namespace brumvale {

engine::Task StartFacebookService() {
    services::FacebookService& facebook = services::FacebookService::Get();
    facebook.Initialize(services::CurrentSettings().fbAppId);
    // Readiness is polled once a frame, so the game keeps running meanwhile. There is no time
    // limit: the task lasts as long as the service stays unready.
    while (!facebook.initialized()) {
        co_await engine::NextFrame();
    }
}

void AddSocialNetworks(SocialManager& manager) {
    // The manager takes ownership of the network objects.
    manager.AddSupportedNetwork(std::make_unique<SocialNetworkGpgs>(services::PlayGamesService::Get()));
    manager.AddSupportedNetwork(std::make_unique<SocialNetworkFb>(services::FacebookService::Get()));
    manager.AddSupportedNetwork(std::make_unique<SocialNetworkOk>(services::OkService::Get()));
    manager.AddSupportedNetwork(std::make_unique<SocialNetworkGuest>());
}

} // namespace brumvale
