/*
 * Runs the real server program as a child process on files that the fixture writes to a temporary
 * folder, and talks to it as a game client would. Setup writes the catalogue, missions, settings,
 * starting farm, sign-in key and clock first, and starts the server last, since its arguments name
 * those paths. A request then goes one way: packet texts become numbered JSON in Compose, Post
 * signs and sends them, and the reply's elements come back. Two pieces of state must stay in step
 * with the server: the clock file, mirrored in a member, and the session's count of packets.
 */
#include "localserver/server_test.h"

#include "foundation/crypto/md5.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "services/social/demo_people.h"
#include "services/social/network_token.h"

#include <httplib.h>

namespace brumvale::localserver {
namespace {

// Tests count with these numbers, so a change here can change their results. The truck's first
// cargo takes 600 seconds, for instance, so a trip taken as sent at most a few minutes ago can't
// be collected yet. The entry "mill_2" names "mill" as its parent and carries no production rows
// of its own.
constexpr std::string_view kLibrary = R"xml(<library>
<item id="opened_territory" url="" title=""><field sizeX="8" sizeY="8"/></item>
<item id="item_oil" url="" title=""/>
<item id="item_wheat" url="" title="" recycle_price="3"/>
<item id="item_planks" url="" title="" can_gift_paid="1"><shop tabMisc="1"><price><row item="item_money" cnt="3"/></price></shop>
  <alter_price><row item="item_wheat" cnt="5"/></alter_price></item>
<item id="item_oil_canister" url="" title=""><shop tabMisc="1"><price><row item="item_money" cnt="1"/></price></shop>
  <use_bonus use_mode="1"><row item="item_oil" cnt="5"/></use_bonus></item>
<item id="item_bricks" url="" title="" can_gift="1" can_ask="1"><shop tabMisc="1"><price><row item="item_money" cnt="1"/></price></shop></item>
<item id="item_oil_barrel" url="" title=""><use_bonus use_mode="1"><row item="item_oil" cnt="10"/></use_bonus></item>
<item id="item_oil_barrels" url="" title=""><use_bonus use_mode="1"><row item="item_oil" cnt="30"/></use_bonus></item>
<item id="item_boost_profit_x2" url="" title=""><use_bonus use_mode="2" duration="600"/></item>
<item id="item_boost_vehicles_x2" url="" title=""><use_bonus use_mode="2" duration="290"/></item>
<item id="item_boost_production_x2" url="" title=""><use_bonus use_mode="2" duration="600"/></item>
<item id="item_boost_guests_x2" url="" title=""><use_bonus use_mode="2" duration="600"/></item>
<item id="truck" url="" title=""><shop tabMisc="1"><price><row item="item_coin" cnt="300"/></price></shop><car engine="1">
  <cargo id="item_wheat" cnt="3" time="600" fuel="2"><bonus><row item="item_coin" cnt="40"/><row item="item_experience" cnt="2"/></bonus></cargo>
  <recipe id="7" duration="60"><ingredients><row item="item_oil" cnt="1"/><row item="item_wheat" cnt="2"/><row item="item_planks" cnt="1"/></ingredients>
    <products><row item="{dynamic}" cnt="1"/></products></recipe></car></item>
<item id="tanker" url="" title=""><shop tabMisc="1"><price><row item="item_coin" cnt="300"/></price></shop><car engine="1">
  <cargo id="item_wheat" cnt="3" time="600" fuel="40"><bonus><row item="item_coin" cnt="90"/></bonus></cargo></car></item>
<item id="set" url="" title=""><collection item1="item_wheat" item2="item_planks"><row item="item_coin" cnt="70"/></collection></item>
<item id="wheat" url="" title=""><field sizeX="2" sizeY="2"/><shop tabMisc="1"><price><row item="item_coin" cnt="2"/></price></shop>
  <growData type="1" growTime="30" witherTime="0" url_1="a" url_2="b" url_3="c"><bonus><row item="item_wheat" cnt="2"/></bonus></growData></item>
<item id="tree" url="" title=""><field sizeX="2" sizeY="2"/>
  <growData type="2" growTime="30" witherTime="0" url_1="a" url_2="b" url_3="c" url_4="d" url_5="e"><bonus><row item="item_apple" cnt="4"/></bonus></growData></item>
<item id="house" url="" title="" move_price="2"><field sizeX="3" sizeY="3"/><shop tabMisc="1"><price><row item="item_coin" cnt="200"/></price></shop>
  <building type="4" buildingTime="10" generationTime="60"><bonus><row item="item_coin" cnt="8"/></bonus>
  <finish><row item="item_planks" cnt="3"/></finish><refill refillRate="4"><row item="item_wheat" cnt="3"/></refill></building></item>
<item id="mill" url="" title=""><field sizeX="3" sizeY="3"/><building type="3" buildingTime="10"><production>
  <row idx="0" duration="20" ingredient1="item_wheat" ingredient1_cnt="3" product1="item_flour" product1_cnt="1"/></production></building></item>
<item id="mill_2" url="" title="" parent_id="mill"><field sizeX="3" sizeY="3"/><shop tabMisc="1"><price><row item="item_coin" cnt="900"/></price></shop>
  <building type="3" buildingTime="10"><finish><row item="item_planks" cnt="4"/></finish></building></item>
</library>)xml";

// The rewards here are what tests add up: "m2" pays 10 coins, so thirty rounds of it in one
// request must still leave the farm just 10 coins richer, and the generator "g1" of "m1" gives 2
// planks a drop at a chance of 40. Mission "m8" asks for level 19 and a placed "mill_2", neither
// of which the starting farm has.
constexpr std::string_view kMissions = R"xml(<missions>
<mission id="t1" tutorial="1"><req id="f1" type="harvestById" value="wheat" cnt="1"/></mission>
<mission id="m1" random="1" skip_cost="4"><req id="s1" type="level" cnt="1"/>
  <req id="f1" type="collectAndWithdrawItemsById" value="item_wheat" cnt="6" skipCost="3"/>
  <req id="f2" type="harvestById" value="wheat" cnt="2"/>
  <req id="f3" type="needFinishBuildingItemByIds" value="item_planks|item_bricks" cnt="1"/>
  <bonus><row item="item_coin" cnt="50"/></bonus>
  <generate id="g1" when="onHarvest" item="item_planks" chance="40" quantity="2"/></mission>
<mission id="m2"><req id="s1" type="level" cnt="1"/><req id="f1" type="harvestById" value="wheat" cnt="2"/>
  <bonus><row item="item_coin" cnt="10"/></bonus></mission>
<mission id="m3" skip_cost="60"><req id="s1" type="level" cnt="1"/>
  <req id="f1" type="harvestById" value="wheat" cnt="2" skipCost="60"/></mission>
<mission id="m4"><req id="f1" type="itemCountGeById" value="item_wheat" cnt="10"/>
  <req id="f2" type="level" cnt="2" skipCost="5"/><req id="f3" type="produceById" value="item_flour" cnt="50"/></mission>
<mission id="m5"><req id="f1" type="haveVehicleById" value="truck" cnt="4"/>
  <req id="f2" type="missionComplete" value="m2"/><req id="f3" type="levelLessThan" cnt="2"/></mission>
<mission id="m7"><req id="f1" type="havePlacedObjectById" value="house" cnt="3"/></mission>
<mission id="m8"><req id="s1" type="level" cnt="19"/><req id="s2" type="havePlacedObjectById" value="mill_2" cnt="1"/>
  <req id="f1" type="harvestById" value="wheat" cnt="2"/><bonus><row item="item_coin" cnt="9000"/></bonus></mission>
<mission id="m6" random="1"><req id="f1" type="harvestById" value="wheat" cnt="1"/></mission>
<mission id="daily_b" random="1"><req id="f1" type="harvestById" value="wheat" cnt="1"/></mission>
<mission id="e1" event_id="fair" date_start="100" date_finish="200"><req id="s1" type="level" cnt="1"/>
  <req id="f1" type="harvestById" value="wheat" cnt="2"/></mission>
</missions>)xml";

