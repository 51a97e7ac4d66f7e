/*
 * Exercises the server's request protocol from sign-in to storage. Most tests compose a signed
 * request for a session, post it to the server process and then load the farm to see what was
 * really applied. The farms live in home/farms.sqlite under the fixture's folder, so a server that
 * is stopped or killed and started again continues from the same state, and tests that touch that
 * file directly stop the server or lock the file first. Where a test needs its own lock timeout or
 * thousands of requests, it calls Api on a Database of its own instead of going through the
 * process.
 */
#include "engine/core/log.h"
#include "foundation/crypto/md5.h"
#include "localserver/api/api.h"
#include "localserver/server_test.h"
#include "services/social/network_token.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <unistd.h>

#include <atomic>
#include <random>
#include <thread>

namespace brumvale::localserver {
namespace {

// Looks at the first answer only. An empty result means that it carries no error; a reply that is
// null or has no answers makes at() throw, which fails the test.
std::string ErrorOf(const Json& answers) {
    return answers.at(0).value("error", "");
}

TEST_F(ServerTest, ARepeatedRequestIsAnsweredAsBeforeAndAppliedOnce) {
    Session session = Guest();
    // Composed once and posted as the same text each time, because a request composed anew would
    // not be a repeat.
    const std::string request =
        Compose(session, {"recycle_object otype=item_wheat qty=1", "move oid=9 x=0 y=0",
                          "add_field_object otype=opened_territory oid=9 params=8|8"});
    const Json first = Post(request);
    // The kill between the two posts means that the earlier answers have to come from the disk,
    // not from the server's memory.
    server->Kill();
    Start();
    EXPECT_EQ(Post(request), first);
    // The second operation fails while the first one stays applied: an error in one operation does
    // not undo those before it.
    EXPECT_EQ(first.at(1).at("error"), "unknown_object");
    EXPECT_EQ(Load(session).at("inventory").at("item_coin"), "1003");

    // A game killed before the answer reached it signs in afresh and finds the operations there once. Should
    // the old request still arrive, its session is over.
    Init(session);
    EXPECT_EQ(ErrorOf(Post(request)), "bad_session");
    EXPECT_EQ(Load(session).at("inventory").at("item_coin"), "1003");
}

TEST_F(ServerTest, AWrongSignatureTokenOrSessionIsRefused) {
    Session owner = Guest("owner");
    Session other = Guest("other");
    const Json start = Load(owner);
    const std::vector<std::string> destroy{"destroy_field_object oid=1"};

    // The signature that goes with a request is the MD5 of "data=" followed by the request, so the
    // sum of any other text does not fit.
    EXPECT_EQ(ErrorOf(Post(Compose(owner, destroy), "fb", MD5::Md5Sum("other data"))), "bad_signature");
    // Each of these has one or more parts that do not belong to the uid: another account's token
    // and session, a guessed token without a session, and a uid that no account has.
    for (Session thief : {Session{owner.uid, other.token, other.sid}, Session{owner.uid, "guess", ""},
                          Session{"nobody", owner.token, owner.sid}}) {
        EXPECT_EQ(ErrorOf(Send(thief, destroy)), "bad_session");
        EXPECT_EQ(Init(thief).at("error"), "bad_token");
    }
    // The uid and the token are right for a guest, but a guest's token does not count as the token
    // of a social account.
    Session posing{owner.uid, owner.token};
    EXPECT_EQ(Init(posing, "fb_token").at("error"), "bad_token");
    EXPECT_EQ(Load(owner), start);

    // Copied before Init, which puts the new session into owner. The copy keeps the old one, and a
    // new sign-in ends that.
    Session replaced = owner;
    Init(owner);
    EXPECT_EQ(ErrorOf(Send(replaced, destroy)), "bad_session");

    server->Stop();
    const std::string saved = engine::ReadFile(folder.path() / "home/farms.sqlite").value();
    // Finding the uid proves that the search works on this file, so that the absence of the token,
    // the session and the device name means something. SQLite keeps table definitions as text in
    // the file, so a column named "owner" would also fail the loop below.
    EXPECT_NE(saved.find(owner.uid), saved.npos);
    for (const std::string& secret : {owner.token, owner.sid, std::string("owner")}) {
        EXPECT_EQ(saved.find(secret), saved.npos);
    }
}

TEST_F(ServerTest, ASocialAccountIsOneThatItsNetworkVouchesFor) {
    const std::string uid = "4242";
    // The field "what" serves the failure message alone. The tokens differ in what is wrong with
    // them: no signature at all, another key, another uid, another network, or a token of the id
    // kind.
    const struct {
        const char* what;
        std::string group;
        std::string token;
    } forged[] = {
        {"made up", "fb", "secret"},
        {"signed with another key", "fb", services::NetworkToken("fb", uid, "secret", "another key")},
        {"vouched for another uid", "fb", VouchedToken("fb", "4243")},
        {"vouched by the other network", "fb", VouchedToken("ok", uid)},
        {"an id token", "fb", VouchedToken("gpgs", "")},
        {"made up", "ok", "secret"},
        {"vouched by the other network", "ok", VouchedToken("fb", uid)},
    };
    for (const auto& [what, group, token] : forged) {
        Session session{.uid = uid, .token = token, .group = group};
        EXPECT_EQ(InitMember(session).value("error", ""), "bad_token") << what << " in " << group;
    }
    // None of those made the account: the first sign-in that the network vouches for makes a new farm.
    Session person = Member(uid);
    // A fresh guest gives the inventory that a new farm starts with, for comparison.
    Session guest = Guest();
    EXPECT_EQ(Load(person).at("inventory"), Load(guest).at("inventory"));

    // An id token is checked like the others: a made-up text and a token of another network are
    // both refused, and the person's session goes on working after that.
    for (const std::string& idToken : {std::string("secret"), VouchedToken("fb", uid)}) {
        EXPECT_EQ(ErrorOf(Send(person, {"auth/google_play_games id_token=" + idToken})), "bad_token")
            << idToken;
    }
    const std::string idToken = VouchedToken("gpgs", "");
    const Json first = Send(person, {"auth/google_play_games id_token=" + idToken}).at(0);
    // The same id token leads to the same uid again, so the second sign-in finds the account of
    // the first instead of making another.
    EXPECT_EQ(Send(person, {"auth/google_play_games id_token=" + idToken}).at(0).at("uid"), first.at("uid"));
}

TEST_F(ServerTest, AGuestsFarmFollowsTheDeviceAndMovesToASocialAccountOnce) {
    Session guest = Guest();
    Send(guest, {"harvest_field oid=1"});
    // A second sign-in from the same device. The harvested object 1 is still gone, which tells
    // this farm from a new one.
    guest = Guest();
    const Json farm = Load(guest);
    EXPECT_FALSE(farm.at("objects").contains("1"));

    const std::string identity = " fb_uid=77 fb_token=" + VouchedToken("fb", "77");
    // Carries both proofs: the guest's token for the farm to be copied and the vouched token for
    // the account that receives it.
    const std::string copy = "copy_to_fb token=" + guest.token + identity;
    EXPECT_TRUE(Send(guest, {"have_fb_profile" + identity}).at(0).at("data").is_null());
    // Comes before the good copy on purpose. Had this one been carried out in spite of its error,
    // the next would be answered with profile_exists.
    EXPECT_EQ(ErrorOf(Send(guest, {"copy_to_fb token=guess" + identity})), "bad_token");
    EXPECT_EQ(ErrorOf(Send(guest, {copy})), "");
    EXPECT_FALSE(Send(guest, {"have_fb_profile" + identity}).at(0).at("data").is_null());
    // An account that has a farm keeps it; a second copy does not overwrite it.
    EXPECT_EQ(ErrorOf(Send(guest, {copy})), "profile_exists");

    Session social{"77", VouchedToken("fb", "77")};
    Init(social, "fb_token");
    EXPECT_EQ(Load(social), farm);
    social.token = "guess";
    EXPECT_EQ(Init(social, "fb_token").at("error"), "bad_token");

    // The same uid in another network is another account. Its farm still has object 1, so it is a
    // new one and not the copy.
    Session otherGroup{.uid = "77", .token = VouchedToken("ok", "77"), .group = "ok"};
    Init(otherGroup);
    EXPECT_TRUE(Load(otherGroup).at("objects").contains("1"));
}

TEST_F(ServerTest, ServesContentAndNothingOutsideIt) {
    // Written here because the last path of the first list asks for it.
    ASSERT_TRUE(engine::WritePrivateFile(folder.path() / "content/cars/stream_fb/truck.jpg", "picture"));
    httplib::Client client = Client();
    for (const char* path : {"/", "/vt/", "/country", "/vt/content/xml/en/library_1.xml",
                             "/vt/content/cars/stream_fb/truck.jpg"}) {
        EXPECT_EQ(client.Get(path)->status, 200) << path;
    }
    // The first path names a language without content. The others try to leave the content folder
    // with "..", written plainly, percent-encoded, and after a folder.
    for (const char* path : {"/vt/content/xml/xx/library_1.xml", "/vt/content/../home/key.pem",
                             "/vt/content/%2e%2e/home/key.pem", "/vt/content/en/../../clock"}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
    // A body of 3 MiB (3 << 20 = 3,145,728 bytes) gets no JSON answer. The requests further down
    // show that the server goes on serving after it.
    EXPECT_TRUE(Post(std::string(3 << 20, ' ')).is_null());
    EXPECT_FALSE(httplib::Client(server->origin()).Get("/"))
        << "the certificate is trusted only through its file";

    Session session = Guest();
    // One request may carry many operations, and each gets an answer of its own.
    EXPECT_EQ(Send(session, std::vector<std::string>(500, "move oid=1 x=2 y=2")).size(), 500u);
}

TEST_F(ServerTest, ThePagesOfTheConsentWindowComeInTheLanguageAskedFor) {
    for (const char* language : {"en", "de"}) {
        for (const char* page : {"terms", "privacy_policy"}) {
            // The text names its page and language, so the body of a reply tells which file was
            // served.
            ASSERT_TRUE(
                engine::WritePrivateFile(folder.path() / "content" / language / (std::string(page) + ".txt"),
                                         fmt::format("{} in {}", page, language)));
        }
    }
    httplib::Client client = Client();
    // The language comes from the query or from the Accept-Language header. When neither names one
    // that has the page, as with tr and ru, the English page is served, and a language that is
    // really a path ends there too.
    const std::tuple<const char*, httplib::Headers, const char*> cases[] = {
        {"/terms?lang=de", {}, "terms in de"},
        {"/privacy_policy", {{"Accept-Language", "de-AT,de;q=0.9"}}, "privacy_policy in de"},
        {"/terms?lang=tr", {{"Accept-Language", "ru"}}, "terms in en"},
        {"/terms?lang=../en", {}, "terms in en"},
    };
    for (const auto& [path, headers, text] : cases) {
        const httplib::Result reply = client.Get(path, headers);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->body, text) << path;
        EXPECT_EQ(reply->get_header_value("Content-Type"), "text/plain; charset=utf-8");
    }
}

TEST_F(ServerTest, ASecondServerOrAnUnusableDatabaseIsRefusedAndNothingIsOverwritten) {
    // The fixture's server is still running with the same options, which is why a second one does
    // not start.
    EXPECT_THROW(services::LocalServerProcess{ServerOptions()}, std::runtime_error);
    Guest();
    // Stopped first, so that the refusals below come from the file and not from a server that is
    // still running.
    server->Stop();

    const auto file = folder.path() / "home/farms.sqlite";
    const std::string sound = engine::ReadFile(file).value();
    // SQLite's header keeps the user version as a big-endian number in bytes 60 to 63, so changing
    // its last byte to 2 marks the file as version 2 and leaves the rest sound.
    constexpr size_t kVersionByte = 63;
    std::string newer = sound;
    newer[kVersionByte] = 2;
    for (const std::string& content :
         {newer, sound.substr(0, sound.size() / 2), std::string("not a database at all")}) {
        ASSERT_TRUE(engine::WritePrivateFile(file, content));
        EXPECT_THROW(Start(), std::runtime_error);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print two whole database files on a
        // failure.
        EXPECT_TRUE(engine::ReadFile(file) == content);
    }

    // A folder in its place, and a file that may only be read: a server that started on that would fail every
    // operation that the player then made.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_THROW(Start(), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::WritePrivateFile(file, sound));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    // Root may write to a file whatever its permissions say, so for root the refusal cannot be
    // expected.
    if (geteuid() != 0) {
        EXPECT_THROW(Start(), std::runtime_error);
        EXPECT_TRUE(engine::ReadFile(file) == sound);
    }
}

TEST_F(ServerTest, AFarmFileThatAnotherProgramHoldsIsWaitedForAMomentAndThenNamed) {
    Session session = Guest();
    const auto file = folder.path() / "home/farms.sqlite";
    Database other(file);
    // Takes the write lock at once, whereas a plain BEGIN would wait for the first write. The
    // request below finds the file locked until the thread commits after 300 ms.
    other.Run("BEGIN IMMEDIATE");
    std::thread letGo([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Run("COMMIT");
    });
    const Json answers = Send(session, {"harvest_field oid=1"});
    // Joined before the first ASSERT, which returns from the test when it fails: destroying a
    // thread that is still joinable would end the whole program.
    letGo.join();
    ASSERT_FALSE(answers.is_null()) << "the request failed while the file was held";
    EXPECT_EQ(ErrorOf(answers), "");

    other.Run("BEGIN IMMEDIATE");
    // Waits only 50 ms, so the lock that is held here outlasts it and the test stays quick.
    Database patient(file, std::chrono::milliseconds(50));
    try {
        // Even an empty transaction needs the write lock, so this has to throw.
        patient.Atomically([] {});
        ADD_FAILURE() << "a held file was written";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(file.string() + " is locked by another program"));
    }
    // The player is told which file it is, rather than that the server could not be reached.
    const GameContent content{folder.path() / "content", folder.path() / "content/starting_farm.json"};
    // Run in this process because the short wait belongs to the Database object that is handed
    // over.
    Api api{patient, content, [] { return kNow; }};
    const std::string data = Compose(session, {"load", "harvest_field oid=1"});
    const Json refused = Json::parse(api.Answer(session.group, data, MD5::Md5Sum("data=" + data)));
    // Two operations were sent but one answer comes back: the request is refused as a whole.
    EXPECT_EQ(refused.at("response").size(), 1);
    EXPECT_EQ(ErrorOf(refused.at("response")), file.string() + " is locked by another program");
    other.Run("ROLLBACK");
    // The failed attempts leave the connection usable once the lock is gone.
    EXPECT_NO_THROW(patient.Atomically([] {}));
}

TEST_F(ServerTest, AStartingFarmThatWouldFoundAnUnreadableFarmIsRefusedSayingWhy) {
    const auto content = folder.path() / "content";
    const Json sound = Json::parse(engine::ReadFile(content / "starting_farm.json").value());
    const auto file = folder.path() / "farm.json";
    // A merge patch over the sound farm, and what the refusal names; nothing when the farm is fine.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({})", ""},
        {R"({"profile": null, "objects": null, "pendingbonuses": null})", ""},
        {R"({"inventory": {"item_coin": "2147483647"}, "profile": {"level": 7}})", ""},
        {R"({"profile": [1, 2]})", R"("profile" is not an object)"},
        {R"({"objects": "1|2"})", R"("objects" is not an object)"},
        {R"({"inventory": {"item_coin": "2147483648"}})", R"("item_coin" of "inventory")"},
        {R"({"inventory": {"item_coin": -500}})", R"("item_coin" of "inventory")"},
        {R"({"inventory": {"item_coin": 1e30}})", R"("item_coin" of "inventory")"},
        {R"({"inventory": {"item_wheat": "lots"}})", R"("item_wheat" of "inventory")"},
        {R"({"inventory": {"item_wheat": true}})", R"("item_wheat" of "inventory")"},
        {R"({"profile": {"level": "-4"}})", R"("level" of "profile")"},
        {R"({"profile": {"oil_max": "4294967296"}})", R"("oil_max" of "profile")"},
        {R"({"free_oil": {"duration": "x"}})", R"("duration" of "free_oil")"},
        {R"({"pendingbonuses": [5]})", R"("pendingbonuses" is not a list of texts)"},
        {R"({"pendingbonuses": {"p1": "p1|gift||0|item_coin;33"}})",
         R"("pendingbonuses" is not a list of texts)"},
    };
    for (const auto& [patch, complaint] : cases) {
        // Starts from the sound farm each time, so a case differs from it only by its patch. In a
        // merge patch null removes a member, which makes the second case a farm without those
        // three sections, and a list replaces the old value as a whole.
        Json farm = sound;
        farm.merge_patch(Json::parse(patch));
        ASSERT_TRUE(engine::WritePrivateFile(file, farm.dump()));
        try {
            // The constructor reads and checks the farm. A case without a complaint must get past
            // it, and one with a complaint must end in the handler, where the message has to name
            // both the file and the entry.
            const GameContent read(content, file);
            EXPECT_EQ(complaint, "") << patch;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(complaint, "") << patch << ": " << error.what();
            EXPECT_THAT(error.what(),
                        testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr(complaint)))
                << patch;
        }
    }
}

