#pragma once

#include "engine/core/delegate.h"

#include <string>
#include <string_view>

namespace brumvale {

/// The ways from a guest's session to a social account, and out of one again. Whatever changes the account
/// ends in a reload, which picks the current network anew; whatever fails leaves the guest playing.
class LoginHelper {
public:
    /// The guest's farm moves along, unless the account has a farm already: then the player is asked.
    static void LoginToFacebookFromGuest();
    static void LoginToOkFromGuest();
    static void LoginGpgsHandler();
    /// `networkCode` is one of SocialNetworkCode.
    static void SignOutAndReload(std::string_view networkCode);

    /// Asks the server whether the Facebook account has a farm. Without a clear answer there is no callback:
    /// the move is called off.
    static void CheckFbProfile(engine::Delegate<bool> callback);
    /// Calls back once the server has made the copy; if it refuses, the move is called off instead.
    static void CopyGuestProgressToFb(engine::Callback callback);
    /// The two ends of the move: the game loads again with the Facebook account, or the guest plays on.
    static void FinishMoveToFacebook();
    static void CallOffMoveToFacebook();

    /// Both are empty while Facebook has no session.
    static std::string FbUserId();
    static std::string FbToken();
};

} // namespace brumvale