constexpr std::string_view kSettings =
    R"({"new_level_bonus_coins": [0, 100], "daily_bonus": [{"item_coin": 15}, {"item_money": 2}],
        "extensions_coins": [400, 800], "extensions_money": [6, 10], "experience_table": [0, 1, 50],
        "safe_open_for_ads_cost": 3})";

// The discounts are on the lagging clock of the group "fb", and cover the test's first hour.
constexpr std::string_view kStartingFarm = R"({
  "profile": {"level": "1", "reputation": "1", "earnings_prev": "450", "oil_max": "30", "discounts": "d|1799974000|1799978400|0|items|house,150;e|1799974000|1799978400|0|extensions|25"},
  "inventory": {"item_coin": 1000, "item_money": 50, "item_oil": 20, "item_wheat": 10, "item_planks": 5, "item_oil_canister": 1, "item_boost_vehicles_x2": 1,
                "item_bulb_fertilizer": 2, "item_boost_profit_x2": 2, "item_boost_production_x2": 1, "item_reputation_points": 4},
  "objects": {"1": "wheat|0|0|1|0", "2": "tree|2|0|1|0", "6": "wheat|2|2|1|0", "3": "house|4|0|3|0|2", "4": "mill|8|0|3|0", "5": "house|0|8|1|0||item_planks;2"},
  "vehicles": {"1002": "truck|0|0", "1003": "truck|1|1800013000|1", "1004": "truck|1|1800014390|0|5|7|item_planks|0"},
  "pendingbonuses": ["p1|gift||0|item_coin;33"],
  "free_oil": {"start_time": 1800015000, "duration": 100}})";

