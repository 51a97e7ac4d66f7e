/*
 * Lets the player sign in and play through Facebook, by way of one service object. Initialize and
 * SignIn both end in TakeSession when they succeed; it is the one place that sets _signedIn and
 * remembers the sign-in for the next start. SignOut undoes both, while Kill clears memory alone.
 * The loads get JSON text back, which the helpers at the top turn into users, and a bad answer
 * leaves the result empty instead of half filled. Gifts, wakes and shares are declined until the
 * service is initialized.
 */
#include "server/social/social_network_fb.h"

#include "content/catalogue/library_item.h"
#include "content/player/player.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/error.h"
#include "foundation/util/json.h"
#include "foundation/util/string_utils.h"
#include "server/launch/launch_step.h"
#include "server/social/share_post.h"
#include "services/settings.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

constexpr const char* kSelfQuery = "/me?fields=first_name,last_name,id,picture.width(100).height(100)";
// One reply holds at most 100 friends, and LoadFriends asks once, so further ones are not loaded.
// The fields named here are the paths that CreateUser reads, so the two change together.
constexpr const char* kFriendsQuery =
    "/me?fields=friends.limit(100).fields(first_name,last_name,picture.width(100).height(100))";
/// Stands in the log for what could hold a token or somebody's id.
constexpr const char* kWithheld = "(withheld)";

/// Null when the path, such as "/picture/data", leads nowhere.
Json At(const Json& json, const char* path) {
    const Json::json_pointer pointer(path);
    return json.contains(pointer) ? json.at(pointer) : Json();
}

std::optional<std::string> TextAt(const Json& json, const char* path) {
    const Json value = At(json, path);
    if (value.is_null()) {
        return std::nullopt;
    }
    // A number is written out as text: an id sent as 42 becomes "42", the same as if it had come
    // quoted.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

UserInfoPtr CreateUser(const Json& dict, bool isAppFriend) {
    const std::optional<std::string> uid = TextAt(dict, "/id");
    if (!uid) {
        std::string entries;
        // Strings are quoted as they are, other values withheld: {"picture": {...}, "type":
        // "user"} gives "picture=(withheld); type=user; ".
        for (const auto& [key, value] : dict.items()) {
            // The address of a picture gives the id away.
            entries += fmt::format("{}={}; ", key, value.is_string() ? value.get<std::string>() : kWithheld);
        }
        throw Error("Facebook userInfo without id: " + entries);
    }
    return std::make_shared<UserInfo>(UserInfo{.uid = uid,
                                               .firstName = TextAt(dict, "/first_name").value_or(""),
                                               .lastName = TextAt(dict, "/last_name").value_or(""),
                                               .avatarUrl = TextAt(dict, "/picture/data/url"),
                                               .isAppFriend = isAppFriend});
}

std::vector<UserInfoPtr> CreateFriends(const Json& self) {
    std::vector<UserInfoPtr> friends;
    // Without a list At() yields null, and looping over a JSON null takes no steps, so the result
    // is empty. One entry without an id throws and gives up the whole list.
    for (const Json& entry : At(self, "/friends/data")) {
        friends.push_back(CreateUser(entry, true));
    }
    return friends;
}

const char* OutcomeOf(const services::FacebookService::Result& result) {
    return result.cancelled ? "cancelled" : result.error.empty() ? "done" : "failed";
}

bool Delivered(const services::FacebookService::Result& result) {
    return !result.cancelled && result.error.empty();
}

} // namespace

void SocialNetworkFb::Initialize(InitializeCallback callback) {
    // SignOut removes the marker and the stored sign-in, so it has to run before enabled() is
    // asked. The marker thus holds back a single start.
    if (LocalStorage::HasKey(kKeyMoveUnfinished)) {
        SignOut();
    }
    if (_stored.enabled()) {
        SignIn({this, [this, callback](AuthResultEnum) { callback(*this); }});
    } else {
        callback(*this);
    }
}