TEST_F(ServerTest, WhatWasAcknowledgedSurvivesAKillInMidStream) {
    Session session = Guest();
    std::atomic<int> acknowledged = 0;
    std::atomic<bool> ended = false;
    // A plain string written by the player's thread; this thread reads it only after join, so it
    // needs no lock.
    std::string unanswered;
    std::thread player([&] {
        // Two ads a request, each watched a little after the last.
        constexpr int kAdSeconds = 5;
        const auto ad = [](int time) {
            return fmt::format("ads_take_reward otype=item_boost_profit_x2 optime={}", time);
        };
        // Has no end of its own and stops when a post gets no answer. The clock is set to the
        // second ad's time: the first round claims kNow and kNow + 5 at kNow + 5, and the next
        // starts at kNow + 10.
        for (int time = kNow;; time += 2 * kAdSeconds) {
            SetTime(time + kAdSeconds);
            unanswered = Compose(session, {ad(time), ad(time + kAdSeconds)});
            if (Post(unanswered).is_null()) {
                break;
            }
            // Counted only once the answer has arrived, so the number never runs ahead of what the
            // server has promised to keep.
            acknowledged += 2;
        }
        ended = true;
    });
    // The flag ends the wait if the server fails early; the count alone would then never reach 40.
    while (acknowledged < 40 && !ended) {
        std::this_thread::yield();
    }
    server->Kill();
    player.join();
    ASSERT_GE(acknowledged, 40);

    Start();
    // The kill may have come before or after this request was stored. Sending the same text again
    // brings both cases to the same end, with its two ads counted once.
    Post(unanswered);
    // The 2 boosts of a new farm, those acknowledged, and the 2 of the last request: with 40
    // acknowledged this is 44.
    EXPECT_EQ(Load(session).at("inventory").at("item_boost_profit_x2"), std::to_string(2 + acknowledged + 2));
}

