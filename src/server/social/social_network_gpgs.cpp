/*
 * Signs in with Google Play Games in two stages: the service authenticates the player, then the
 * game server trades the resulting id token for an account of its own. Initialize does the first
 * stage silently and SignIn does not, and both meet in SendToBackend. TakeAccount decides the
 * outcome, since _signedIn turns true only once the server has issued an account.
 */
#include "server/social/social_network_gpgs.h"

#include "content/player/player.h"
#include "foundation/storage/local_storage.h"
#include "server/protocol/vantrel_network.h"
#include "server/social/issued_account.h"

namespace brumvale {

void SocialNetworkGpgs::InitializeGpgsImpl() {
    // exchange() returns the old flag, so the first call gets false and initializes the service,
    // and later ones get true and skip it. The id token has to be requested here, as SendToBackend
    // sends it.
    if (!std::exchange(_gpgsInitialized, true)) {
        _service.Initialize({.requestIdToken = true, .requestEmail = true});
    }
}

void SocialNetworkGpgs::Initialize(InitializeCallback callback) {
    const auto onAuthenticated = [this, callback](bool success, const std::string&) {
        if (!success) {
            callback(*this);
            return;
        }
        engine::LogInfo("[AuthMethodGpgs] AutoSignIn success (GPGS side)");
        // The result is dropped: the caller gets the network whether or not the server issued an
        // account, and can ask SignedIn().
        SendToBackend({this, [this, callback](AuthResultEnum) { callback(*this); }});
    };
    InitializeGpgsImpl();
    _service.Authenticate(/*silent=*/true, {this, onAuthenticated});
}

void SocialNetworkGpgs::SignIn(SignInCallback callback) {
    const auto onAuthenticated = [this, callback](bool success, const std::string& error) {
        if (!success) {
            engine::LogError("[AuthMethodGpgs] SignIn failed. Error: {}", error);
            callback(AuthResultEnum::Error);
            return;
        }
        engine::LogInfo("[AuthMethodGpgs] SignIn success (GPGS side)");
        SendToBackend(callback);
    };
    InitializeGpgsImpl();
    _service.Authenticate(/*silent=*/false, {this, onAuthenticated});
}

void SocialNetworkGpgs::SendToBackend(SignInCallback callback) {
    engine::LogInfo("Sending data to backend");
    VantrelNetwork::instance().sendPacket(
        Packet(Packet::MethodAuthGooglePlayGames,
               {{Packet::FieldIdToken, _service.idToken()}, {Packet::FieldUserName, _service.displayName()}}),
        {this, [this, callback = std::move(callback)](const Packet&, const Json& reply) {
             callback(TakeAccount(reply));
         }});
}

AuthResultEnum SocialNetworkGpgs::TakeAccount(const Json& reply) {
    engine::LogInfo("[AuthMethodGpgs] The backend has answered");
    const std::optional<IssuedAccount> account = IssuedAccount::From(reply);
    if (!account) {
        // Google's side is signed in by now, so a refusal has to sign out there too, and it clears
        // the stored keys.
        SignOut();
        return AuthResultEnum::Error;
    }
    _signedIn = true;
    // Two ids from here on: the viewer id is Google's, the user id the game server's.
    _viewerId = _service.playerId();
    _userId = account->uid;
    _token = account->token;
    LocalStorage::SetString(KeyGpgsEnabled, "true");
    LocalStorage::SetString(KeyGpgsUid, _userId);
    LocalStorage::SetString(KeyGpgsToken, _token);
    LocalStorage::Save();
    return AuthResultEnum::Success;
}

void SocialNetworkGpgs::SignOut() {
    _signedIn = false;
    _service.SignOut();
    for (const char* key : {KeyGpgsEnabled, KeyGpgsUid, KeyGpgsToken}) {
        LocalStorage::DeleteKey(key);
    }
    LocalStorage::Save();
}

void SocialNetworkGpgs::LoadSelfInfo(SelfInfoCallback callback) {
    callback(std::make_shared<UserInfo>(UserInfo{.uid = _viewerId,
                                                 .firstName = _service.displayName(),
                                                 .lastName = "",
                                                 .avatarUrl = _service.pictureUrl()}));
}

Packet SocialNetworkGpgs::CreateInitPacket() const {
    return InitPacket(Packet::FieldToken, _token);
}

// The service is left alone and _gpgsInitialized stays true, so a later Initialize goes straight
// to authenticating.
void SocialNetworkGpgs::Kill() {
    _signedIn = false;
    _viewerId.clear();
    _userId.clear();
    _token.clear();
}

} // namespace brumvale
