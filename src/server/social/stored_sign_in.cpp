/*
 * Keeps a network's automatic sign-in flag in local storage under a key of its own, and mirrors it
 * in an older pair of keys shared by all networks. Construction converts the older form; after
 * that, Remember and Forget write both forms and save once.
 */
#include "server/social/stored_sign_in.h"

#include "foundation/storage/local_storage.h"

namespace brumvale {

StoredSignIn::StoredSignIn(std::string networkCode, std::string enabledKey)
    : _networkCode(std::move(networkCode)), _enabledKey(std::move(enabledKey)) {
    BackwardCompatibilityConvertToNewFormat();
}

bool StoredSignIn::enabled() const {
    return LocalStorage::GetString(_enabledKey) == "true";
}

void StoredSignIn::Remember() const {
    BackwardCompatibilitySignIn();
    LocalStorage::SetString(_enabledKey, "true");
    LocalStorage::Save();
}

void StoredSignIn::Forget() const {
    BackwardCompatibilitySignOut();
    LocalStorage::DeleteKey(_enabledKey);
    LocalStorage::Save();
}

void StoredSignIn::BackwardCompatibilityConvertToNewFormat() const {
    if (LocalStorage::GetString(KeyNetwork) == _networkCode && LocalStorage::GetString(KeyLogin) == "true") {
        Remember();
    }
}

// The shared pair has room for one network, so this replaces whichever was named there before.
void StoredSignIn::BackwardCompatibilitySignIn() const {
    LocalStorage::SetString(KeyLogin, "true");
    LocalStorage::SetString(KeyNetwork, _networkCode);
}

void StoredSignIn::BackwardCompatibilitySignOut() const {
    // Another network may have signed in since; its entry must stay. If this network's own entry
    // stayed, the next construction would turn the sign-in on again.
    if (LocalStorage::GetString(KeyNetwork) == _networkCode) {
        LocalStorage::DeleteKey(KeyNetwork);
        LocalStorage::DeleteKey(KeyLogin);
    }
}

} // namespace brumvale