void SocialNetworkFb::SignIn(SignInCallback callback) {
    // A session that the service still holds, for instance after Kill, is taken over without a
    // dialog.
    if (_service.signedIn()) {
        engine::LogInfo("[AuthMethodFacebook] SignIn result: true (already signed in)");
        TakeSession();
        callback(AuthResultEnum::Success);
        return;
    }
    _service.SignIn(_permissions,
                    {this, [this, callback](const Result& result) { callback(TakeSignInResult(result)); }});
}

AuthResultEnum SocialNetworkFb::TakeSignInResult(const Result& result) {
    if (result.cancelled) {
        engine::LogWarning("[AuthMethodFacebook] SignIn result: false (cancelled)");
        // Without this the next Initialize would sign in by itself again, though the player has
        // just called it off.
        _stored.Forget();
        return AuthResultEnum::Canceled;
    }
    // The service's session decides, not the error text: a result with an empty error but no
    // session is still an error.
    if (!_service.signedIn()) {
        engine::LogError("[AuthMethodFacebook] SignIn result: false (Error: {}, RawResult: {})", result.error,
                         kWithheld);
        _stored.Forget();
        return AuthResultEnum::Error;
    }
    engine::LogInfo("[AuthMethodFacebook] SignIn result: true");
    TakeSession();
    return AuthResultEnum::Success;
}

void SocialNetworkFb::TakeSession() {
    _signedIn = true;
    _viewerId = _service.userId();
    // The move is complete at this point. Were the marker left, the next start would find it and
    // sign out.
    LocalStorage::DeleteKey(kKeyMoveUnfinished);
    _stored.Remember();
}

void SocialNetworkFb::SignOut() {
    if (_service.signedIn()) {
        _service.SignOut();
    }
    LocalStorage::DeleteKey(kKeyMoveUnfinished);
    _stored.Forget();
    _signedIn = false;
}

void SocialNetworkFb::Kill() {
    _viewerId.clear();
    _signedIn = false;
}

std::string SocialNetworkFb::GetGroupUrl() const {
    return services::CurrentSettings().fbGroupUrl;
}

Packet SocialNetworkFb::CreateInitPacket() const {
    return InitPacket(Packet::FieldFbToken, _service.accessToken());
}

std::string SocialNetworkFb::WithoutSecrets(std::string text) const {
    // The token goes first: with token "ab42cd" and id "42", hiding the id first would leave
    // "ab(withheld)cd", which no longer matches the token, so its other parts would stay readable.
    // An empty secret is skipped, having nothing to match.
    for (const std::string& secret : {_service.accessToken(), _service.userId()}) {
        text = secret.empty() ? text : StringUtils::Replace(text, secret, kWithheld);
    }
    return text;
}

void SocialNetworkFb::LoadSelfInfo(SelfInfoCallback callback) {
    const auto onResult = [this, callback](const Result& result) {
        UserInfoPtr self;
        engine::Guarded([&] {
            if (!result.error.empty()) {
                throw Error(WithoutSecrets(
                    fmt::format("Facebook loadSelfInfo error: {}({})", result.error, result.rawResult)));
            }
            // Broken JSON does not throw here but parses to a discarded value. CreateUser finds no
            // id in that and throws, so it ends like any other failure, with self still null.
            self = CreateUser(Json::parse(result.rawResult, nullptr, false), false);
        });
        if (self) {
            callback(self);
        } else {
            VantrelGUI::instance().openConnectionWindow(LaunchStep::kFailureReason);
        }
    };
    _service.Query(kSelfQuery, {this, onResult});
}

void SocialNetworkFb::LoadFriends(FriendsCallback callback) {
    const auto onResult = [this, callback](const Result& result) {
        std::vector<UserInfoPtr> friends;
        engine::Guarded([&] {
            if (!result.error.empty()) {
                throw Error(WithoutSecrets("Facebook loadFriends error: " + result.error));
            }
            // Assigned only when all entries have been read, so a failure calls back with an empty
            // list and not with a part of one.
            friends = CreateFriends(Json::parse(result.rawResult, nullptr, false));
        });
        callback(friends);
    };
    _service.Query(kFriendsQuery, {this, onResult});
}

