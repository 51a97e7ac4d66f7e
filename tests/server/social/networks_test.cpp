/*
 * Drives the Facebook, OK and Play Games networks through sign-in, sign-out, friends, sharing and
 * gifts, with services that run locally. A test sets the answer for the next dialog or the result
 * a scripted service will hand out, calls the network, and reads what its callback received.
 * Facebook and OK answer before the call returns, so outcomes are checked on the next line. Play
 * Games also waits for the game server, whose reply the test plays by hand from the packet queue.
 * Expected errors are taken from the log by text and number, and LocalStorage shows what a later
 * start would find.
 */
#include "content/catalogue/library_item.h"
#include "content/player/player.h"
#include "engine/platform/system.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/json.h"
#include "missions/mission/mission.h"
#include "server/protocol/vantrel_network.h"
#include "server/social/social_network_fb.h"
#include "server/social/social_network_gpgs.h"
#include "server/social/social_network_ok.h"
#include "services/settings.h"
#include "services/social/local_facebook_service.h"
#include "services/social/local_ok_service.h"
#include "services/social/local_play_games_service.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace brumvale {
namespace {

using services::DemoAnswer;

/// Answers queries and requests with what the test has put in.
struct ScriptedFacebook : services::LocalFacebookService {
    // The query text is ignored and the callback runs before Query returns, so whatever the
    // network asks for, it gets the result set last.
    void Query(const std::string&, ResultCallback callback) override { callback(result); }
    void SendRequest(const AppRequest&, ResultCallback callback) override { callback(result); }

    // Left at its default it counts as a request that went through, neither cancelled nor failed;
    // the first row of the gift cases relies on that.
    Result result;
};

// Friends take two steps here, first the ids and then the profiles for them, and either step can
// be made to fail on its own.
struct ScriptedOk : services::LocalOkService {
    void LoadAppFriendIds(Receiver<Ids> callback) override { callback(ids); }
    void LoadProfiles(const Ids&, const std::vector<std::string>&, Receiver<Profiles> callback) override {
        callback(profiles);
    }

    // An empty optional stands for a load that failed, which is different from a load that found
    // nobody.
    std::optional<Ids> ids;
    std::optional<Profiles> profiles;
};

// Counts the configurations but still passes them on, so the local service keeps giving real
// tokens and names.
struct CountedPlayGames : services::LocalPlayGamesService {
    void Initialize(const Configuration& configuration) override {
        ++configurations;
        LocalPlayGamesService::Initialize(configuration);
    }

    int configurations = 0;
};

class NetworksTest : public EngineTest {
protected:
    // Replaces the dialog's presenter so that no window is needed. The answer is read when the
    // question comes, not when the fixture is built, so a test can change it between two sign-ins.
    NetworksTest() {
        engine::Scene::Get<services::DemoDialog>().presenter = [this](const services::DemoQuestion&,
                                                                      services::DemoDialog::Reply reply) {
            ++dialogs;
            reply(answer);
        };
    }

    // Suits only networks that answer before SignIn returns, because the callback writes to a
    // local. An empty result means that no answer came. The answer given here also stays in force
    // for later dialogs.
    std::optional<AuthResultEnum> SignIn(ISocialNetwork& network,
                                         DemoAnswer playersAnswer = DemoAnswer::Accept) {
        std::optional<AuthResultEnum> result;
        answer = playersAnswer;
        network.SignIn([&](AuthResultEnum outcome) { result = outcome; });
        return result;
    }

    /// Each as "uid first name picture".
    static std::vector<std::string> FriendsOf(ISocialNetwork& network) {
        // This line survives only if the callback never runs, so a test that expects an empty list
        // also proves that the network did answer.
        std::vector<std::string> lines{"no answer"};
        network.LoadFriends([&](const std::vector<UserInfoPtr>& friends) {
            lines.clear();
            for (const UserInfoPtr& each : friends) {
                // Both uid and firstName must be set, since they are dereferenced unchecked; only
                // the picture may be absent and then shows as a dash.
                EXPECT_TRUE(each->isAppFriend);
                lines.push_back(*each->uid + " " + *each->firstName + " " + each->avatarUrl.value_or("-"));
            }
        });
        return lines;
    }

