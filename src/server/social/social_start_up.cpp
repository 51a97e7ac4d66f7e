#include "server/social/social_start_up.h"

#include "server/social/social_manager.h"
#include "server/social/social_network_guest.h"

namespace brumvale {

void AddSocialNetworks(SocialManager& manager) {
    manager.AddSupportedNetwork(std::make_unique<SocialNetworkGuest>());
}

} // namespace brumvale
