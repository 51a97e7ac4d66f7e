#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/scene.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale::services {

/// What the game needs of Odnoklassniki. Each operation with a callback calls it once, at once or later; one
/// that reads gives nothing when it fails.
class OkService : public engine::System {
public:
    struct Profile {
        std::string uid;
        std::string firstName;
        std::string lastName;
        /// 128 pixels square.
        std::optional<std::string> pictureUrl;
    };

    /// Its parts are published in this order.
    struct Post {
        std::string link;
        std::string text;
        engine::TexturePtr photo;
    };

    using Ids = std::vector<std::string>;
    using Profiles = std::vector<Profile>;
    template <class T>
    using Receiver = engine::Delegate<const std::optional<T>&>;

    static OkService& Get();

    virtual void Initialize(engine::Delegate<bool> callback) = 0;
    /// The session outlasts the program.
    virtual bool signedIn() const = 0;
    virtual std::string accessToken() const = 0;
    virtual void Authorize(engine::Delegate<bool> callback) = 0;
    virtual void SignOut() = 0;

    virtual void LoadOwnProfile(Receiver<Profile> callback) = 0;
    /// The friends who play the game.
    virtual void LoadAppFriendIds(Receiver<Ids> callback) = 0;
    virtual void LoadProfiles(const Ids& ids, const std::vector<std::string>& fields,
                              Receiver<Profiles> callback) = 0;

    /// These two open a dialog, and call back however it is closed.
    virtual void Invite(const std::string& defaultMessage, const Ids& preselected,
                        engine::Callback callback) = 0;
    virtual void Publish(const Post& post, engine::Callback callback) = 0;
};

} // namespace brumvale::services
