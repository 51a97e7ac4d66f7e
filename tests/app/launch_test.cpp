/*
 * Drives whole launches of the application, against its local server or against a TestHttpServer
 * with scripted replies, and checks where they end: on the farm, on the login panel or in the
 * connection window. LaunchTest holds the scripted server and the helpers that spend cash, reload
 * and reroute packets; the scripted tests start the application first and call AnswerWith() after
 * that. Damage and DamageASection spoil replies with a generator of fixed seed, and the tests name
 * the damage in their trace, so that a failing attempt can be found again.
 */
#include "content/globals/vantrel_globals.h"
#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "engine/platform/system.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/crypto/md5.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/json.h"
#include "foundation/util/string_utils.h"
#include "friends/visit/friend_field_controller.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "server/protocol/vantrel_network.h"
#include "server/session/main.h"
#include "server/social/social_manager.h"
#include "server/social/social_network_guest.h"
#include "services/local_server_process.h"
#include "services/settings.h"
#include "support/application_test.h"
#include "support/fake_social_network.h"
#include "support/http_server.h"
#include "ui/facade/user_interface.h"
#include "ui/startup/loading_screen.h"

#include <csignal>
#include <random>

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts the nodes under this one at any depth, without the node itself. A node with two children,
// one of which has three of its own, gives 2 + 3 + 0 = 5.
int CountBelow(const engine::Node& node) {
    int count = node.childCount();
    for (const engine::Node* child : node.children()) {
        count += CountBelow(*child);
    }
    return count;
}

/// Spoils one random value of a "load" reply: drops it, puts a value of the wrong kind or size in its place,
/// cuts it short or gives it another key. Says what it did.
std::string Damage(Json& load, std::mt19937& random) {
    // Pointers to the values below the root, containers as well as leaves, so a whole list is as
    // likely to be picked as one number in it.
    std::vector<Json::json_pointer> places;
    const std::function<void(const Json&, const Json::json_pointer&)> collect =
        [&](const Json& value, const Json::json_pointer& at) {
            // The root is left out because it has no key and no parent to be removed from or
            // renamed in.
            if (!at.empty()) {
                places.push_back(at);
            }
            if (value.is_object()) {
                for (const auto& [key, child] : value.items()) {
                    collect(child, at / key);
                }
            } else if (value.is_array()) {
                for (size_t index = 0; index < value.size(); ++index) {
                    collect(value[index], at / index);
                }
            }
        };
    collect(load, Json::json_pointer());
    // Gives an index from 0 to count - 1. The count must be at least 1, since 0 would wrap round
    // to the largest size_t.
    const auto below = [&](size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    };
    // Needs at least one value below the root of the load, or there is no place to pick.
    const Json::json_pointer at = places[below(places.size())];
    // A reference into the load itself. Once the entry is erased from its parent it dangles, so
    // the branches that erase return without touching it again.
    Json& value = load[at];
    // The order matters: indexes 1 to 8 are the strings, and the code below picks among them with
    // 1 + below(8). 2147483648 is one more than a signed 32-bit integer holds, and the number of
    // twenty nines does not fit 64 bits either.
    const Json odd[] = {nullptr, "", "x", "-1", "0",           "2147483648",   "99999999999999999999", "1e9",
                        "|||",   -7, 3.5, true, Json::array(), Json::object(), Json::array({"a", 1})};
    switch (below(4)) {
    case 0:
        // A list is erased from by position and an object by key, but a pointer keeps both as
        // text: for "/pendingbonuses/1" the last part is "1", which is turned into the number 1.
        if (Json& parent = load[at.parent_pointer()]; parent.is_array()) {
            parent.erase(std::stoul(at.back()));
        } else {
            parent.erase(at.back());
        }
        return "removed " + at.to_string();
    case 1:
        value = odd[below(std::size(odd))];
        break;
    case 2:
        // Many entries are fields joined by '|', so one field is spoiled and the others stay well
        // formed. With field 1 and odd value 3 picked, "house_1|3|0|11|0" becomes
        // "house_1|-1|0|11|0". A value that is not a string is replaced outright.
        if (value.is_string()) {
            std::vector<std::string> fields = StringUtils::Split(value.get<std::string>(), '|');
            fields[below(fields.size())] = odd[1 + below(8)].get<std::string>();
            value = StringUtils::Join(fields, "|");
        } else {
            value = odd[below(std::size(odd))];
        }
        break;
    default:
        if (value.is_string()) {
            // The length may be anything from 0 to the full size, so now and then the string stays
            // whole. Cut to nine characters, "farm_van|0|0" becomes "farm_van|", with an empty
            // field at its end.
            value = value.get<std::string>().substr(0, below(value.get<std::string>().size() + 1));
        } else if (Json& parent = load[at.parent_pointer()]; parent.is_object()) {
            // The value is moved out first and its old key erased afterwards. If the new key is
            // already in use, the entry there is overwritten.
            parent[odd[1 + below(8)].get<std::string>()] = std::exchange(value, nullptr);
            parent.erase(at.back());
            return "moved " + at.to_string();
        }
    }
    return fmt::format("{} = {}", at.to_string(), value.dump());
}

