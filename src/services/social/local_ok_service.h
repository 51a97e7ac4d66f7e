/*
 * Provides the Odnoklassniki service on top of one demonstration account, which holds the whole
 * session. The reading methods gather their answer from it and pass it through IfSignedIn on its
 * way to the callback.
 */
#pragma once

#include "services/social/demo_account.h"
#include "services/social/ok_service.h"

namespace brumvale::services {

/// Stands in for Odnoklassniki with a demonstration account.
class LocalOkService : public OkService {
public:
    void Initialize(engine::Delegate<bool> callback) override { callback(true); }
    bool signedIn() const override { return _account.signedIn(); }
    std::string accessToken() const override { return _account.token(); }
    void Authorize(engine::Delegate<bool> callback) override;
    void SignOut() override { _account.SignOut(); }

    void LoadOwnProfile(Receiver<Profile> callback) override;
    void LoadAppFriendIds(Receiver<Ids> callback) override;
    void LoadProfiles(const Ids& ids, const std::vector<std::string>& fields,
                      Receiver<Profiles> callback) override;

    void Invite(const std::string& defaultMessage, const Ids& preselected,
                engine::Callback callback) override;
    void Publish(const Post& post, engine::Callback callback) override;

private:
    Profile OwnProfile() const {
        // The picture is left unset. Without a session the uid is empty while the names are still
        // there, so the result has to go through IfSignedIn.
        return {_account.uid(), std::string(_account.firstName()), std::string(_account.lastName())};
    }
    /// Nothing can be read without a session.
    template <class T>
    std::optional<T> IfSignedIn(T value) const {
        // The value is made before this check, so whatever builds it has to work without a session
        // too.
        return signedIn() ? std::optional(std::move(value)) : std::nullopt;
    }

    DemoAccount _account{"Odnoklassniki", "ok", &ChosenDemoPerson()};
};

} // namespace brumvale::services