// A function of its own, because ASSERT_TRUE returns from the function it stands in and so needs
// one that returns void, which a constructor is not. A failed write is recorded as a fatal
// failure, but the caller still goes on to its next line.
void Write(const std::filesystem::path& file, std::string_view text) {
    ASSERT_TRUE(engine::WritePrivateFile(file, text));
}

} // namespace

ServerTest::ServerTest() {
    setenv("TZ", "UTC", 1);
    // Writing to a pipe or socket whose other end has closed, as when the server has ended, would
    // otherwise kill the whole test program; ignored, it comes back as an ordinary error.
    std::signal(SIGPIPE, SIG_IGN);
    Write(folder.path() / "content/en/library.xml", kLibrary);
    Write(folder.path() / "content/en/missions.xml", kMissions);
    Write(folder.path() / "content/settings.json", kSettings);
    Write(folder.path() / "content/starting_farm.json", kStartingFarm);
    Write(folder.path() / "sign-in.key", kSignInKey);
    SetTime(kNow);
    Start();
}

// The pointer is tested first, so a fixture without a server passes. A server that ended badly
// fails the test even when the test's own checks all held.
ServerTest::~ServerTest() {
    EXPECT_TRUE(!server || server->Stop()) << "the server ended with a fault";
}

// The home folder is the same at each start, so a server started again finds what the last one
// left there. A test can also swap the folder's contents between a stop and a start to replay from
// a saved state.
services::LocalServerProcess::Options ServerTest::ServerOptions() const {
    return {.home = folder.path() / "home",
            .arguments = {"--content", folder.path() / "content", "--clock-file", folder.path() / "clock",
                          "--sign-in-key-file", folder.path() / "sign-in.key"}};
}

void ServerTest::Start() {
    // The new process is created before the assignment destroys the old one. A test that restarts
    // therefore stops the running server first, or two would share one home folder for a moment.
    server = std::make_unique<services::LocalServerProcess>(ServerOptions());
}

// The member and the file change together, because ExpectRefusedWhole reads the member to know
// which time to come back to.
void ServerTest::SetTime(int time) {
    clock = time;
    Write(folder.path() / "clock", std::to_string(time));
}

void ServerTest::SetTimeFor(const std::vector<std::string>& packets) {
    // Starting from kNow means that the clock is never set earlier than that: packets at kNow +
    // 300 and kNow give kNow + 300, while one dated a day back gives kNow. A time that doesn't
    // parse counts as kNow too.
    int latest = kNow;
    for (const std::string& packet : packets) {
        for (const std::string& word : StringUtils::Split(packet, ' ')) {
            if (word.starts_with("optime=")) {
                latest = std::max(latest, TryParseInt(word.substr(word.find('=') + 1)).value_or(kNow));
            }
        }
    }
    SetTime(latest);
}

// Post builds a new client for each request, so one sent after a restart goes to the origin and
// certificate of the server that runs now.
httplib::Client ServerTest::Client() const {
    httplib::Client client(server->origin());
    client.set_ca_cert_path(server->certificateFile());
    client.enable_server_certificate_verification(true);
    client.set_tcp_nodelay(true);
    return client;
}

// The first request goes out with an empty uid and no sid, as there is no account yet. Assigning
// the session anew also sets its count back to 0 and its group to "fb". If no reply came, at(0)
// throws on the null answer and the test fails here.
Session ServerTest::Guest(const std::string& device) {
    Session session;
    const Json account = Send(session, {"get_user_id device_id=" + device}).at(0);
    session = {account.at("uid"), account.at("token")};
    Init(session);
    return session;
}

std::string ServerTest::VouchedToken(const std::string& network, const std::string& uid) {
    // This must be the key that the constructor wrote to the key file, since that file is what the
    // server is started with.
    return services::NetworkToken(network, uid, "secret-of-" + uid, kSignInKey);
}

// For a group other than "ok", the token is vouched for by "fb"; the group itself still decides
// the request's path and the key that InitMember sends the token under.
Session ServerTest::Member(const std::string& uid, const std::string& group) {
    Session session{.uid = uid, .token = VouchedToken(group == "ok" ? "ok" : "fb", uid), .group = group};
    InitMember(session);
    return session;
}