// Adds a second, scripted game server to the application fixture, with helpers to put it in the
// place of the real one and to make a change that can be followed through reloads and restarts.
class LaunchTest : public ApplicationTest {
protected:
    /// The last packets may be for the other server.
    ~LaunchTest() override { app.reset(); }

    static int Cash() { return GameController::Current().getResourceValue(VantrelGlobals::RESOURCE_MONEY); }

    /// An operation that stays in the queue for a while. Returns the cash that is left.
    int SpendCash() {
        const int before = Cash();
        EXPECT_TRUE(GameController::Current().buyBoosters(0));
        // The tests that use this are about operations not yet sent, so the purchase must still be
        // waiting when it returns.
        EXPECT_FALSE(VantrelNetwork::instance().queue().empty());
        EXPECT_LT(Cash(), before);
        return Cash();
    }

    // Starts a new session inside the same process, unlike Start(), which launches the application
    // again.
    void Reload() {
        Main::instance().Reload();
        WaitForFarm();
    }

    /// Puts a game server that answers each method as given in the place of the real one.
    void AnswerWith(Json replies, const std::string& group = "fb") {
        // The handler outlives this call, so it keeps its own copy of the replies. For the group
        // "fb" the path is "/vt/apifb/api.php".
        other.Handle("/vt/api" + group + "/api.php", [replies](const TestHttpServer::Request& request) {
            Json response = Json::array();
            // One request carries a list of packets in its "data" field. The response list has one
            // reply for each, in the same order, and a method without a scripted reply gets an
            // empty object.
            for (const Json& packet : Json::parse(request.fields.at("data"))) {
                response.push_back(replies.value(packet.at("method").get<std::string>(), Json::object()));
            }
            return TestHttpServer::Reply{.body = Json{{"response", response}}.dump()};
        });
        // Both hosts are replaced, so the packets come here whichever of the two the signed-in
        // network uses.
        VantrelNetwork::instance().SetHosts({.fb = other.Url(), .other = other.Url()});
    }

    // What a launch gets here for its "init" packet. The times in the scripted farms are to be
    // read against this server_time of 1700000000.
    const Json init = {{"session", "s"}, {"version", "1.1.1.1.1"}, {"server_time", "1700000000"}};
    // As a member it outlives the destructor's body, so it can still answer while the application
    // closes there.
    TestHttpServer other;
};

// Follows a first launch packet by packet, then starts again and expects the same farm with no
// panel to tap through.
TEST_F(LaunchTest, ANewPlayerSignsInAndAgreesAndIsNotAskedAgain) {
    Start();
    std::vector<std::string> methods;
    std::vector<std::string> missionsStarted;
    std::vector<engine::HttpFields> posted;
    engine::Scene::Get<engine::Http>().Sending.Add([&](const engine::HttpRequest& request) {
        // The tests must not reach a public server; any request that leaves this machine fails
        // here.
        EXPECT_THAT(request.url, testing::StartsWith("https://127.0.0.1:"));
        for (const Json& packet :
             request.form.empty() ? Json::array() : Json::parse(request.form[0].second)) {
            // What missions report depends on the missions file; the launch's own packets do not.
            const std::string method = packet.at("method");
            if (method == "mission_started") {
                missionsStarted.push_back(packet.at("mid"));
            } else if (!method.starts_with("mission_")) {
                methods.push_back(method);
            }
        }
        if (!request.form.empty()) {
            // The form is kept whole because the check below compares the exact text and its
            // signature, not the parsed packets.
            posted.push_back(request.form);
        }
    });
    WaitFor("LoginPanel");
    Shot("login");
    Tap("GuestButton");
    Step(60);
    Shot("loading");
    WaitFor("GDPRWarningStartupWindow");
    Shot("consent");
    // The consent window must not be dismissed with the Escape key: half a second's worth of
    // frames with it held leaves the game not playing.
    app->engine().input().PressKey(engine::Key::Escape);
    Step(30);
    app->engine().input().ReleaseKey(engine::Key::Escape);
    EXPECT_FALSE(app->playing());

    Tap("AgreeButton");
    WaitForFarm();
    // Gives the packets that follow the load time to leave, because the list below must match in
    // full and in order.
    Step(240);
    Shot("farm");
    // A new player is given the delivery truck.
    EXPECT_THAT(methods, ElementsAre("get_user_id", "init", "load_friends_data", "load", "load_notifications",
                                     "set_tag", "transport_acquire"));
    // And the tutorial begins.
    ASSERT_THAT(missionsStarted, testing::SizeIs(1));
    const MissionPtr first = MissionManager::instance()->GetMissionWithId(missionsStarted[0]);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->tutorial);
    EXPECT_FALSE(MissionManager::instance()->tutorialComplete);
    // The guest's sign-in and the session's first packet, as the server receives them.
    const auto Signed = [](const std::string& data) {
        // The signature is the MD5 sum of the text "data=" followed by the data, so a change in
        // key order or spacing changes it too.
        return engine::HttpFields{{"data", data}, {"sig", MD5::Md5Sum("data=" + data)}};
    };
    ASSERT_GE(posted.size(), 2u);
    // The doubled braces are the format's escapes for single ones. The sequence numbers are
    // strings and go up by one, "0" for the sign-in and "1" for the session's first packet.
    EXPECT_EQ(posted[0],
              Signed(fmt::format(R"([{{"method":"get_user_id","device_id":"{}","platform":"android",)"
                                 R"("uid":"","seq":"0"}}])",
                                 engine::Scene::Get<engine::Device>().id())));
    // The token and uid are read from local storage, so this also shows that the reply to the
    // sign-in was saved before the session began.
    EXPECT_EQ(posted[1], Signed(fmt::format(R"([{{"method":"init","token":"{}","platform":"android",)"
                                            R"("app_version":"{}","uid":"{}","seq":"1"}}])",
                                            LocalStorage::GetString(SocialNetworkGuest::KeyGuestToken),
                                            engine::AppVersion(),
                                            LocalStorage::GetString(SocialNetworkGuest::KeyGuestUid))));
    EXPECT_TRUE(GameController::Current().field().MainRoad());
    const int objects = GameController::Current().field().getObjectsCount();

    Start();
    // WaitForFarm gives the number of frames it took. Nothing is tapped on this second start, so a
    // login panel or a consent window would keep the farm from appearing.
    EXPECT_LT(WaitForFarm(), 100) << "frames from the start to the farm";
    EXPECT_EQ(GameController::Current().field().getObjectsCount(), objects);
    EXPECT_EQ(LocalStorage::GetString(Main::KeyFirstLaunch), "false");
}

