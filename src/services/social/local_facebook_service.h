/*
 * Provides the Facebook service on top of one demonstration account. The account holds the whole
 * session, so the sign-in state, the user id and the token change together.
 */
#pragma once

#include "services/social/demo_account.h"
#include "services/social/facebook_service.h"

namespace brumvale::services {

/// Stands in for Facebook with a demonstration account.
class LocalFacebookService : public FacebookService {
public:
    void Initialize(const std::string& /*appId*/) override { _initialized = true; }
    // Independent of the session: signing in neither sets nor needs it.
    bool initialized() const override { return _initialized; }

    bool signedIn() const override { return _account.signedIn(); }
    std::string userId() const override { return _account.uid(); }
    std::string accessToken() const override { return _account.token(); }
    void SignIn(const std::vector<std::string>& readPermissions, ResultCallback callback) override;
    void SignOut() override { _account.SignOut(); }

    void Query(const std::string& path, ResultCallback callback) override;
    void SendRequest(const AppRequest& request, ResultCallback callback) override;
    void Share(const FeedPost& post, ResultCallback callback) override;
    /// Nobody is told.
    void LogPurchase(float amount, const std::string& currency,
                     const std::vector<std::pair<std::string, std::string>>& parameters) override;

private:
    // "fb" goes into both the name of the account's file and the signed text of its tokens, so
    // another code would mean another account. The person is chosen once, when this object is
    // made, so the settings must be filled before then.
    DemoAccount _account{"Facebook", "fb", &ChosenDemoPerson()};
    bool _initialized = false;
};

} // namespace brumvale::services