    DemoAnswer answer = DemoAnswer::Accept;
    int dialogs = 0;
    // As members of the fixture the services outlive the networks that a test builds on its stack.
    ScriptedFacebook facebook;
    ScriptedOk ok;
};

TEST_F(NetworksTest, FacebookKeepsOnlyASignInThatSucceeded) {
    // The older pair of keys has to be there before the network is constructed, as construction is
    // what turns it into fb_enabled.
    LocalStorage::SetString("network", "fb");
    LocalStorage::SetString("login", "true");
    SocialNetworkFb network(facebook);
    EXPECT_EQ(LocalStorage::GetString("fb_enabled"), "true");

    // A cancelled sign-in clears the older login key together with the new one; left behind, it
    // would count as a sign-in again at the next construction.
    EXPECT_EQ(SignIn(network, DemoAnswer::Cancel), AuthResultEnum::Canceled);
    EXPECT_FALSE(LocalStorage::HasKey("fb_enabled") || LocalStorage::HasKey("login"));
    EXPECT_EQ(SignIn(network, DemoAnswer::Fail), AuthResultEnum::Error);
    EXPECT_EQ(log.TakeErrors("SignIn result: false"), 1);
    EXPECT_FALSE(network.SignedIn());

    EXPECT_EQ(SignIn(network), AuthResultEnum::Success);
    // Kill followed by Initialize plays a restart. The three dialogs counted below are the
    // cancelled, the failed and the accepted sign-in, so the restart itself asked nothing.
    network.Kill();
    network.Initialize({});
    EXPECT_TRUE(network.SignedIn());
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(network.CreateInitPacket().toJSON(),
              fmt::format(R"({{"method":"init","fb_token":"{}","platform":"android","app_version":"{}"}})",
                          facebook.accessToken(), engine::AppVersion()));
}

TEST_F(NetworksTest, ASignOutLeavesTheOlderKeysOfAnotherNetwork) {
    SocialNetworkFb fb(facebook);
    SocialNetworkOk other(ok);
    SignIn(fb);
    // OK reports a cancelled dialog as Error and logs it, whereas Facebook answers Canceled.
    EXPECT_EQ(SignIn(other, DemoAnswer::Cancel), AuthResultEnum::Error);
    EXPECT_EQ(log.TakeErrors("OK.Auth() failed"), 1);
    SignIn(other);
    // OK signed in last, so the shared "network" key names it by now. Facebook may remove its own
    // flag but must leave that key alone.
    fb.SignOut();
    EXPECT_EQ(LocalStorage::GetString("network"), "ok");
    EXPECT_FALSE(LocalStorage::HasKey("fb_enabled"));
}

TEST_F(NetworksTest, ADemonstrationAccountIsPrivateAndOutlastsASignOut) {
    const auto folder = engine::Scene::Get<engine::Device>().folders().data / "demo-accounts";
    services::DemoAccount account("Net", "net");
    account.SignIn({});
    const std::string token = account.token();
    account.SignOut();
    using enum std::filesystem::perms;
    // The comparison is exact: a single permission for the group or for others fails it. The file
    // is still there after the sign-out, which is how the next account with the same key gets the
    // same token back.
    EXPECT_EQ(std::filesystem::status(folder / "net").permissions(), owner_read | owner_write);

    services::DemoAccount later("Net", "net");
    EXPECT_FALSE(later.signedIn());
    later.SignIn({});
    EXPECT_EQ(later.token(), token);

    // A farm under a token that is not kept would be lost.
    std::filesystem::create_directories(folder / "blocked" / "by a folder");
    // A folder with something in it stands where this account's file would go, so the token cannot
    // be written. The player accepts, yet the outcome is Fail and the account stays signed out.
    services::DemoAccount blocked("Net", "blocked");
    std::optional<DemoAnswer> outcome;
    blocked.SignIn([&](DemoAnswer given) { outcome = given; });
    EXPECT_EQ(outcome, DemoAnswer::Fail);
    EXPECT_FALSE(blocked.signedIn());
}

TEST_F(NetworksTest, FriendsAreReadAndAFailureGivesNone) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    SocialNetworkFb fb(facebook);
    SignIn(fb);
    // The second entry bends the format on purpose: its id is a number, its name is missing and
    // its picture is not an object. It still counts as a friend, with id "8", an empty name and no
    // picture, hence the two spaces in "8  -".
    facebook.result = {.rawResult = R"({"friends":{"data":[
        {"id":"7","first_name":"Ann","picture":{"data":{"url":"a.png"}}},{"id":8,"picture":"x"}]}})"};
    EXPECT_THAT(FriendsOf(fb), ElementsAre("7 Ann a.png", "8  -"));
    facebook.result = {.rawResult = "not JSON"};
    EXPECT_THAT(FriendsOf(fb), IsEmpty());
    // An entry without an id is left out and logged with the fields it did have.
    facebook.result = {.rawResult = R"({"friends":{"data":[{"first_name":"Ann"}]}})"};
    EXPECT_THAT(FriendsOf(fb), IsEmpty());
    EXPECT_EQ(log.TakeErrors("Facebook userInfo without id: first_name=Ann; "), 1);
    // The service's error text contains the access token, and the log must show "(withheld)" in
    // its place.
    facebook.result = {.error = "bad token " + facebook.accessToken()};
    EXPECT_THAT(FriendsOf(fb), IsEmpty());
    EXPECT_EQ(log.TakeErrors("Facebook loadFriends error: bad token (withheld)"), 1);

    SocialNetworkOk other(ok);
    EXPECT_THAT(FriendsOf(other), IsEmpty());
    // The call above failed for want of ids, the next one has ids but no profiles. Each logs once,
    // which makes the two errors taken below.
    ok.ids = ScriptedOk::Ids{"5"};
    EXPECT_THAT(FriendsOf(other), IsEmpty());
    EXPECT_EQ(log.TakeErrors("Friends not loaded"), 2);
    ok.profiles = ScriptedOk::Profiles{{.uid = "5", .firstName = "Olga"}};
    EXPECT_THAT(FriendsOf(other), ElementsAre("5 Olga -"));
}