// The question is on screen when the session that asked it is thrown away, and the new session has
// to ask for itself.
TEST_F(LaunchTest, ConsentGivenAfterAReloadLetsTheNewSessionIn) {
    Start();
    Tap("GuestButton");
    WaitFor("GDPRWarningStartupWindow");
    Main::instance().Reload();
    // The old window must be gone first, or the tap below could land on its button instead of the
    // new one's.
    WaitUntil("the question to go", [this] { return !Shown("GDPRWarningStartupWindow"); });
    Tap("AgreeButton");
    WaitForFarm();
}

// Covers both ways for a session to end with an operation still queued: a reload within the
// process and a new start of the application. The cash is compared after each, so a lost purchase
// would show as money given back.
TEST_F(LaunchTest, QueuedOperationsSurviveAReloadAndAQuit) {
    StartAsNewGuest();
    int cash = SpendCash();
    Reload();
    EXPECT_EQ(Cash(), cash);

    cash = SpendCash();
    Start();
    WaitForFarm();
    EXPECT_EQ(Cash(), cash);
}

TEST_F(LaunchTest, ReloadsLeaveNothingBehind) {
    // Reloads, waits until the launch has nothing more to send, and counts the nodes of the scene
    // without the contents of the pools that vary.
    const auto nodesAfterReload = [this] {
        constexpr float kLongestFlushSeconds = 10.0f;
        Reload();
        Step(5);
        // The launch's last packet leaves a few frames after the farm appears, a frame sooner or later as the
        // start-up, whose reading takes as many frames as this machine needs, ends between fixed steps or on
        // one. Its request has a node until the reply comes, so the count waits for the reply and that node.
        EXPECT_TRUE(VantrelNetwork::instance().Flush(kLongestFlushSeconds));
        Step();
        // The wild animals are a pool whose size is up to chance. The ground keeps every sector that the
        // camera has passed over, and the forest the most trees and plates that it has shown at once, for all
        // sessions; and the tutorial's arrow takes the camera to the field after each load, so how far it
        // has come when the next reload cuts its glide short is up to chance too.
        const engine::Node& root = app->engine().scene().root();
        int count = CountBelow(root);
        for (const engine::Node* pool : root.children()) {
            if (pool->name() == "Animals" || pool->name() == "Ground" || pool->name() == "Field Generator") {
                // Takes off what lies below the pool but not the pool's own node. With 500 nodes
                // in all and 12 below "Animals", 488 remain.
                count -= CountBelow(*pool);
            }
        }
        return count;
    };
    StartAsNewGuest();
    // The measure is taken after one reload and not after the first launch, so that like is
    // compared with like.
    const int afterOne = nodesAfterReload();
    // Eighteen more reloads, numbers 2 to 19; the count at the end makes the twentieth. Something
    // left behind by each of them would add up to a clear difference.
    for (int reload = 2; reload < 20; ++reload) {
        // A weak pointer does not keep the player alive. If it has not expired after the reload,
        // something still holds on to the old session.
        const std::weak_ptr<PlayerSelf> player = GameController::Current().sharedPlayerSelf();
        Reload();
        ASSERT_TRUE(player.expired());
    }
    EXPECT_LE(nodesAfterReload(), afterOne);
}

