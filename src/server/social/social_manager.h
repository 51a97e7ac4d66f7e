#pragma once

#include "engine/core/signal.h"
#include "foundation/core/singleton.h"
#include "server/social/social_network.h"

#include <cstdint>
#include <memory>

namespace brumvale {

/// The registry of the social networks. The first that is signed in is the current one, and says who the
/// player is. A feature goes to the first signed-in network that has it, and is declined when none has.
class SocialManager : public Singleton<SocialManager>,
                      public ISocialInvite,
                      public ISocialAsk,
                      public ISocialShare,
                      public ISocialGifts,
                      public ISocialWake {
public:
    static SocialManager& instance() { return Instance(); }

    /// Throws when its code is taken.
    void AddSupportedNetwork(std::unique_ptr<ISocialNetwork> socialNetwork);
    /// Lets one network after another sign in from what is stored, then raises Initialized.
    void Initialize();
    /// Forgets all sign-ins, but not what is stored.
    void Kill();

    engine::Signal<> Initialized;

    // ---- signing in and out

    /// Only a guest, or nobody, can move to a social network.
    bool CanSignIn(std::string_view networkCode) const;
    bool CanSignOut(std::string_view networkCode) const { return IsSignedIn(networkCode); }
    bool IsSignedIn(std::string_view networkCode) const;
    /// The current network stays so until the game is loaded again.
    void SignIn(std::string_view networkCode, ISocialNetwork::SignInCallback callback);
    void SignOut(std::string_view networkCode);

    // ---- the player

    bool IsAnyNetworkSignedIn() const { return !_signedNetworks.empty(); }
    /// Signed in as a guest and in no other way.
    bool IsGuest() const;
    /// "fb" when no network is signed in.
    std::string GetServerGroup() const;
    /// The network that the player plays with; none when none is signed in.
    std::optional<std::string> CurrentNetworkCode() const;
    /// These three give none then.
    std::optional<std::string> ViewerId() const;
    std::optional<std::string> UserId() const;
    std::optional<VantrelNetworkPacket> CreateInitPacket() const;
    /// These two throw then.
    void LoadSelfInfo(ISocialNetwork::SelfInfoCallback callback);
    void LoadFriends(ISocialNetwork::FriendsCallback callback);

    /// The first community page that a signed-in network has.
    std::optional<std::string> GetGroupUrl() const;
    /// The clock by which the server group's discounts, missions and shop items are dated.
    std::uint32_t SocialFixedUnixTime() const;

    // ---- features

    /// Looks at the current network alone.
    bool IsInviteAvailable() const;
    /// A signed-in network carries requests for items to friends.
    bool IsAskAvailable() const;
    void InviteAny(SocialCallback callback) override;
    void InviteFew(const std::vector<std::string>& friendsIds, SocialCallback callback) override;
    void InviteSpecific(const std::string& friendId, SocialCallback callback) override;
    void AskForItem(const LibraryItem& libraryItem, AskCallback callback) override;
    void ShareLevelUp(int level, SocialCallback callback) override;
    void ShareMissionComplete(const Mission& mission, SocialCallback callback) override;
    void ShareNewVehicle(const LibraryItem& libraryItem, SocialCallback callback) override;
    void SendGiftFree(const std::string& friendId, const LibraryItem& libraryItem,
                      SocialCallback callback) override;
    void SendGiftPaid(const std::string& friendId, const LibraryItem& libraryItem,
                      SocialCallback callback) override;
    void Wake(const std::string& friendId, SocialCallback callback) override;

protected:
    virtual void OnInitialized() { Initialized.Emit(); }

private:
    /// Both may be null.
    ISocialNetwork* Find(std::string_view networkCode) const;
    ISocialNetwork* Current() const { return _signedNetworks.empty() ? nullptr : _signedNetworks.front(); }
    void InitializeNext();
    void SocialNetworkInitializeComplete(ISocialNetwork& network);

    std::vector<std::unique_ptr<ISocialNetwork>> _supportedNetworks;
    /// In the order in which they signed in.
    std::vector<ISocialNetwork*> _signedNetworks;
    size_t _index = 0;
};

} // namespace brumvale
