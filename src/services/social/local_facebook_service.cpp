#include "services/social/local_facebook_service.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <utility>

namespace brumvale::services {
namespace {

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

void LocalFacebookService::Query(const std::string&, ResultCallback callback) {
    if (!signedIn()) {
        callback({.error = "not signed in"});
        return;
    }
    // All that there is to know about the account answers any query.
    callback({.rawResult = fmt::format(R"({{"id":"{}","first_name":"{}","last_name":"{}"}})", userId(),
                                       DemoAccount::kFirstName, DemoAccount::kLastName)});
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
