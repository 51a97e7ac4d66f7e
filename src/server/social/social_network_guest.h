#pragma once

#include "server/social/social_network.h"

namespace brumvale {

/// Playing without a social account: the game server makes an account for the device, and the id and token
/// that it gives sign the player in at every later start.
class SocialNetworkGuest final : public ISocialNetwork {
public:
    static constexpr const char* KeyGuestEnabled = "guest_enabled";
    static constexpr const char* KeyGuestUid = "guest_uid";
    static constexpr const char* KeyGuestToken = "guest_token";
    static constexpr const char* KeyDeviceId = "device_id";
    // The same three in the older format, which is kept in step.
    static constexpr const char* KeyAuth = "auth";
    static constexpr const char* KeyUid = "uid";
    static constexpr const char* KeyToken = "token";

    /// Takes over an account that is stored in the older format.
    SocialNetworkGuest();

    void Initialize(InitializeCallback callback) override;
    void SignIn(SignInCallback callback) override;
    void SignOut() override { DeleteGuestAuthData(); }
    void LoadSelfInfo(SelfInfoCallback callback) override;
    void LoadFriends(FriendsCallback callback) override { callback({}); }

    std::string GetCode() const override { return SocialNetworkCode::Guest; }
    std::string GetServerGroup() const override { return ServerGroup::Fb; }
    std::string ViewerId() const override { return _viewerId; }
    std::string UserId() const override { return _viewerId; }
    bool SignedIn() const override { return _signedIn; }
    std::string GetGroupUrl() const override;
    VantrelNetworkPacket CreateInitPacket() const override;
    void Kill() override;

    void SetGuestAuthData(const std::string& uid, const std::string& token);
    void DeleteGuestAuthData();
    void DeleteGeneratedDeviceId();

private:
    const std::string& DeviceId();

    bool _signedIn = false;
    std::string _deviceId;
    std::string _viewerId;
    std::string _token;
};

} // namespace brumvale
