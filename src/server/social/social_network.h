#pragma once

#include "content/fwd.h"
#include "content/records/social_network_code.h"
#include "content/static_id.h"
#include "server/protocol/vantrel_network_packet.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {

class Mission;

enum class AuthResultEnum { Success, Canceled, Error };

struct ServerGroup {
    static constexpr StaticId Fb = "fb";
    static constexpr StaticId Ok = "ok";
    static constexpr StaticId Vk = "vk";
};

/// One way for the player to be known to the game server. Each operation with a callback calls it once, at
/// once or later.
class ISocialNetwork : public engine::Tracked {
public:
    using InitializeCallback = engine::Delegate<ISocialNetwork&>;
    using SignInCallback = engine::Delegate<AuthResultEnum>;
    using SelfInfoCallback = engine::Delegate<const UserInfoPtr&>;
    using FriendsCallback = engine::Delegate<const std::vector<UserInfoPtr>&>;

    /// May sign in, without asking the player, from what is stored.
    virtual void Initialize(InitializeCallback callback) = 0;
    virtual void SignIn(SignInCallback callback) = 0;
    /// Forgets what is stored too.
    virtual void SignOut() = 0;
    virtual void LoadSelfInfo(SelfInfoCallback callback) = 0;
    virtual void LoadFriends(FriendsCallback callback) = 0;

    virtual std::string GetCode() const = 0;
    virtual std::string GetServerGroup() const = 0;
    /// The person's id in the network, and that under which the game server knows them.
    virtual std::string ViewerId() const = 0;
    virtual std::string UserId() const = 0;
    virtual bool SignedIn() const = 0;
    /// The game's community page; empty when there is none.
    virtual std::string GetGroupUrl() const = 0;
    virtual VantrelNetworkPacket CreateInitPacket() const = 0;
    /// Forgets the sign-in, but not what is stored.
    virtual void Kill() = 0;

protected:
    /// The "init" packet with the network's credential in that field.
    static VantrelNetworkPacket InitPacket(std::string_view tokenField, std::string_view token);
};

// What a network may offer besides. A callback may be empty, and is told whether the player went through
// with it.

using SocialCallback = engine::Delegate<bool>;

class ISocialInvite {
public:
    virtual ~ISocialInvite() = default;
    virtual void InviteAny(SocialCallback callback) = 0;
    virtual void InviteFew(const std::vector<std::string>& friendsIds, SocialCallback callback) = 0;
    virtual void InviteSpecific(const std::string& friendId, SocialCallback callback) = 0;
};

class ISocialAsk {
public:
    /// Also takes the ids of the friends who were asked.
    using AskCallback = engine::Delegate<bool, const std::vector<std::string>&>;

    virtual ~ISocialAsk() = default;
    virtual void AskForItem(const LibraryItem& libraryItem, AskCallback callback) = 0;
};

class ISocialShare {
public:
    virtual ~ISocialShare() = default;
    virtual void ShareLevelUp(int level, SocialCallback callback) = 0;
    virtual void ShareMissionComplete(const Mission& mission, SocialCallback callback) = 0;
    virtual void ShareNewVehicle(const LibraryItem& libraryItem, SocialCallback callback) = 0;
};

class ISocialGifts {
public:
    virtual ~ISocialGifts() = default;
    virtual void SendGiftFree(const std::string& friendId, const LibraryItem& libraryItem,
                              SocialCallback callback) = 0;
    virtual void SendGiftPaid(const std::string& friendId, const LibraryItem& libraryItem,
                              SocialCallback callback) = 0;
};

class ISocialWake {
public:
    virtual ~ISocialWake() = default;
    virtual void Wake(const std::string& friendId, SocialCallback callback) = 0;
};

} // namespace brumvale