TEST_F(LaunchTest, TheSessionTimerCountsFromTheLatestLoadAndEndsOnTheLoginPanel) {
    // Lets game time pass in one long step. The queue is flushed before the jump, and two ordinary
    // steps after it let its effects appear.
    const auto pass = [this](float seconds) {
        VantrelNetwork::instance().Flush(Main::kFlushSeconds);
        app->engine().scene().Step(seconds);
        Step(2);
    };
    StartAsNewGuest();
    pass(Main::kSessionSeconds / 2);
    Reload();
    // More than a whole session has now passed since the first load, S / 2 + S / 2 + 1 = S + 1
    // seconds, but only S / 2 + 1 since the reload. A timer that still counted from the first load
    // would show its message here.
    pass(Main::kSessionSeconds / 2 + 1);
    EXPECT_FALSE(Shown("MessageWindow"));

    // Brings the time since the reload to S + 1 seconds, so now the session does end. The message
    // is closed and the guest signs in again from the login panel.
    pass(Main::kSessionSeconds / 2);
    Tap("CloseButton");
    Tap("GuestButton");
    WaitForFarm();
}

TEST_F(LaunchTest, TheStartWaitsForTheNetwork) {
    Start();
    // Stopped before a frame has been stepped by the test, so the launch meets a dead network from
    // its beginning.
    app->StopServer();
    WaitFor("Warning");
    Shot("no_network");
    // Nothing is tapped: the launch has to notice the server's return and take the warning away by
    // itself.
    app->StartServer();
    WaitFor("LoginPanel");
    EXPECT_FALSE(Shown("Warning"));
}

TEST_F(LaunchTest, ALostServerOpensTheConnectionWindowWhoseClosingReloads) {
    StartAsNewGuest();
    const int cash = Cash();
    app->StopServer();
    // Something must be waiting to be sent, as it is the failed sending that reveals the lost
    // server.
    SpendCash();
    WaitFor("ConnectionWindow");
    Shot("connection");
    app->StartServer();
    // Shared with the handler and not a plain local, since the handler stays with the application,
    // which outlives this test's body.
    const auto signIns = std::make_shared<int>(0);
    engine::Scene::Get<engine::Http>().Sending.Add([signIns](const engine::HttpRequest& request) {
        *signIns += !request.form.empty() && Json::parse(request.form[0].second).at(0).at("method") == "init";
    });
    Tap("ConnectionWindow/OkButton");
    // The old farm has to go first, or it could be taken for the one that the reset brings.
    WaitUntil("the reset", [this] { return !app->playing(); });
    WaitForFarm();
    Step(60);
    EXPECT_FALSE(Shown("ConnectionWindow"));
    // Closing the window must reset the game once. The sixty frames before this give a second
    // sign-in time to show itself.
    EXPECT_EQ(*signIns, 1);
    // The purchase never reached the server, so the farm comes back with the cash from before it.
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(log.TakeErrors("No more retries"), 1);
    log.TakeErrors("");
}

TEST_F(LaunchTest, ALocalServerThatEndsByItselfIsStartedAgainOnItsPort) {
    StartAsNewGuest();
    const std::string origin = app->server()->origin();
    // SIGKILL cannot be caught, so the server ends without a chance to finish its work or say
    // goodbye.
    ASSERT_EQ(kill(app->server()->id(), SIGKILL), 0);
    WaitUntil("the server's return", [this] { return log.TakeWarnings("starting it again") == 1; });
    ASSERT_NE(app->server(), nullptr);
    // The game goes on sending to the address it was given at the start, so a server on another
    // port would not be found.
    EXPECT_EQ(app->server()->origin(), origin);

    // Shows that the new process serves the running session: the purchase goes through without a
    // connection window and is still there after a new start.
    const int cash = SpendCash();
    Step(120);
    EXPECT_FALSE(Shown("ConnectionWindow"));
    Start();
    WaitForFarm();
    EXPECT_EQ(Cash(), cash);
}

// Breaks the launch at five different points. Each time the log must name the cause once, and
// closing the window must lead to the farm when the fault is gone.
TEST_F(LaunchTest, ALaunchThatCannotGoOnOpensTheConnectionWindowWhoseClosingTriesAgain) {
    StartAsNewGuest();
    const auto withLoad = [&](const Json& load) {
        return Json{{"init", init}, {"load_friends_data", {{"data", Json::array()}}}, {"load", load}};
    };
    other.Serve("/vt/", {});
    const auto useOtherContent = [&] { VantrelGlobals::SetHosts(other.Url(), ""); };
    // Pairs of what goes wrong and what the log must then say. The order counts: the fourth needs
    // content files to be absent from the other server, and the fifth puts some there for the rest
    // of the test.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] {
             // An "init" reply that has a version but no session.
             AnswerWith({{"init", {{"version", "1.1.1.1.1"}}}});
         },
         "session"},
        {[&] {
             AnswerWith(withLoad({{"profile", Json::object()}}));
         },
         "Exception on load progress phase:1"},
        {[&] { AnswerWith(withLoad(Json::object())); }, "Exception while parsing pendingbonuses"},
        {useOtherContent, "could not be downloaded"},
        {[&] {
             // The texts are well formed and the library breaks off in the middle of a tag, so the
             // launch gets past the first file and fails on the second.
             AnswerWith(withLoad({}));
             useOtherContent();
             other.Serve("/vt/content/xml/en/texts_1.xml", {.body = "<texts/>"});
             other.Serve("/vt/content/xml/en/library_1.xml", {.body = "<library><item"});
         },
         "Wrong library.xml"}};
    // Points the game and content hosts back at those in the current settings, undoing both
    // AnswerWith and useOtherContent whichever of them the fault used.
    const auto useRealServer = [] {
        const services::Settings& settings = services::CurrentSettings();
        VantrelNetwork::instance().SetHosts({.fb = settings.apiHostFb, .other = settings.apiHostOther});
        VantrelGlobals::SetHosts(settings.contentHost, settings.webHost);
    };
    for (const auto& [cause, logged] : faults) {
        SCOPED_TRACE(logged);
        Start();
        // Comes after Start(), so the fault strikes this launch and not the one before it.
        cause();
        EXPECT_THAT(TextOf(WaitFor("ConnectionWindow")), HasSubstr("launch_failed"));
        EXPECT_EQ(log.TakeErrors(logged), 1);
        log.TakeErrors("Error loading");

        // Once the fault has gone, closing the window is the way back into the game.
        useRealServer();
        Tap("OkButton");
        WaitForFarm();
    }
}

