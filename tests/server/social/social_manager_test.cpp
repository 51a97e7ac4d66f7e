/*
 * Checks how a guest account and the network "ok" take turns as the current sign-in. The fixture
 * stores the guest's keys and registers a fake network ahead of the guest with the shared
 * SocialManager. Reload then plays a restart, which a test needs before it asks who is signed in.
 */
#include "server/social/social_manager.h"

#include "engine/platform/system.h"
#include "foundation/storage/local_storage.h"
#include "server/social/social_network_guest.h"
#include "support/engine_test.h"
#include "support/fake_social_network.h"

namespace brumvale {
namespace {

class SocialManagerTest : public EngineTest {
protected:
    SocialManagerTest() {
        // A guest account in the older format.
        LocalStorage::SetString("auth", "true");
        LocalStorage::SetString("uid", "g1");
        LocalStorage::SetString("token", "secret");
        auto owned = std::make_unique<FakeSocialNetwork>();
        // The plain pointer is taken before the move, after which the manager owns the network.
        network = owned.get();
        social.AddSupportedNetwork(std::move(owned));
        social.AddSupportedNetwork(std::make_unique<SocialNetworkGuest>());
    }

    void Reload(bool networkSignsIn) {
        social.Kill();
        social.Initialize();
        EXPECT_FALSE(social.IsAnyNetworkSignedIn()) << "the guest must wait for its turn";
        // This must be set before the fake reports itself ready, since that report decides whether
        // the guest gets its turn.
        network->signedIn = networkSignsIn;
        network->initialized(*network);
    }

    std::optional<bool> Wake() {
        std::optional<bool> done;
        social.Wake("friend", [&](bool ok) { done = ok; });
        return done;
    }

    SocialManager& social = SocialManager::instance();
    FakeSocialNetwork* network = nullptr;
};

TEST_F(SocialManagerTest, AGuestStaysCurrentUntilTheReloadAndIsKeptForLater) {
    Reload(false);
    EXPECT_EQ(social.CreateInitPacket()->toJSON(),
              R"({"method":"init","token":"secret","platform":"android","app_version":")" +
                  engine::AppVersion() + "\"}");
    EXPECT_TRUE(social.CanSignIn("ok"));
    EXPECT_FALSE(social.CanSignIn("guest"));
    EXPECT_EQ(Wake(), false);

    social.SignIn("ok", {});
    // The user id stays the guest's until the reload, while Wake already goes through "ok".
    EXPECT_EQ(social.UserId(), "g1");
    EXPECT_FALSE(social.IsGuest());
    EXPECT_FALSE(social.CanSignIn("ok"));
    EXPECT_EQ(Wake(), true);

    Reload(true);
    EXPECT_EQ(social.GetServerGroup(), "ok");
    EXPECT_FALSE(social.IsSignedIn("guest"));
    social.SignOut("ok");
    Reload(false);
    EXPECT_EQ(social.UserId(), "g1");
}

TEST_F(SocialManagerTest, AGuestWithoutATokenIsForgotten) {
    // Overwritten after the guest network was made; the reload then drops the "auth" key too.
    LocalStorage::SetString(SocialNetworkGuest::KeyGuestToken, "");
    Reload(false);
    EXPECT_FALSE(social.IsAnyNetworkSignedIn());
    EXPECT_FALSE(LocalStorage::HasKey("auth"));
}

} // namespace
} // namespace brumvale