Session ServerTest::DemoPerson(int number, const std::string& device) {
    Session guest = Guest(device);
    // The number counts from 1 and isn't checked, so 0 or one past the last person reads outside
    // the list.
    const std::string uid(services::DemoPeople()[number - 1].uid);
    const std::string token = VouchedToken("fb", uid);
    // The guest's own session has to send this, before the person's first "init". Its answer isn't
    // checked here.
    Send(guest, {fmt::format("copy_to_fb token={} fb_uid={} fb_token={}", guest.token, uid, token)});
    Session person{.uid = uid, .token = token};
    InitMember(person);
    return person;
}

Json ServerTest::Init(Session& session, const char* tokenKey) {
    // With an empty sid, Compose leaves the field out, and with the count at 0 the "init" goes out
    // as number 1. An answer without "session" leaves the sid empty, so later packets carry none
    // either.
    session.sid.clear();
    session.seq = 0;
    const Json answer = Send(session, {fmt::format("init {}={}", tokenKey, session.token)}).at(0);
    session.sid = answer.value("session", "");
    return answer;
}

// The count goes up with each packet composed, whether or not the request is ever sent or
// answered. A test picks the next number by setting the count one below it: with seq at 4, the
// next packet is number 5.
std::string ServerTest::Compose(Session& session, const std::vector<std::string>& packets) {
    Json request = Json::array();
    for (const std::string& text : packets) {
        // The default is kNow and not the fixture's clock, so a test that has moved the clock must
        // write "optime" itself to send a packet at the new time.
        Json packet{{"method", ""}, {"optime", std::to_string(kNow)}};
        for (const std::string& word : StringUtils::Split(text, ' ')) {
            const size_t equals = word.find('=');
            // A word without "=" is the method: find gives npos, and npos + 1 wraps to 0, so
            // substr takes the whole word. "harvest_field oid=1" thus becomes method
            // "harvest_field" and oid "1". Only the first "=" splits, so a value may hold more of
            // them, but never a space.
            packet[equals == word.npos ? "method" : word.substr(0, equals)] = word.substr(equals + 1);
        }
        if (packet["optime"].get<std::string>().empty()) {
            packet.erase("optime");
        }
        // Set after the words are read, so the session's uid, sid and number replace any that the
        // packet's text gave.
        packet["uid"] = session.uid;
        if (!session.sid.empty()) {
            packet["sid"] = session.sid;
        }
        packet["seq"] = std::to_string(++session.seq);
        request.push_back(packet);
    }
    return request.dump();
}

Json ServerTest::Post(const std::string& data, const std::string& group, std::optional<std::string> sig) {
    // The signature covers "data=" and the JSON text as it is here, before the form is encoded for
    // sending. A test may pass its own to see how a wrong one is met.
    const httplib::Params form{{"data", data}, {"sig", sig.value_or(MD5::Md5Sum("data=" + data))}};
    const httplib::Result result = Client().Post("/vt/api" + group + "/api.php", form);
    // A failed connection and a status other than 200 both give null, so a caller that then uses
    // at() throws instead of comparing against nothing.
    return result && result->status == 200 ? Json::parse(result->body).at("response") : Json();
}

void ServerTest::ExpectRefusedWhole(const std::string& device, const std::vector<std::string>& before,
                                    const std::string& packet, const std::string& error) {
    SCOPED_TRACE(packet);
    Session session = Guest(device);
    // Kept because SetTimeFor below moves the clock for each earlier packet, and the refusal is to
    // be judged at the caller's time.
    const int then = clock;
    for (const std::string& earlier : before) {
        SetTimeFor({earlier});
        // An empty object is the answer to a packet that was taken. Checking each one shows that
        // the later refusal doesn't come from a setup step that failed.
        EXPECT_EQ(Send(session, {earlier}), Json::array({Json::object()})) << earlier;
    }
    SetTime(then);
    // Loaded only after the clock is back, so that both loads are made at the same time and a
    // difference between them comes from the refused packet.
    const Json farm = Load(session);
    EXPECT_EQ(Send(session, {packet}), Json::array({{{"error", error}}}));
    EXPECT_EQ(Load(session), farm);
}

Json ServerTest::Send(Session& session, const std::vector<std::string>& packets) {
    return Post(Compose(session, packets), session.group);
}

Json ServerTest::SendInTime(Session& session, const std::vector<std::string>& packets) {
    SetTimeFor(packets);
    Json answers = Send(session, packets);
    // The clock goes back to kNow and not to what it was before the call, unlike in
    // ExpectRefusedWhole; a test on another time has to set it again.
    SetTime(kNow);
    return answers;
}

} // namespace brumvale::localserver