// A made-up network with 121 friends shows how the questions about them are split, how the answers
// are read and how a friend's help is marked on the field.
TEST_F(LaunchTest, FriendsAreAskedAboutInBatchesAndTheirVisitsAreShown) {
    Start();
    // Takes the place of the tap on the consent window, which this launch does not make.
    LocalStorage::SetInt("LicenceAgreementAccepted", 1);
    auto owned = std::make_unique<FakeSocialNetwork>();
    // The manager becomes the owner further down; this reference stays in use afterwards to finish
    // the sign-in.
    FakeSocialNetwork& network = *owned;
    network.code = "vk";
    network.signedIn = true;
    for (int i = 0; i < 121; ++i) {
        // The friends f0 to f2 do not play the game and the other 118 do. The two groups are asked
        // about separately.
        network.friends.push_back(
            std::make_shared<UserInfo>(UserInfo{.uid = fmt::format("f{}", i), .isAppFriend = i >= 3}));
    }
    SocialManager::instance().AddSupportedNetwork(std::move(owned));
    // Some values are of an unusual kind on purpose: flags given as 1 instead of true, a count
    // given as a string, a uid that is nobody's friend and an object of an unknown item.
    Json replies = Json::parse(R"({
        "load_friends_data": {"data": [{"uid": "stranger"}, {"uid": "f7", "level": 9, "can_gift": true, "can_ask": 1,
            "can_take_bonus": false, "sleeping": 1, "can_response": true, "actions": "2"}]},
        "load_friends_data2": {"data": [{"uid": "f0", "can_take_bonus": true}]},
        "load": {"objects": {"5": "house_1|3|0|11|0", "5090": "no_such_item|0|0"}, "pendingbonuses": [],
                 "friendsactions": {"5": "f7,100", "6": "f8,100"}}})");
    replies["init"] = init;
    // The network's code is "vk", but its packets go to the path of the group "ok".
    AnswerWith(replies, "ok");
    // The game sets this callback when it begins the sign-in. Calling it before that would fail,
    // so the test waits for it and then reports the sign-in as done.
    WaitUntil("the sign-in", [&] { return bool(network.initialized); });
    network.initialized(network);
    WaitForFarm();

    std::vector<std::string> batches;
    for (const TestHttpServer::Request& request : other.requests()) {
        const Json packet = Json::parse(request.fields.at("data")).front();
        if (packet.contains("qty")) {
            // The uids are joined by commas, so their number is the number of commas plus one;
            // "qty" is the size of the whole group.
            batches.push_back(fmt::format("{} of {}", std::ranges::count(packet.value("params", ""), ',') + 1,
                                          packet.value("qty", "")));
        }
    }
    EXPECT_THAT(batches, ElementsAre("50 of 118", "50 of 118", "20 of 118", "3 of 3"));
    const Player& known = *PlayerList::getInstance().players().front();
    EXPECT_EQ(known.userId(), "f7") << "the highest level comes first";
    // The reading differs by field: "sleeping": 1 counts as true, while "can_ask": 1 does not, and
    // "actions": "2" leaves the count at 0.
    EXPECT_TRUE(known.canSendGift() && known.sleeping && !known.can_ask &&
                known.numOfFriendActionsToday == 0);
    EXPECT_TRUE(PlayerList::getInstance().getPlayerById("f0")->can_take_bonus);
    // The "friendsactions" entry with the key 5 names f7, and it has to end up on the object with
    // that id.
    EXPECT_TRUE(GameController::Current().field().getObjectByObjectId(5)->visitedFriendData());
    EXPECT_GE(GameFieldObject::MAX_OBJECT_ID(), 5090u) << "the id of a skipped object stays taken";
}

