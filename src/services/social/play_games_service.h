#pragma once

#include "engine/scene/scene.h"

#include <optional>
#include <string>

namespace brumvale::services {

/// What the game needs of Google Play Games.
class PlayGamesService : public engine::System {
public:
    struct Configuration {
        bool requestIdToken = false;
        bool requestEmail = false;
    };
    /// Is told of success and, without it, why not. Called once, at once or later.
    using AuthCallback = engine::Delegate<bool, const std::string&>;

    static PlayGamesService& Get();

    virtual void Initialize(const Configuration& configuration) = 0;
    /// A silent one asks the player nothing, and succeeds only if they have signed in before.
    virtual void Authenticate(bool silent, AuthCallback callback) = 0;
    virtual void SignOut() = 0;

    // Of the signed-in player.
    virtual std::string playerId() const = 0;
    virtual std::string idToken() const = 0;
    virtual std::string displayName() const = 0;
    virtual std::optional<std::string> pictureUrl() const = 0;
};

} // namespace brumvale::services
