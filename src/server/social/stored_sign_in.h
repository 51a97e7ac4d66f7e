#pragma once

#include <string>

namespace brumvale {

/// The preference that makes a network sign in at the next start. An older format, which can name one network
/// only, is kept in step with it.
class StoredSignIn {
public:
    static constexpr const char* KeyLogin = "login";
    static constexpr const char* KeyNetwork = "network";

    /// Takes over what the older format says about the network.
    StoredSignIn(std::string networkCode, std::string enabledKey);

    bool enabled() const;
    /// Both save the preferences.
    void Remember() const;
    void Forget() const;

private:
    void BackwardCompatibilityConvertToNewFormat() const;
    void BackwardCompatibilitySignIn() const;
    void BackwardCompatibilitySignOut() const;

    std::string _networkCode;
    std::string _enabledKey;
};

} // namespace brumvale
