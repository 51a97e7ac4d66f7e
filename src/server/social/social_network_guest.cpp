/*
 * Keeps a guest account, which the game server issues in return for a device id. SignIn fetches
 * and stores it, and Initialize brings it back at a later start, unless SocialManager already has
 * a network signed in; networks that should come before the guest therefore have to initialize
 * first. The account lies in storage under two sets of keys, which StoreAccount writes together
 * and DeleteGuestAuthData removes together.
 */
#include "server/social/social_network_guest.h"

#include "content/player/player.h"
#include "engine/platform/system.h"
#include "foundation/core/game_platform.h"
#include "foundation/storage/local_storage.h"
#include "server/protocol/vantrel_network.h"
#include "server/social/issued_account.h"
#include "server/social/social_manager.h"
#include "services/settings.h"

#include <random>

namespace brumvale {
namespace {

using Guest = SocialNetworkGuest;

/// From the system's source of randomness, not the game's: whoever knows the id owns the account.
std::string RandomUuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::string_view kVariantDigits = "89ab";
    std::random_device random;
    // The fixed 4 marks a random UUID, and the y takes 8, 9, a or b, as the UUID standard has it.
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x' || digit == 'y') {
            const std::string_view choices = digit == 'x' ? kDigits : kVariantDigits;
            // 16 and 4 both divide the generator's range evenly, so the remainder favors no digit;
            // a set of, say, 10 would.
            digit = choices[random() % choices.size()];
        }
    }
    return uuid;
}

void StoreAccount(const std::string& uid, const std::string& token) {
    LocalStorage::SetString(Guest::KeyGuestEnabled, "true");
    LocalStorage::SetString(Guest::KeyGuestUid, uid);
    LocalStorage::SetString(Guest::KeyGuestToken, token);
    LocalStorage::SetString(Guest::KeyAuth, "true");
    LocalStorage::SetString(Guest::KeyUid, uid);
    LocalStorage::SetString(Guest::KeyToken, token);
    LocalStorage::Save();
}

} // namespace

SocialNetworkGuest::SocialNetworkGuest() {
    // A complete second set wins over the guest keys and is copied onto them before Initialize
    // reads those. A set with a key missing is ignored.
    if (LocalStorage::HasKey(KeyAuth) && LocalStorage::HasKey(KeyUid) && LocalStorage::HasKey(KeyToken)) {
        StoreAccount(LocalStorage::GetString(KeyUid), LocalStorage::GetString(KeyToken));
    }
}

void SocialNetworkGuest::Initialize(InitializeCallback callback) {
    if (!SocialManager::instance().IsAnyNetworkSignedIn() &&
        LocalStorage::GetString(KeyGuestEnabled) == "true") {
        _signedIn = true;
        _viewerId = LocalStorage::GetString(KeyGuestUid);
        _token = LocalStorage::GetString(KeyGuestToken);
        // An id without a token, or the reverse, is of no use. The deletion goes through Kill,
        // which also takes back the _signedIn set above.
        if (_viewerId.empty() || _token.empty()) {
            DeleteGuestAuthData();
        }
    }
    callback(*this);
}

void SocialNetworkGuest::SignIn(SignInCallback callback) {
    const auto onReply = [this, callback](const Packet&, const Json& reply) {
        const std::optional<IssuedAccount> account = IssuedAccount::From(reply);
        if (!account) {
            callback(AuthResultEnum::Error);
            return;
        }
        engine::LogInfo("Guest auth data received");
        SetGuestAuthData(account->uid, account->token);
        callback(AuthResultEnum::Success);
    };
    VantrelNetwork& network = VantrelNetwork::instance();
    network.sendPacket(Packet(Packet::METHOD_GUEST, {{Packet::FieldDeviceId, DeviceId()},
                                                     {Packet::FieldPlatform, GamePlatform::AsString()}}),
                       {this, onReply}, /*incrementPacketId=*/false);
    network.setCustomDelay(0);
}

void SocialNetworkGuest::LoadSelfInfo(SelfInfoCallback callback) {
    callback(
        std::make_shared<UserInfo>(UserInfo{.uid = _viewerId, .firstName = "Guest", .lastName = "Player"}));
}

std::string SocialNetworkGuest::GetGroupUrl() const {
    return services::CurrentSettings().fbGroupUrl;
}

Packet SocialNetworkGuest::CreateInitPacket() const {
    return InitPacket(Packet::FieldToken, _token);
}

void SocialNetworkGuest::Kill() {
    _signedIn = false;
    _deviceId.clear();
    _viewerId.clear();
    _token.clear();
}

void SocialNetworkGuest::SetGuestAuthData(const std::string& uid, const std::string& token) {
    _signedIn = true;
    _viewerId = uid;
    _token = token;
    StoreAccount(uid, token);
}

void SocialNetworkGuest::DeleteGuestAuthData() {
    Kill();
    // The generated device id is not in this list, so a new guest sign-in can send the same id
    // again.
    for (const char* key : {KeyGuestEnabled, KeyGuestUid, KeyGuestToken, KeyAuth, KeyUid, KeyToken}) {
        LocalStorage::DeleteKey(key);
    }
    LocalStorage::Save();
}

void SocialNetworkGuest::DeleteGeneratedDeviceId() {
    LocalStorage::DeleteKey(KeyDeviceId);
    LocalStorage::Save();
}

const std::string& SocialNetworkGuest::DeviceId() {
    if (_deviceId.empty()) {
        _deviceId = engine::Scene::Get<engine::Device>().id();
    }
    // With "n/a" from the device, the first call makes and stores an id, and later starts read
    // that one back. _deviceId then holds it, so further calls skip both steps until Kill clears
    // it.
    if (_deviceId == "n/a") {
        engine::LogWarning("DeviceId: unsupported identifier. Using generated one.");
        if (LocalStorage::GetString(KeyDeviceId).empty()) {
            LocalStorage::SetString(KeyDeviceId, RandomUuid());
            LocalStorage::Save();
        }
        _deviceId = LocalStorage::GetString(KeyDeviceId);
    }
    return _deviceId;
}

} // namespace brumvale
