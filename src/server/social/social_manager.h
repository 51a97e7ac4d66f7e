#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "foundation/core/singleton.h"
#include "server/protocol/vantrel_network_packet.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {

enum class AuthResultEnum { Success, Canceled, Error };

struct ServerGroup {
    static constexpr const char* Fb = "fb";
};

/// The registry of the social networks. The first that is signed in says who the player is.
class SocialManager : public Singleton<SocialManager> {
public:
    static SocialManager& instance() { return Instance(); }

    /// Lets each network sign in from what is stored, then raises Initialized.
    void Initialize();
    void SignIn(const std::string& networkCode, engine::Delegate<AuthResultEnum> callback);
    void Kill();

    bool IsAnyNetworkSignedIn() const;
    std::string GetServerGroup() const;
    /// These two give none when no network is signed in.
    std::optional<std::string> UserId() const;
    std::optional<VantrelNetworkPacket> CreateInitPacket() const;

    void LoadSelfInfo(engine::Delegate<const UserInfoPtr&> callback);
    void LoadFriends(engine::Delegate<const std::vector<UserInfoPtr>&> callback);

    engine::Signal<> Initialized;
};

} // namespace brumvale
