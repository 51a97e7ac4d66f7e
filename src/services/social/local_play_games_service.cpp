#include "services/social/local_play_games_service.h"

#include <fmt/format.h>

namespace brumvale::services {

PlayGamesService& PlayGamesService::Get() {
    return engine::Scene::Get<LocalPlayGamesService>();
}

void LocalPlayGamesService::Authenticate(bool silent, AuthCallback callback) {
    // A silent attempt has to end here, because SignIn would open the dialog. With a session kept
    // from before, SignIn accepts without asking.
    if (silent && !_account.signedIn()) {
        callback(false, "not signed in");
        return;
    }
    _account.SignIn([callback](DemoAnswer answer) {
        if (answer == DemoAnswer::Accept) {
            callback(true, "");
        } else {
            callback(false, answer == DemoAnswer::Cancel ? "cancelled" : DemoAccount::kFailure);
        }
    });
}

std::string LocalPlayGamesService::displayName() const {
    return fmt::format("{} {}", DemoAccount::kFirstName, DemoAccount::kLastName);
}

} // namespace brumvale::services
