#pragma once

#include "server/social/social_network.h"
#include "server/social/stored_sign_in.h"
#include "services/social/ok_service.h"

namespace brumvale {

struct SharePost;

/// Playing with an Odnoklassniki account, on a server group of its own. A sign-in that the player cancels
/// counts as an error; a dialog that has been opened counts as a success however it ends.
class SocialNetworkOk final : public ISocialNetwork,
                              public ISocialInvite,
                              public ISocialShare,
                              public ISocialGifts,
                              public ISocialWake {
public:
    static constexpr const char* KeyOkEnabled = "ok_enabled";

    explicit SocialNetworkOk(services::OkService& service) : _service(service) {}

    void Initialize(InitializeCallback callback) override;
    void SignIn(SignInCallback callback) override;
    void SignOut() override;
    void LoadSelfInfo(SelfInfoCallback callback) override;
    /// On a failure there are no friends.
    void LoadFriends(FriendsCallback callback) override;

    std::string GetCode() const override { return SocialNetworkCode::Ok; }
    std::string GetServerGroup() const override { return ServerGroup::Ok; }
    std::string ViewerId() const override { return _viewerId; }
    std::string UserId() const override { return _viewerId; }
    bool SignedIn() const override { return _signedIn; }
    std::string GetGroupUrl() const override;
    VantrelNetworkPacket CreateInitPacket() const override;
    void Kill() override;

    void InviteAny(SocialCallback callback) override { InviteFew({}, callback); }
    void InviteFew(const std::vector<std::string>& friendsIds, SocialCallback callback) override;
    void InviteSpecific(const std::string& friendId, SocialCallback callback) override {
        InviteFew({friendId}, callback);
    }
    void ShareLevelUp(int level, SocialCallback callback) override;
    void ShareMissionComplete(const Mission& mission, SocialCallback callback) override;
    void ShareNewVehicle(const LibraryItem& libraryItem, SocialCallback callback) override;

    // The network has no part in these: the game server delivers them.
    void SendGiftFree(const std::string&, const LibraryItem&, SocialCallback callback) override {
        callback(true);
    }
    void SendGiftPaid(const std::string&, const LibraryItem&, SocialCallback callback) override {
        callback(true);
    }
    void Wake(const std::string&, SocialCallback callback) override { callback(true); }

private:
    using Profile = services::OkService::Profile;

    void Authorize(SignInCallback callback);
    void OkAuthSuccess(SignInCallback callback);
    void Share(const std::optional<SharePost>& post, SocialCallback callback);

    services::OkService& _service;
    /// What is asked about each friend.
    const std::vector<std::string> _fields{"UID", "FIRST_NAME", "LAST_NAME", "PIC128X128"};
    StoredSignIn _stored{SocialNetworkCode::Ok, KeyOkEnabled};
    bool _signedIn = false;
    std::string _viewerId;
    std::optional<Profile> _okUserInfo;
};

} // namespace brumvale
