/*
 * Runs a guest's move to another social network on a live application, where it goes wrong or
 * needs a look inside. The fixture starts as a new guest; AgreeToMove opens the move to Facebook
 * and accepts it, leaving what follows to the test. The tests then have the guest's token refused,
 * crash the application in mid-move, or search the log for the ids and tokens that were sent.
 */
#include "foundation/storage/local_storage.h"
#include "foundation/util/json.h"
#include "server/session/main.h"
#include "server/social/login_helper.h"
#include "server/social/social_manager.h"
#include "server/social/social_network_guest.h"
#include "support/application_test.h"

namespace brumvale {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What a script cannot bring about or see; the moves that go well are in tests/play.
class AccountMoveTest : public ApplicationTest {
protected:
    AccountMoveTest() { StartAsNewGuest(); }

    void AgreeToMove() {
        LoginHelper::LoginToFacebookFromGuest();
        Tap("DemoAccountPanel/OkButton");
    }

    static bool IsGuest() { return SocialManager::instance().IsGuest(); }
};

TEST_F(AccountMoveTest, ARefusedCopyLeavesTheGuestWhoCanStillMove) {
    const std::string token = LocalStorage::GetString(SocialNetworkGuest::KeyGuestToken);
    LocalStorage::SetString(SocialNetworkGuest::KeyGuestToken, "wrong");
    AgreeToMove();
    EXPECT_THAT(TextOf(WaitFor("ConnectionWindow")), HasSubstr("bad_token"));
    // Put back before the window is closed, because closing it resets the game and the guest then
    // has to sign in with this token.
    LocalStorage::SetString(SocialNetworkGuest::KeyGuestToken, token);
    Tap("ConnectionWindow/OkButton");
    WaitUntil("the reset", [this] { return !app->playing(); });
    WaitForFarm();
    EXPECT_TRUE(IsGuest());

    // Had an empty account been founded, the player would now be asked to choose.
    AgreeToMove();
    WaitForFarm();
    EXPECT_EQ(SocialManager::instance().UserId(), LoginHelper::FbUserId());
}

TEST_F(AccountMoveTest, AMoveThatIsCutShortLeavesTheGuest) {
    AgreeToMove();
    // The new network is already signed in here, so the crash falls inside the move and not before
    // it.
    ASSERT_TRUE(SocialManager::instance().IsSignedIn(SocialNetworkCode::Fb));
    app->Crash();
    Start();
    WaitForFarm();
    EXPECT_TRUE(IsGuest());
}

TEST_F(AccountMoveTest, NoIdOrTokenReachesTheLog) {
    std::string logged;
    const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { logged += line; });
    std::set<std::string> secrets;
    engine::Scene::Get<engine::Http>().Sending.Add([&](const engine::HttpRequest& request) {
        for (const Json& packet :
             request.form.empty() ? Json::array() : Json::parse(request.form[0].second)) {
            for (const char* key : {"uid", "sid", "token", "fb_uid", "fb_token", "id_token", "device_id"}) {
                secrets.insert(packet.value(key, ""));
            }
        }
    });
    // A new guest account, from the device's id to the farm.
    SocialManager::instance().SignOut(SocialNetworkCode::Guest);
    // With the guest signed out the reload ends on the login panel, and the next tap asks for a
    // new account.
    Main::instance().Reload();
    Tap("GuestButton");
    WaitForFarm();
    const std::pair<const char*, void (*)()> moves[] = {{"fb", &LoginHelper::LoginToFacebookFromGuest},
                                                        {"ok", &LoginHelper::LoginToOkFromGuest},
                                                        {"gpgs", &LoginHelper::LoginGpgsHandler}};
    for (const auto& [code, move] : moves) {
        move();
        Tap("DemoAccountPanel/OkButton");
        WaitForFarm();
        EXPECT_TRUE(SocialManager::instance().IsSignedIn(code));
        // Each move has to begin as a guest, so the network just joined is left before the next
        // one is tried.
        LoginHelper::SignOutAndReload(code);
        WaitForFarm();
        EXPECT_TRUE(IsGuest());
    }
    // Closed before the comparison, so that the lines logged during shutdown are searched as well.
    app.reset();
    secrets.erase("");
    // Keeps the loop below from passing because too little was collected: at least nine different
    // values must have been sent.
    EXPECT_GT(secrets.size(), 8u);
    for (const std::string& secret : secrets) {
        EXPECT_THAT(logged, Not(HasSubstr(secret)));
    }
}

} // namespace
} // namespace brumvale