TEST_F(ServerTest, SurvivesMalformedRequests) {
    Session session = Guest();
    // The test opens the farm file itself from here on, so the server must let go of it.
    server->Stop();
    engine::SetConsoleLogLevel(engine::LogLevel::Error);
    const GameContent content(folder.path() / "content", folder.path() / "content/starting_farm.json");
    Database database(folder.path() / "home/farms.sqlite");
    // SQLite then does not wait for the disk on each commit, which keeps thousands of requests
    // quick. Nothing here depends on surviving a crash.
    database.Run("PRAGMA synchronous = OFF");
    Api api(database, content, [] { return kNow; });

    std::vector<std::string> methods;
    // The names come from the method tables, so a method added to one of these families is covered
    // without a change here; a new family has to be added to the list.
    for (const auto family : {SignInMethods, FieldMethods, BuildingMethods, InventoryMethods,
                              ProgressionMethods, LaunchMethods}) {
        for (const auto& [name, method] : family()) {
            methods.push_back(name);
        }
    }
    const std::vector<std::string> items{
        "wheat", "house", "mill_2", "set", "item_oil_canister", "item_boost_profit_x2", "item_wheat"};
    const std::vector<std::string> values{"",
                                          "0",
                                          "1",
                                          "2",
                                          "3",
                                          "4",
                                          "5",
                                          "-1",
                                          "2147483647",
                                          "-2147483648",
                                          "4294967296",
                                          "1e9",
                                          "|",
                                          "1|1",
                                          "1|1|3|0|x|y;1",
                                          "0|0|1|0",
                                          ";",
                                          "item_wheat;4294967295",
                                          "'--",
                                          "\x01"};
    // The zero byte is built with a count because the literal "\0" would convert to an empty
    // string. The 5000 brackets test deep nesting.
    const std::vector<std::string> splinters{
        "\"", "[", "{", "}", ":", "\xff", "null", std::string(1, '\0'), std::string(5000, '[')};
    // A fixed seed, so that a failing run can be repeated.
    std::mt19937 random(7);
    const auto pick = [&random](const std::vector<std::string>& from) {
        return from[random() % from.size()];
    };

    for (int i = 0; i < 10'000; ++i) {
        std::string packet = pick(methods) + " otype=" + pick(items);
        for (const char* key :
             {"oid", "x", "y", "params", "optime", "idx", "qty", "price", "count", "modulo", "recipes",
              "oil_max", "device_id", "token", "fb_uid", "fb_token", "id_token"}) {
            packet += fmt::format(" {}={}", key, pick(values));
        }
        std::string data = Compose(session, {packet});
        if (random() % 3 == 0) {
            // The place lies inside the text, and replace cuts at most 7 characters, fewer near
            // the end. With 0 cut, the splinter is just inserted.
            const size_t place = random() % data.size();
            data.replace(place, random() % 8, pick(splinters));
        }
        // Signed after the damage, so the request passes the signature check and the broken text
        // reaches the parser. Whatever was sent, the reply must be valid JSON with at least one
        // answer.
        ASSERT_FALSE(Json::parse(api.Answer("fb", data, MD5::Md5Sum("data=" + data))).at("response").empty());
    }
    const std::string load = Compose(session, {"load"});
    // After all of that the session still holds and the farm can still be read.
    EXPECT_TRUE(
        Json::parse(api.Answer("fb", load, MD5::Md5Sum("data=" + load)))["response"][0].contains("objects"));
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
}

} // namespace
} // namespace brumvale::localserver