TEST_F(LaunchTest, ADamagedFarmEndsOnTheFarmOrInTheConnectionWindow) {
    // BRUMVALE_LOAD_DAMAGES=300 tries more.
    const char* asked = std::getenv("BRUMVALE_LOAD_DAMAGES");
    // A setting that is not a number reads as 0, and the test then makes no attempts.
    const int tries = asked ? std::atoi(asked) : 40;
    Json farm =
        Json::parse(engine::ReadFile(engine::ExecutableFolder() / "content" / "starting_farm.json").value());
    farm["pendingbonuses"] = {"1|sorry||0|item_coin;100;item_money;3", "2|selfreturn||0|item_planks;4"};
    StartAsNewGuest();
    // The seed is fixed, so with the same standard library attempt number n does the same damage
    // in each run.
    std::mt19937 random(13);
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Each attempt starts from a sound copy, so damage does not pile up from one to the next.
        Json load = farm;
        std::string damage = Damage(load, random);
        // Odd attempts get a second fault, which may fall on what the first one left.
        if (attempt % 2 == 1) {
            damage += ", " + Damage(load, random);
        }
        SCOPED_TRACE(damage);
        Start();
        AnswerWith({{"init", init}, {"load_friends_data", {{"data", Json::array()}}}, {"load", load}});
        WaitUntil("the farm or the connection window",
                  [this] { return app->playing() || Shown("ConnectionWindow"); });
        // The farm is drawn and lives for a while.
        Step(30);
        // Asked again after the thirty frames, since a farm that loaded may still give way to the
        // connection window once it is running.
        EXPECT_TRUE(app->playing() || Shown("ConnectionWindow"));
        log.TakeErrors("");
    }
}

/// The replies that a launch reads, on a farm with vehicles on their trips, missions in each state, a safe
/// that fills, a wheel spun today, a friend's help and news from friends; and the neighbour's farm for a
/// visit.
Json RichReplies(const Json& init) {
    Json load =
        Json::parse(engine::ReadFile(engine::ExecutableFolder() / "content" / "starting_farm.json").value());
    // update() replaces the keys given here and keeps the starting farm's others, so the farm
    // stays complete.
    load["profile"].update(
        Json::parse(R"({"level": "14", "fortune_wheel_today": "2", "friends_visited_today": "1",
        "item_boost_vehicles_x2": "1700000300", "discounts": "d|1699990000|1700090000|0|money|20"})"));
    load["inventory"].update(
        Json::parse(R"({"item_coin": "50000", "item_money": "200", "item_experience": "4800",
        "item_safe_key": "2", "item_planks": "9"})"));
    load["objects"].update(Json::parse(R"({"201": "packaging_plant|12|10|3|0", "205": "house_5|16|4|3|0",
        "200": "opened_territory|16|8", "204": "opened_territory|16|0", "207": "road_2x2|16|8"})"));
    load["vehicles"] = Json::parse(R"({"1001": "farm_van|0|0", "1002": "farm_van|1|1699999990|1",
        "1003": "farm_van|22|1699999000|1", "1004": "farm_van|1|1699990000|1",
        "7": "truck_02|1|1699999980|0|205|1|item_planks|0"})");
    load["missions"] = Json::parse(R"({"tut_01": "complete|1699990000|1699990100",
        "tut_02": "active|1699990100|f1=1|bonus=item_planks", "tut_03": "announced",
        "tut_04": "new|s1=1", "tut_05": "timeout|bonus=item_planks=2"})");
    load["friendsactions"] = {{"32", "npc001,1699990000"}};
    // Began 1000 seconds before the server_time in init and lasts 3600, so 2600 seconds are left
    // when the farm loads.
    load["free_oil"] = {{"start_time", 1699999000}, {"duration", 3600}};
    load["pendingbonuses"] = {"1|sorry||0|item_coin;100;item_money;3"};
    // The keys are method names, which is how AnswerWith finds the reply to a packet.
    return {
        {"init", init},
        {"load", load},
        {"safe_load", Json::parse(R"({"data": {"level": 2, "value": 30, "time": 1699999000, "period": 600,
                 "lower_limit": 50, "upper_limits": [100, 200, 350, 500]}})")},
        {"load_friends_data",
         Json::parse(R"({"data": [{"uid": "npc001", "level": 9, "can_gift": true, "can_ask": true,
                 "can_take_bonus": false, "sleeping": false, "can_response": true, "actions": 2}]})")},
        {"load_notifications",
         Json::parse(
             R"({"data": ["gift|npc001|1699990000|item_bricks", "wake_bonus|npc001|1699990000|item_coin;20",
                 "request|npc001|1699990000|item_bricks"]})")},
        {"load_friend_profile", Json::parse(R"({"objects": {"2": "opened_territory|0|0", "9": "road_2x2|0|8",
                 "27": "government_l1|1|4|3|0", "29": "garage_l1|8|-1|3|0", "32": "house_1|3|0|3|0",
                 "35": "wheat|2|12|1|0"}, "inventory": {"item_coin": "900"}})")}};
}

