/*
 * Provides the Google Play Games service on top of one demonstration account, which holds the
 * session.
 */
#pragma once

#include "services/social/demo_account.h"
#include "services/social/play_games_service.h"

namespace brumvale::services {

/// Stands in for Google Play Games with a demonstration account.
class LocalPlayGamesService : public PlayGamesService {
public:
    void Initialize(const Configuration& configuration) override { _configuration = configuration; }
    void Authenticate(bool silent, AuthCallback callback) override;
    void SignOut() override { _account.SignOut(); }

    std::string playerId() const override { return _account.uid(); }
    // Empty even with a session until Initialize has passed a configuration that requests it,
    // since the flag starts as false.
    std::string idToken() const override { return _configuration.requestIdToken ? _account.idToken() : ""; }
    std::string displayName() const override;
    std::optional<std::string> pictureUrl() const override { return std::nullopt; }

private:
    // With no person given, the account gets a random id at its first sign-in and has no friends.
    DemoAccount _account{"Google Play Games", "gpgs"};
    Configuration _configuration;
};

} // namespace brumvale::services