void SocialNetworkFb::AskForItem(const LibraryItem& libraryItem, AskCallback callback) {
    // Rules out both an unset and an empty id, which is what lets the request below dereference
    // fbId without a check.
    if (libraryItem.fbId.value_or("").empty()) {
        callback(false, {});
        return;
    }
    const auto onResult = [callback](const Result& result) {
        engine::LogInfo("Ask for help! Result: {}", OutcomeOf(result));
        // The recipients decide, not the error: "12,34" under "to" gives true with the ids "12"
        // and "34", while a reply without that string gives false.
        const Json recipients = At(Json::parse(result.rawResult, nullptr, false), "/to");
        if (recipients.is_string()) {
            callback(true, StringUtils::Split(recipients.get<std::string>(), ','));
        } else {
            callback(false, {});
        }
    };
    _service.SendRequest({.title = "Ask for help!",
                          .message = FillText(VantrelTexts::TXT_REQUEST_ASK_ITEM, libraryItem.title),
                          .askForObjectId = *libraryItem.fbId},
                         onResult);
}

void SocialNetworkFb::SendGiftFree(const std::string& friendId, const LibraryItem& libraryItem,
                                   SocialCallback callback) {
    SendGiftImpl(friendId, libraryItem, std::move(callback));
}

void SocialNetworkFb::SendGiftPaid(const std::string& friendId, const LibraryItem& libraryItem,
                                   SocialCallback callback) {
    SendGiftImpl(friendId, libraryItem, std::move(callback));
}

// Free and paid gifts send the same request, so the difference in price rests with the caller, who
// goes by the boolean.
void SocialNetworkFb::SendGiftImpl(const std::string& friendId, const LibraryItem& libraryItem,
                                   SocialCallback callback) {
    if (!_service.initialized()) {
        callback(false);
        return;
    }
    _service.SendRequest(
        {.message = FillText(VantrelTexts::TXT_SHARE_GIFT_NOTIFICATION, libraryItem.title, ""),
         .recipients = {friendId}},
        [callback = std::move(callback)](const Result& result) {
            engine::LogInfo("SocialNetworkFB.SendGiftFree() result: {}", OutcomeOf(result));
            // A gift that the player called off must not be paid for.
            callback(Delivered(result));
        });
}

void SocialNetworkFb::Wake(const std::string& friendId, SocialCallback callback) {
    if (!_service.initialized()) {
        callback(false);
        return;
    }
    _service.SendRequest({.message = VantrelTexts::TXT_WAKE_FRIEND, .recipients = {friendId}},
                         [callback](const Result& result) { callback(Delivered(result)); });
}

void SocialNetworkFb::ShareLevelUp(int level, SocialCallback callback) {
    Share(SharePost::OfLevelUp(level), std::move(callback));
}

void SocialNetworkFb::ShareMissionComplete(const Mission& mission, SocialCallback callback) {
    Share(SharePost::OfMission(mission), std::move(callback));
}

void SocialNetworkFb::ShareNewVehicle(const LibraryItem& libraryItem, SocialCallback callback) {
    Share(SharePost::OfVehicle(libraryItem, GetCode()), std::move(callback));
}

void SocialNetworkFb::Share(const std::optional<SharePost>& post, SocialCallback callback) {
    if (!post || !_service.initialized()) {
        callback(false);
        return;
    }
    // Here the result is ignored: a share that the player cancels still reports true, where a
    // cancelled gift or wake reports false.
    _service.Share({.link = services::CurrentSettings().fbAppUrl,
                    .linkName = post->title,
                    .description = post->text,
                    .pictureUrl = post->pictureUrl},
                   [callback = std::move(callback)](const Result&) { callback(true); });
}

} // namespace brumvale
