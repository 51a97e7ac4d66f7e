/*
 * Answers the game's Facebook calls from a demonstration account. Signing in, requests and posts
 * go to the account, which has the player asked, and AsResult turns the answer into a Result.
 * Queries are answered on the spot from what the account knows, and a purchase is merely logged.
 */
#include "services/social/local_facebook_service.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace brumvale::services {
namespace {

// Accepting leaves both `cancelled` and `error` unset. The raw result is an empty JSON object
// whatever the answer, so it can be parsed but names no recipients.
DemoDialog::Reply AsResult(FacebookService::ResultCallback callback) {
    return [callback = std::move(callback)](DemoAnswer answer) {
        callback({.cancelled = answer == DemoAnswer::Cancel,
                  .error = answer == DemoAnswer::Fail ? DemoAccount::kFailure : "",
                  .rawResult = "{}"});
    };
}

} // namespace

FacebookService& FacebookService::Get() {
    return engine::Scene::Get<LocalFacebookService>();
}

void LocalFacebookService::SignIn(const std::vector<std::string>&, ResultCallback callback) {
    _account.SignIn(AsResult(std::move(callback)));
}

void LocalFacebookService::Query(const std::string& path, ResultCallback callback) {
    if (!signedIn()) {
        // The raw result stays empty here and is not valid JSON, so a caller has to look at
        // `error` before parsing.
        callback({.error = "not signed in"});
        return;
    }
    // All that there is to know about the account answers any query, with its friends when they are asked.
    nlohmann::json me = {
        {"id", userId()}, {"first_name", _account.firstName()}, {"last_name", _account.lastName()}};
    // The path is searched as plain text and not taken apart, so "me/friends" and
    // "me?fields=id,friends" get the same answer.
    if (path.find("friends") != std::string::npos) {
        nlohmann::json friends = nlohmann::json::array();
        for (const DemoPerson& person : _account.friends()) {
            friends.push_back(
                {{"id", person.uid}, {"first_name", person.firstName}, {"last_name", person.lastName}});
        }
        // The Graph API wraps its lists in "data", and so does this one.
        me["friends"] = {{"data", std::move(friends)}};
    }
    callback({.rawResult = me.dump()});
}

void LocalFacebookService::SendRequest(const AppRequest& request, ResultCallback callback) {
    _account.Present(request.message, AsResult(std::move(callback)));
}

void LocalFacebookService::Share(const FeedPost& post, ResultCallback callback) {
    _account.Present(post.description, AsResult(std::move(callback)));
}

void LocalFacebookService::LogPurchase(float amount, const std::string& currency,
                                       const std::vector<std::pair<std::string, std::string>>& parameters) {
    engine::LogInfo("Facebook: a purchase for {} {} ({} parameters) is not sent", amount, currency,
                    parameters.size());
}

} // namespace brumvale::services