/// Damages one of the sections that the launch and a visit read, chosen at random.
std::string DamageASection(Json& replies, std::mt19937& random) {
    static const char* const kSections[] = {
        "/load/vehicles", "/load/missions",     "/load/friendsactions", "/load/free_oil",
        "/load/profile",  "/load/inventory",    "/load/objects",        "/load/pendingbonuses",
        "/safe_load",     "/load_friends_data", "/load_notifications",  "/load_friend_profile"};
    const Json::json_pointer section(kSections[random() % std::size(kSections)]);
    // Now and then the section itself is what goes or changes kind.
    Json wrapper = {{"section", replies[section]}};
    // Damage needs at least one value below the root it is given. A section that is empty or a
    // plain value has none, so it is damaged inside the wrapper, where it is itself the value. The
    // same goes for a section that an earlier call removed: looking it up puts it back as null.
    const bool whole = random() % 4 == 0 || !wrapper["section"].is_structured() || wrapper["section"].empty();
    Json& damaged = whole ? wrapper : wrapper["section"];
    const std::string damage = section.to_string() + ": " + Damage(damaged, random);
    // The key may be gone because Damage removed it or gave it another name. Both mean that the
    // section is missing from the reply, so it is erased from its parent; for "/load/vehicles"
    // that is "/load", for "/safe_load" the root.
    if (wrapper.contains("section")) {
        replies[section] = wrapper["section"];
    } else {
        replies[section.parent_pointer()].erase(section.back());
    }
    return damage;
}

TEST_F(LaunchTest, DamagedRepliesOfARichFarmAndAVisitEndOnAFarmOrInTheConnectionWindow) {
    // BRUMVALE_LOAD_DAMAGES=300 tries more.
    const char* asked = std::getenv("BRUMVALE_LOAD_DAMAGES");
    const int tries = asked ? std::atoi(asked) : 40;
    const Json replies = RichReplies(init);
    StartAsNewGuest();
    std::mt19937 random(29);
    // Counts the visits that reached a friend's field. Without it the test could pass with each
    // visit turned away.
    int visits = 0;
    // A launch or a visit has ended when the connection window is up, or when a farm plays and no
    // loading screen covers it.
    const auto settled = [this] {
        const LoadingScreen& loading = UserInterface::Instance().GetLoadingScreen();
        return Shown("ConnectionWindow") || (app->playing() && !loading.shown());
    };
    for (int attempt = 0; attempt < tries; ++attempt) {
        Json damaged = replies;
        std::string damage = DamageASection(damaged, random);
        if (attempt % 2 == 1) {
            damage += ", " + DamageASection(damaged, random);
        }
        SCOPED_TRACE(damage);
        Start();
        AnswerWith(damaged);
        WaitUntil("the farm or the connection window", settled);
        if (app->playing()) {
            // The uid is the one friend whom the undamaged replies list, and "load_friend_profile"
            // answers for that farm.
            GameController::Current().visitOtherField("npc001");
            WaitUntil("the friend's farm, the own one or the connection window", settled);
            const FriendFieldController* visit = GameController::Current().friendFieldController();
            // There is no controller without a visit, and one that is not initialized has no field
            // to show yet, so neither counts.
            visits += visit && visit->initialized();
        }
        // What is shown lives for a while.
        Step(30);
        EXPECT_TRUE(settled());
        log.TakeErrors("");
        log.TakeWarnings("");
    }
    EXPECT_GT(visits, 0) << "no friend's field was ever shown";
}

TEST_F(LaunchTest, AFriendsProfileThatCannotBeReadLeavesThePlayerOnAFarm) {
    const Json replies = RichReplies(init);
    // From a refusal, through null, a list and a string that breaks off, to objects whose entries
    // are of the wrong kind. The last one is well formed, but its coordinates are too large for 32
    // bits.
    const Json profiles[] = {Json{{"error", "unknown_friend"}},
                             Json(),
                             Json::array({1, 2}),
                             "{\"objects\": {\"2\": \"opened_ter",
                             Json{{"objects", "2|opened_territory|0|0"}, {"inventory", 900}},
                             Json{{"objects", {{"2", 7}, {"-3", "house_1|3|0|3|0"}, {"9", {"road_2x2"}}}}},
                             Json{{"objects", {{"32", "house_1|99999999999|-99999999999|3|0"}}}}};
    StartAsNewGuest();
    for (const Json& profile : profiles) {
        SCOPED_TRACE(profile.dump());
        Json answers = replies;
        answers["load_friend_profile"] = profile;
        Start();
        AnswerWith(answers);
        // Only the profile is bad, so the launch itself must reach the farm before the visit is
        // tried.
        WaitForFarm();
        GameController::Current().visitOtherField("npc001");
        const LoadingScreen& loading = UserInterface::Instance().GetLoadingScreen();
        // Either farm will do, the friend's or the player's own. What must not happen is a loading
        // screen that stays.
        WaitUntil("a farm without the loading screen", [&] { return app->playing() && !loading.shown(); });
        Step(30);
        EXPECT_TRUE(app->playing() && !loading.shown());
        log.TakeErrors("");
        log.TakeWarnings("");
    }
}

