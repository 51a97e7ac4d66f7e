/*
 * Moves a guest to a social account by signing in, transferring the farm where needed and
 * reloading the game. The Facebook route has more steps than the others: after sign-in it asks the
 * server about an existing farm, and then either copies the guest's progress or shows the player a
 * panel. A failed server step signs Facebook out again and hides the loading screen. The move is
 * marked in local storage from sign-in until it is finished.
 */
#include "server/social/login_helper.h"

#include "foundation/storage/local_storage.h"
#include "foundation/util/json.h"
#include "foundation/util/json_utils.h"
#include "server/protocol/vantrel_network.h"
#include "server/session/main.h"
#include "server/social/social_manager.h"
#include "server/social/social_network_fb.h"
#include "server/social/social_network_guest.h"
#include "ui/facade/user_interface.h"
#include "ui/startup/loading_screen.h"

namespace brumvale {
namespace {

void HideLoadingScreen() {
    UserInterface::Instance().GetLoadingScreen().HideScreen();
}

void Reload() {
    Main::instance().Reload();
}

// The loading screen is hidden here only on failure. After success it stays up, and the onSuccess
// step is responsible for what follows.
void SignInFromGuest(std::string_view networkCode, engine::Callback onSuccess) {
    UserInterface::Instance().GetLoadingScreen().ShowScreen();
    SocialManager::instance().SignIn(networkCode, [onSuccess = std::move(onSuccess)](AuthResultEnum result) {
        if (result == AuthResultEnum::Success) {
            onSuccess();
        } else {
            HideLoadingScreen();
        }
    });
}

void SendNow(Packet packet, VantrelNetwork::Callback onReply) {
    VantrelNetwork::instance().sendPacket(std::move(packet), std::move(onReply));
    VantrelNetwork::instance().setCustomDelay(0);
}

// An existing farm is not overwritten without asking; the copy starts directly only when the
// server knows of none.
void OnFbProfileChecked(bool exists) {
    if (exists) {
        UserInterface::Instance().ShowFacebookProgressPanel();
    } else {
        LoginHelper::CopyGuestProgressToFb(&LoginHelper::FinishMoveToFacebook);
    }
}

} // namespace

void LoginHelper::LoginToFacebookFromGuest() {
    SignInFromGuest(SocialNetworkCode::Fb, [] {
        // Saved before the server is asked, so the mark survives if the program ends in the middle
        // of the move.
        LocalStorage::SetString(SocialNetworkFb::kKeyMoveUnfinished, "true");
        LocalStorage::Save();
        CheckFbProfile(&OnFbProfileChecked);
    });
}

// Clears the mark and saves before reloading, so the reloaded game does not find a move still in
// progress.
void LoginHelper::FinishMoveToFacebook() {
    LocalStorage::DeleteKey(SocialNetworkFb::kKeyMoveUnfinished);
    LocalStorage::Save();
    Reload();
}

void LoginHelper::CallOffMoveToFacebook() {
    HideLoadingScreen();
    SocialManager::instance().SignOut(SocialNetworkCode::Fb);
}

void LoginHelper::LoginToOkFromGuest() {
    engine::LogInfo("Logging to OK from guest");
    SignInFromGuest(SocialNetworkCode::Ok, &Reload);
}

void LoginHelper::LoginGpgsHandler() {
    SignInFromGuest(SocialNetworkCode::Gpgs, &Reload);
}

// Reloads even if the manager merely logged that the network was unknown or not signed in.
void LoginHelper::SignOutAndReload(std::string_view networkCode) {
    SocialManager::instance().SignOut(networkCode);
    Reload();
}

void LoginHelper::CheckFbProfile(engine::Delegate<bool> callback) {
    const auto onReply = [callback = std::move(callback)](const Packet&, const Json& reply) {
        const auto values = JsonUtils::ToDictionary(reply);
        if (reply.contains("error") || !values.contains("data")) {
            engine::LogWarning("The Facebook profile check has no answer");
            CallOffMoveToFacebook();
            return;
        }
        // The values are compared as text: data holding "null" means no farm, and anything else
        // means there is one. A reply without data was already rejected above, so at() finds its
        // key.
        const bool exists = values.at("data") != "null";
        engine::LogInfo("The Facebook profile {}", exists ? "exists" : "does not exist");
        callback(exists);
    };
    engine::LogInfo("Checking the Facebook profile");
    SendNow(Packet(Packet::METHOD_HAVE_FB_PROFILE,
                   {{Packet::FIELD_FB_UID, FbUserId()}, {Packet::FILED_FB_TOKEN, FbToken()}}),
            onReply);
}

void LoginHelper::CopyGuestProgressToFb(engine::Callback callback) {
    const auto onReply = [callback = std::move(callback)](const Packet&, const Json& reply) {
        if (reply.contains("error")) {
            CallOffMoveToFacebook();
        } else {
            callback();
        }
    };
    engine::LogInfo("Copying the guest's progress to Facebook");
    SendNow(Packet(Packet::METHOD_COPY_PROGRESS,
                   {{Packet::FIELD_UID, LocalStorage::GetString(SocialNetworkGuest::KeyGuestUid)},
                    {Packet::FIELD_TOKEN, LocalStorage::GetString(SocialNetworkGuest::KeyGuestToken)},
                    {Packet::FIELD_FB_UID, FbUserId()},
                    {Packet::FILED_FB_TOKEN, FbToken()}}),
            onReply);
}

std::string LoginHelper::FbUserId() {
    return services::FacebookService::Get().userId();
}

std::string LoginHelper::FbToken() {
    return services::FacebookService::Get().accessToken();
}

} // namespace brumvale
