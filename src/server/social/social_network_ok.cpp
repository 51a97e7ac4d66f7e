/*
 * Signs the player in through the OK service and reads the profile, friends, invitations and posts
 * from it. A sign-in runs as a chain of callbacks: start the service, ask for authorization if
 * there is no session yet, then load the player's own profile. The profile is the last step, and
 * not until it arrives are the signed-in flag, the viewer id and the stored preference set. That
 * preference lets a later start sign in by itself, and signing out removes it. Level, mission and
 * vehicle posts share one path, which loads a picture before it publishes.
 */
#include "server/social/social_network_ok.h"

#include "content/player/player.h"
#include "content/texts/vantrel_texts.h"
#include "engine/render/sprite.h"
#include "foundation/loading/assets_manager_new.h"
#include "server/social/share_post.h"
#include "server/social/social_manager.h"
#include "services/settings.h"

namespace brumvale {
namespace {

using services::OkService;

UserInfoPtr CreateUser(const OkService::Profile& userInfo, bool isAppFriend) {
    return std::make_shared<UserInfo>(UserInfo{.uid = userInfo.uid,
                                               .firstName = userInfo.firstName,
                                               .lastName = userInfo.lastName,
                                               .avatarUrl = userInfo.pictureUrl,
                                               .isAppFriend = isAppFriend});
}

// An absent list means that the request failed, and an empty one that the player has no friends
// here. Both give an empty result, but only the failure is logged, so loading goes on either way.
std::vector<UserInfoPtr> CreateFriends(const std::optional<OkService::Profiles>& profiles) {
    if (!profiles) {
        engine::LogError("Friends not loaded, continue loading without it");
        return {};
    }
    std::vector<UserInfoPtr> friends;
    for (const OkService::Profile& profile : *profiles) {
        friends.push_back(CreateUser(profile, true));
    }
    return friends;
}

} // namespace

void SocialNetworkOk::Initialize(InitializeCallback callback) {
    // The stored sign-in is tried only while no other network is signed in. The result of that
    // attempt is dropped: the callback reports that initialization is over, and the caller has to
    // ask SignedIn() whether it worked.
    if (!SocialManager::instance().IsAnyNetworkSignedIn() && _stored.enabled()) {
        SignIn({this, [this, callback](AuthResultEnum) { callback(*this); }});
    } else {
        callback(*this);
    }
}

void SocialNetworkOk::SignIn(SignInCallback callback) {
    const auto onInitialized = [this, callback](bool success) {
        if (!success) {
            engine::LogError("[AuthMethodOk] OK.Init() failed");
            // Each branch must answer the callback or pass it on, since Initialize above waits for
            // it before it reports.
            callback(AuthResultEnum::Error);
        } else if (_service.signedIn()) {
            OkAuthSuccess(callback);
        } else {
            Authorize(callback);
        }
    };
    _service.Initialize({this, onInitialized});
}

void SocialNetworkOk::Authorize(SignInCallback callback) {
    const auto onAuthorized = [this, callback = std::move(callback)](bool success) {
        if (success) {
            OkAuthSuccess(callback);
        } else {
            engine::LogError("[AuthMethodOk] OK.Auth() failed");
            callback(AuthResultEnum::Error);
        }
    };
    _service.Authorize({this, onAuthorized});
}

// Authorization alone does not count as signed in. Without a profile there is no viewer id, so the
// result is an error and neither the state nor the stored preference changes.
void SocialNetworkOk::OkAuthSuccess(SignInCallback callback) {
    const auto onProfile = [this, callback = std::move(callback)](const std::optional<Profile>& profile) {
        if (!profile) {
            callback(AuthResultEnum::Error);
            return;
        }
        engine::LogInfo("OK current user info received");
        _signedIn = true;
        _viewerId = profile->uid;
        _okUserInfo = profile;
        _stored.Remember();
        callback(AuthResultEnum::Success);
    };
    engine::LogInfo("OK auth success");
    _service.LoadOwnProfile({this, onProfile});
}

void SocialNetworkOk::SignOut() {
    _service.SignOut();
    _signedIn = false;
    _stored.Forget();
}

// Clears what is held in memory but leaves the stored preference and the service's session alone,
// unlike SignOut, so the next start can still sign in by itself.
void SocialNetworkOk::Kill() {
    _signedIn = false;
    _viewerId.clear();
    _okUserInfo.reset();
}

std::string SocialNetworkOk::GetGroupUrl() const {
    return services::CurrentSettings().okGroupUrl;
}

Packet SocialNetworkOk::CreateInitPacket() const {
    return InitPacket(Packet::FieldToken, _service.accessToken());
}

void SocialNetworkOk::LoadSelfInfo(SelfInfoCallback callback) {
    if (_okUserInfo) {
        callback(CreateUser(*_okUserInfo, false));
    } else {
        engine::LogError("LoadSelfInfo failed: _okUserInfo is null");
    }
}

// Works in two requests: first the ids of the friends who use the app, then the profiles for those
// ids. A failure of either reaches CreateFriends as nullopt.
void SocialNetworkOk::LoadFriends(FriendsCallback callback) {
    const auto onProfiles = [callback](const std::optional<OkService::Profiles>& profiles) {
        callback(CreateFriends(profiles));
    };
    const auto onIds = [this, onProfiles](const std::optional<OkService::Ids>& ids) {
        if (!ids) {
            onProfiles(std::nullopt);
        } else if (ids->empty()) {
            // With no ids there is nothing to ask, so an empty list is passed on without a second
            // request.
            onProfiles(OkService::Profiles());
        } else {
            _service.LoadProfiles(*ids, _fields, onProfiles);
        }
    };
    _service.LoadAppFriendIds({this, onIds});
}

void SocialNetworkOk::InviteFew(const std::vector<std::string>& friendsIds, SocialCallback callback) {
    _service.Invite(VantrelTexts::TXT_REQUEST_INVITE_FRIEND, friendsIds, [callback] { callback(true); });
}

void SocialNetworkOk::ShareLevelUp(int level, SocialCallback callback) {
    Share(SharePost::OfLevelUp(level), std::move(callback));
}

void SocialNetworkOk::ShareMissionComplete(const Mission& mission, SocialCallback callback) {
    Share(SharePost::OfMission(mission), std::move(callback));
}

void SocialNetworkOk::ShareNewVehicle(const LibraryItem& libraryItem, SocialCallback callback) {
    Share(SharePost::OfVehicle(libraryItem, GetCode()), std::move(callback));
}

void SocialNetworkOk::Share(const std::optional<SharePost>& post, SocialCallback callback) {
    if (!post) {
        callback(false);
        return;
    }
    // The text is copied into the callback because `post` is a reference to the caller's
    // temporary, which is gone by the time the picture has loaded.
    const auto publish = [this, text = post->text,
                          callback = std::move(callback)](const engine::SpritePtr& picture) {
        _service.Publish(
            {.link = services::CurrentSettings().okAppUrl, .text = text, .photo = picture->texture()},
            [callback] { callback(true); });
    };
    AssetsManagerNew::Instance().LoadSprite(post->pictureUrl, {this, publish});
}

} // namespace brumvale