TEST_F(NetworksTest, FacebookRefusesWhatItCannotPutIntoADialog) {
    SocialNetworkFb fb(facebook);
    std::vector<bool> outcomes;
    std::vector<std::string> asked;
    const auto note = [&](bool done) { outcomes.push_back(done); };
    const auto noteAsked = [&](bool done, const std::vector<std::string>& ids) {
        note(done);
        asked = ids;
    };
    answer = DemoAnswer::Cancel;
    // Outcomes in order: a share before the service is initialized is false, the same share
    // afterwards is true although the dialog's answer is Cancel, a blank mission is false, an item
    // without an fbId is false, and the item with "42" is true.
    fb.ShareLevelUp(3, note);
    facebook.Initialize("");
    fb.ShareLevelUp(3, note);
    fb.ShareMissionComplete(Mission(), note);

    LibraryItem item;
    // The recipients come as one string, which the network splits at the commas into "1" and "2".
    facebook.result = {.rawResult = R"({"to":"1,2"})"};
    fb.AskForItem(item, noteAsked);
    item.fbId = "42";
    fb.AskForItem(item, noteAsked);
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true, false, false, true));
    EXPECT_THAT(asked, testing::ElementsAre("1", "2"));
    EXPECT_EQ(dialogs, 1);
}

TEST_F(NetworksTest, AGiftOrAWakeUpGoesOnlyWhenThePlayerWentThroughWithIt) {
    SocialNetworkFb fb(facebook);
    facebook.Initialize("");
    const LibraryItem item;
    const struct {
        services::FacebookService::Result result;
        bool delivered;
    } cases[] = {
        {{}, true},
        {{.cancelled = true}, false},
        {{.error = "failed"}, false},
    };
    for (const auto& [result, delivered] : cases) {
        facebook.result = result;
        std::vector<bool> outcomes;
        const auto note = [&](bool done) { outcomes.push_back(done); };
        fb.SendGiftFree("7", item, note);
        fb.SendGiftPaid("7", item, note);
        fb.Wake("7", note);
        EXPECT_THAT(outcomes, testing::Each(delivered)) << result.error << result.cancelled;
        // Each also matches an empty list, so this count is what proves that all three calls
        // reported back.
        EXPECT_EQ(outcomes.size(), 3);
    }
}

