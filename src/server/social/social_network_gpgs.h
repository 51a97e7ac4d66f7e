#pragma once

#include "server/social/social_network.h"
#include "services/social/play_games_service.h"

namespace brumvale {

/// Playing with Google Play Games. At every start the platform's id token is traded for an id and a token of
/// the game server's own. A sign-in that the player cancels counts as an error.
class SocialNetworkGpgs final : public ISocialNetwork {
public:
    static constexpr const char* KeyGpgsEnabled = "gpgs_enabled";
    static constexpr const char* KeyGpgsUid = "gpgs_uid";
    static constexpr const char* KeyGpgsToken = "gpgs_token";

    explicit SocialNetworkGpgs(services::PlayGamesService& service) : _service(service) {}

    void Initialize(InitializeCallback callback) override;
    void SignIn(SignInCallback callback) override;
    void SignOut() override;
    void LoadSelfInfo(SelfInfoCallback callback) override;
    void LoadFriends(FriendsCallback callback) override { callback({}); }

    std::string GetCode() const override { return SocialNetworkCode::Gpgs; }
    std::string GetServerGroup() const override { return ServerGroup::Fb; }
    std::string ViewerId() const override { return _viewerId; }
    std::string UserId() const override { return _userId; }
    bool SignedIn() const override { return _signedIn; }
    std::string GetGroupUrl() const override { return {}; }
    VantrelNetworkPacket CreateInitPacket() const override;
    void Kill() override;

private:
    void InitializeGpgsImpl();
    void SendToBackend(SignInCallback callback);
    AuthResultEnum TakeAccount(const Json& reply);

    services::PlayGamesService& _service;
    bool _gpgsInitialized = false;
    bool _signedIn = false;
    std::string _viewerId;
    std::string _userId;
    std::string _token;
};

} // namespace brumvale
