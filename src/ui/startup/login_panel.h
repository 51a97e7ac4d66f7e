#pragma once

#include "engine/scene/node.h"

#include <string>

namespace brumvale {

/// Asks a player who is not signed in how they want to play. It stands on the loading screen.
class LoginPanel : public engine::Component {
public:
    /// Takes the code of the chosen network.
    using Callback = engine::Delegate<const std::string&>;

    void Build();

    void ShowPanel(Callback callback);
    void HidePanel();
    void OnFacebookLogin();
    void OnGuestLogin();

private:
    Callback _callback;
};

} // namespace brumvale
