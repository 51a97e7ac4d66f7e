#pragma once

#include "server/social/social_network.h"
#include "server/social/stored_sign_in.h"
#include "services/social/facebook_service.h"

namespace brumvale {

struct SharePost;

/// Playing with a Facebook account, whose id and access token the game server takes as they are. A dialog
/// that has been opened counts as a success however it ends, except when it asks for an item.
class SocialNetworkFb final : public ISocialNetwork,
                              public ISocialAsk,
                              public ISocialShare,
                              public ISocialGifts,
                              public ISocialWake {
public:
    static constexpr const char* KeyFbEnabled = "fb_enabled";
    /// Set while a guest is moving here. A start that finds it stays with the guest: signing in would found
    /// an empty farm in the place that the guest's was to take.
    static constexpr const char* kKeyMoveUnfinished = "fb_move_unfinished";

    explicit SocialNetworkFb(services::FacebookService& service) : _service(service) {}

    void Initialize(InitializeCallback callback) override;
    void SignIn(SignInCallback callback) override;
    void SignOut() override;
    /// On a failure it opens the connection window instead of calling back.
    void LoadSelfInfo(SelfInfoCallback callback) override;
    /// On a failure there are no friends.
    void LoadFriends(FriendsCallback callback) override;

    std::string GetCode() const override { return SocialNetworkCode::Fb; }
    std::string GetServerGroup() const override { return ServerGroup::Fb; }
    std::string ViewerId() const override { return _viewerId; }
    std::string UserId() const override { return _viewerId; }
    bool SignedIn() const override { return _signedIn; }
    std::string GetGroupUrl() const override;
    VantrelNetworkPacket CreateInitPacket() const override;
    void Kill() override;

    void AskForItem(const LibraryItem& libraryItem, AskCallback callback) override;
    void ShareLevelUp(int level, SocialCallback callback) override;
    void ShareMissionComplete(const Mission& mission, SocialCallback callback) override;
    void ShareNewVehicle(const LibraryItem& libraryItem, SocialCallback callback) override;
    void SendGiftFree(const std::string& friendId, const LibraryItem& libraryItem,
                      SocialCallback callback) override;
    void SendGiftPaid(const std::string& friendId, const LibraryItem& libraryItem,
                      SocialCallback callback) override;
    void Wake(const std::string& friendId, SocialCallback callback) override;

private:
    using Result = services::FacebookService::Result;

    AuthResultEnum TakeSignInResult(const Result& result);
    void TakeSession();
    /// The text without the player's id and token, which an error may quote.
    std::string WithoutSecrets(std::string text) const;
    void SendGiftImpl(const std::string& friendId, const LibraryItem& libraryItem, SocialCallback callback);
    void Share(const std::optional<SharePost>& post, SocialCallback callback);

    services::FacebookService& _service;
    const std::vector<std::string> _permissions{"public_profile", "email", "user_friends"};
    StoredSignIn _stored{SocialNetworkCode::Fb, KeyFbEnabled};
    bool _signedIn = false;
    std::string _viewerId;
};

} // namespace brumvale
