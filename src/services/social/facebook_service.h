#pragma once

#include "engine/scene/scene.h"

#include <string>
#include <vector>

namespace brumvale::services {

/// What the game needs of Facebook. Each operation with a callback calls it once, at once or later.
class FacebookService : public engine::System {
public:
    struct Result {
        bool cancelled = false;
        /// Empty unless it failed.
        std::string error;
        /// JSON. It can hold the token and people's ids, so it is not for the log.
        std::string rawResult;
    };
    using ResultCallback = engine::Delegate<const Result&>;

    struct AppRequest {
        std::string title;
        std::string message;
        /// Without any, the player chooses.
        std::vector<std::string> recipients;
        /// Set when the request asks for this object.
        std::string askForObjectId;
    };

    struct FeedPost {
        std::string link;
        std::string linkName;
        std::string description;
        std::string pictureUrl;
    };

    static FacebookService& Get();

    virtual void Initialize(const std::string& appId) = 0;
    virtual bool initialized() const = 0;

    /// The session outlasts the program.
    virtual bool signedIn() const = 0;
    /// Both are empty without a session.
    virtual std::string userId() const = 0;
    virtual std::string accessToken() const = 0;
    virtual void SignIn(const std::vector<std::string>& readPermissions, ResultCallback callback) = 0;
    virtual void SignOut() = 0;

    /// Reads from the Graph API.
    virtual void Query(const std::string& path, ResultCallback callback) = 0;
    /// The result's "to" lists the recipients, divided by commas, if there were any.
    virtual void SendRequest(const AppRequest& request, ResultCallback callback) = 0;
    virtual void Share(const FeedPost& post, ResultCallback callback) = 0;
    /// Records a purchase in the app's events, with its parameters.
    virtual void LogPurchase(float amount, const std::string& currency,
                             const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
};

} // namespace brumvale::services
