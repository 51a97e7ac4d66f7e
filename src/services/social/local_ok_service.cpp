#include "services/social/local_ok_service.h"

namespace brumvale::services {

OkService& OkService::Get() {
    return engine::Scene::Get<LocalOkService>();
}

void LocalOkService::Authorize(engine::Delegate<bool> callback) {
    _account.SignIn([callback](DemoAnswer answer) { callback(answer == DemoAnswer::Accept); });
}

void LocalOkService::LoadOwnProfile(Receiver<Profile> callback) {
    callback(IfSignedIn(OwnProfile()));
}

void LocalOkService::LoadAppFriendIds(Receiver<Ids> callback) {
    callback(IfSignedIn(Ids()));
}

void LocalOkService::LoadProfiles(const Ids& ids, const std::vector<std::string>&,
                                  Receiver<Profiles> callback) {
    // The account itself is all the people that this network has.
    const bool asked = std::ranges::find(ids, _account.uid()) != ids.end();
    callback(IfSignedIn(asked ? Profiles{OwnProfile()} : Profiles()));
}

void LocalOkService::Invite(const std::string& defaultMessage, const Ids&, engine::Callback callback) {
    _account.Present(defaultMessage, [callback](DemoAnswer) { callback(); });
}

void LocalOkService::Publish(const Post& post, engine::Callback callback) {
    _account.Present(post.text, [callback](DemoAnswer) { callback(); });
}

} // namespace brumvale::services