TEST_F(NetworksTest, TheDemonstrationPeopleHaveEachOtherForFriends) {
    using testing::ElementsAre;
    services::LocalFacebookService localFacebook;
    services::LocalOkService localOk;
    SocialNetworkFb fb(localFacebook);
    SocialNetworkOk other(localOk);
    // Without a sign-in the list is empty and an error is logged, but the callback still runs.
    EXPECT_THAT(FriendsOf(fb), ElementsAre());
    EXPECT_EQ(log.TakeErrors("not signed in"), 1);
    SignIn(fb);
    SignIn(other);
    EXPECT_EQ(fb.ViewerId(), "100000000000001");
    EXPECT_THAT(FriendsOf(fb), ElementsAre("100000000000002 Sam -", "100000000000003 Alex -"));
    EXPECT_THAT(FriendsOf(other), ElementsAre("100000000000002 Sam -", "100000000000003 Alex -"));

    // The setting picks which demonstration person signs in. With "3" the viewer is Alex, so the
    // friends are the other two, Robin and Sam.
    services::CurrentSettings().demoAccount = "3";
    services::LocalFacebookService third;
    SocialNetworkFb thirdFb(third);
    SignIn(thirdFb);
    EXPECT_EQ(thirdFb.ViewerId(), "100000000000003");
    EXPECT_THAT(FriendsOf(thirdFb), ElementsAre("100000000000001 Robin -", "100000000000002 Sam -"));
}

TEST_F(NetworksTest, PlayGamesHoldsTheServersAccountOnlyWhileTheServerAgrees) {
    VantrelNetwork& server = VantrelNetwork::instance();
    server.Initialize(ServerGroup::Fb);
    const auto reply = [&](const Json& element) {
        // The packet is copied before the queue is cleared, because its handler is still needed
        // afterwards. Clearing first also leaves in the queue whatever the handler adds. A packet
        // must be waiting, or back() has nothing to return.
        const VantrelNetworkPacket packet = server.queue().back();
        server.ClearQueue();
        packet.handler(packet, element);
    };
    CountedPlayGames playGames;
    SocialNetworkGpgs network(playGames);
    std::optional<AuthResultEnum> result;
    // The fixture's SignIn would return too early here: the result arrives only with the server's
    // reply, so it lives in the test's own scope.
    const auto signIn = [&] {
        result.reset();
        network.SignIn([&](AuthResultEnum outcome) { result = outcome; });
    };
    bool initialized = false;
    // Nothing has been stored yet, so initialization ends at once and sends the server nothing.
    network.Initialize([&](ISocialNetwork&) { initialized = true; });
    EXPECT_TRUE(initialized && server.queue().empty());

    answer = DemoAnswer::Cancel;
    signIn();
    EXPECT_EQ(result, AuthResultEnum::Error);
    EXPECT_EQ(log.TakeErrors("[AuthMethodGpgs] SignIn failed. Error: cancelled"), 1);

    answer = DemoAnswer::Accept;
    signIn();
    // Exactly one packet also shows that the cancelled attempt before it sent none.
    ASSERT_EQ(server.queue().size(), 1u);
    EXPECT_EQ(server.queue().back().toJSON(),
              fmt::format(R"({{"method":"auth\/google_play_games","id_token":"{}","user_name":"{}","uid":"",)"
                          R"("seq":"1"}})",
                          playGames.idToken(), playGames.displayName()));
    // The user id and the token are the server's, not the platform's; the token is stored and then
    // goes into the init packet.
    reply({{"uid", "u7"}, {"token", "t7"}});
    EXPECT_EQ(result, AuthResultEnum::Success);
    EXPECT_EQ(network.UserId(), "u7");
    EXPECT_EQ(LocalStorage::GetString("gpgs_token"), "t7");
    EXPECT_EQ(network.CreateInitPacket().toJSON(),
              fmt::format(R"({{"method":"init","token":"t7","platform":"android","app_version":"{}"}})",
                          engine::AppVersion()));

    // At the next start the platform signs in without asking; the server's refusal undoes all of it.
    network.Kill();
    // Reset so that the second Initialize can be seen to wait for the server before it calls back.
    initialized = false;
    network.Initialize([&](ISocialNetwork&) { initialized = true; });
    EXPECT_FALSE(initialized);
    reply({{"error", "bad_token"}});
    EXPECT_TRUE(initialized);
    EXPECT_FALSE(network.SignedIn() || LocalStorage::HasKey("gpgs_enabled") ||
                 LocalStorage::HasKey("gpgs_token"));
    // The platform's service is signed out as well, not just the network's stored keys.
    EXPECT_EQ(playGames.idToken(), "");
    EXPECT_EQ(playGames.configurations, 1);
    // One dialog was cancelled and one accepted; the sign-in at the restart showed none.
    EXPECT_EQ(dialogs, 2);
}

} // namespace
} // namespace brumvale
