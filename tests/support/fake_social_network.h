#pragma once

#include "content/player/player.h"
#include "server/social/social_network.h"

namespace brumvale {

/// A network that can wake friends and send them gifts, and answers Initialize only when the test says so.
class FakeSocialNetwork : public ISocialNetwork, public ISocialWake, public ISocialGifts {
public:
    void Initialize(InitializeCallback callback) override { initialized = callback; }
    void SignIn(SignInCallback callback) override {
        signedIn = true;
        callback(AuthResultEnum::Success);
    }
    void SignOut() override { signedIn = false; }
    void LoadSelfInfo(SelfInfoCallback callback) override {
        callback(std::make_shared<UserInfo>(UserInfo{.uid = "viewer"}));
    }
    void LoadFriends(FriendsCallback callback) override { callback(friends); }
    std::string GetCode() const override { return code; }
    std::string GetServerGroup() const override { return "ok"; }
    std::string ViewerId() const override { return "viewer"; }
    std::string UserId() const override { return "user"; }
    bool SignedIn() const override { return signedIn; }
    std::string GetGroupUrl() const override { return {}; }
    Packet CreateInitPacket() const override { return Packet("init"); }
    void Kill() override { signedIn = false; }
    void Wake(const std::string&, SocialCallback callback) override { callback(true); }
    void SendGiftFree(const std::string&, const LibraryItem&, SocialCallback callback) override {
        callback(delivers);
    }
    void SendGiftPaid(const std::string&, const LibraryItem&, SocialCallback callback) override {
        callback(delivers);
    }

    std::string code = "ok";
    InitializeCallback initialized;
    std::vector<UserInfoPtr> friends;
    bool signedIn = false;
    /// What a gift's dialog answers.
    bool delivers = true;
};

/// The same, and it carries requests for items as well; the friends asked are left to the game.
class FakeAskingNetwork final : public FakeSocialNetwork, public ISocialAsk {
public:
    FakeAskingNetwork() { code = "fb"; }
    void AskForItem(const LibraryItem&, AskCallback callback) override { callback(false, {}); }
};

/// The same, and it invites friends, as the demonstration network of the local server does; the
/// invitations go nowhere.
class FakeInvitingNetwork final : public FakeSocialNetwork, public ISocialInvite {
public:
    void InviteAny(SocialCallback callback) override { callback(true); }
    void InviteFew(const std::vector<std::string>&, SocialCallback callback) override { callback(true); }
    void InviteSpecific(const std::string&, SocialCallback callback) override { callback(true); }
};

} // namespace brumvale