TEST_F(LaunchTest, ADamagedEntryOfAnySectionIsSkippedAndTheRestOfTheFarmShown) {
    Json load =
        Json::parse(engine::ReadFile(engine::ExecutableFolder() / "content" / "starting_farm.json").value());
    load["inventory"]["item_wheat"] = "many";
    // Three discounts separated by ';'. Entries 0 and 2 are to be skipped, and entry 1 between
    // them must still take effect.
    load["profile"]["discounts"] = "short|1;d|0|2000000000|0|money|20;bad|0|2000000000|0|items|house_1";
    load["profile"]["item_boost_profit_x2"] = "soon";
    // The first entry has no time after the uid and is dropped, so the list checked below holds
    // just the one for object 6.
    load["friendsactions"] = {{"5", "f7"}, {"6", "f8,100"}};
    // The first bonus lacks most of its fields; the second is complete and must be the only one
    // left.
    load["pendingbonuses"] = {"1|sorry", "2|selfreturn||0|item_planks;4"};
    load["objects"]["99"] = "road_2x2|x|8";
    load["vehicles"] = {{"7", "farm_van|1"}};
    StartAsNewGuest();
    Start();
    AnswerWith({{"init", init}, {"load_friends_data", {{"data", Json::array()}}}, {"load", load}});
    WaitForFarm();

    GameController& game = GameController::Current();
    // The coins share a section with the unreadable wheat, so their full 500 show that one bad
    // entry does not spoil its neighbours.
    EXPECT_EQ(game.getResourceValue(VantrelGlobals::RESOURCE_COINS), 500);
    EXPECT_EQ(game.getResourceValue("item_wheat"), 0);
    EXPECT_TRUE(game.discounts().getDiscount(VantrelGlobals::RESOURCE_MONEY, false));
    // Stops the test here if the list is empty, since front() must not be called on one.
    ASSERT_EQ(VantrelGlobals::FRIEND_ACTIONS.size(), 1u);
    EXPECT_EQ(VantrelGlobals::FRIEND_ACTIONS.front().objId, "6");
    ASSERT_EQ(game.playerSelf().pendingBonuses.size(), 1u);
    EXPECT_FALSE(game.field().getObjectByObjectId(99));
    for (const char* skipped : {"inventory entry item_wheat", "discount entry 0", "discount entry 2",
                                "booster entry item_boost_profit_x2", "friends' action entry 5",
                                "pending bonus entry 0", "parameters for object 99"}) {
        // One report for each skipped entry, with its position or key, so that a fault in a long
        // reply can be traced.
        EXPECT_EQ(log.TakeErrors(skipped), 1) << skipped;
    }
    EXPECT_EQ(log.TakeWarnings("malformed vehicle 7"), 1);
}

TEST_F(LaunchTest, ATokenRefusedAgainAfterSigningInAfreshLeadsToTheConnectionWindowOnce) {
    StartAsNewGuest();
    // The server refuses any session but hands out new accounts, so a game that kept trying would
    // go round for ever.
    AnswerWith({{"init", {{"error", "bad_token"}}}, {"get_user_id", {{"uid", "u2"}, {"token", "t2"}}}});
    Main::instance().Reload();
    WaitFor("ConnectionWindow");
    // Leaves time for a fourth request, which would show in the list below.
    Step(60);

    std::vector<std::string> methods;
    for (const TestHttpServer::Request& request : other.requests()) {
        methods.push_back(Json::parse(request.fields.at("data")).front().at("method").get<std::string>());
    }
    // The stored token is refused, a new account is asked for and its token is refused as well;
    // after that the game gives up.
    EXPECT_THAT(methods, ElementsAre("init", "get_user_id", "init"));
    EXPECT_EQ(log.TakeWarnings("refused the token of guest"), 1);
    EXPECT_EQ(log.TakeWarnings("Connection problem: bad_token"), 1);
}

TEST_F(LaunchTest, ARefusedSignInAndAFailedOnlineCheckLeadBackToTheLoginPanel) {
    Start();
    // The reply has a uid but no token, so there is nothing to open a session with.
    AnswerWith({{"get_user_id", {{"uid", "without a token"}}}});
    Tap("GuestButton");
    WaitFor("ConnectionLostPanel");
    Shot("connection_lost");
    Tap("OkButton");
    EXPECT_TRUE(Shown("LoginPanel"));

    Start();
    // Nothing is served under this path, so the check for a connection fails although the game's
    // own server can be reached.
    services::CurrentSettings().connectivityCheckUrl = other.Url("/missing");
    Tap("GuestButton");
    WaitFor("ConnectionLostPanel");
    Tap("OkButton");
    WaitFor("LoginPanel");
    // The launch was stopped before a game was made, so nothing of one may exist behind the login
    // panel.
    EXPECT_FALSE(GameController::instance());
    EXPECT_EQ(log.TakeErrors("No internet connection"), 1);
    // Once for each half of the test, while the failed check above was logged by the second half
    // alone.
    EXPECT_EQ(log.TakeErrors("Connection lost panel showed"), 2);
}

} // namespace
} // namespace brumvale
