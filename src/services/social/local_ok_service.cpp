/*
 * Answers the game's Odnoklassniki calls from a demonstration account. Reads call back at once
 * with what the account knows, or with nothing when it is signed out; the others show the player a
 * dialog when they need an answer.
 */
#include "services/social/local_ok_service.h"

namespace brumvale::services {

OkService& OkService::Get() {
    return engine::Scene::Get<LocalOkService>();
}

void LocalOkService::Authorize(engine::Delegate<bool> callback) {
    // Cancelling and failing both reach the caller as false.
    _account.SignIn([callback](DemoAnswer answer) { callback(answer == DemoAnswer::Accept); });
}

void LocalOkService::LoadOwnProfile(Receiver<Profile> callback) {
    callback(IfSignedIn(OwnProfile()));
}

void LocalOkService::LoadAppFriendIds(Receiver<Ids> callback) {
    Ids ids;
    for (const DemoPerson& person : _account.friends()) {
        ids.emplace_back(person.uid);
    }
    // The list is empty when signed out as well; IfSignedIn lets the caller tell a failed read
    // from a player without friends.
    callback(IfSignedIn(ids));
}

void LocalOkService::LoadProfiles(const Ids& ids, const std::vector<std::string>&,
                                  Receiver<Profiles> callback) {
    // The account and its friends are all the people that this network has.
    Profiles profiles;
    // The profiles come in the network's order and not in that of `ids`. An id asked for twice
    // gives one profile, an unknown one none.
    const auto asked = [&](std::string_view uid) { return std::ranges::find(ids, uid) != ids.end(); };
    if (asked(_account.uid())) {
        profiles.push_back(OwnProfile());
    }
    for (const DemoPerson& person : _account.friends()) {
        if (asked(person.uid)) {
            profiles.push_back(
                {std::string(person.uid), std::string(person.firstName), std::string(person.lastName)});
        }
    }
    callback(IfSignedIn(profiles));
}

void LocalOkService::Invite(const std::string& defaultMessage, const Ids&, engine::Callback callback) {
    _account.Present(defaultMessage, [callback](DemoAnswer) { callback(); });
}

void LocalOkService::Publish(const Post& post, engine::Callback callback) {
    _account.Present(post.text, [callback](DemoAnswer) { callback(); });
}

} // namespace brumvale::services
