// Packets that no honest client sends, against the trips, missions, safe, wheel, store and friends: each is
// refused whole with its error, or taken only as far as the game's own rules give.

#include "foundation/crypto/md5.h"
#include "localserver/api/api.h"
#include "localserver/server_test.h"

namespace brumvale::localserver {
namespace {

class HostilePacketTest : public ServerTest {
protected:
    /// Another guest, whose uid a forger may take.
    Session friendOf = Guest("friend");

    /// On the neighbour's farm, the one friend whom a guest has.
    static std::string ToFriend(const std::string& packet) { return packet + " friend=npc001"; }
};

TEST_F(HostilePacketTest, AnAmountIdOrOrderThatTheGameNeverSendsIsRefusedWhole) {
    struct Case {
        std::vector<std::string> before;
        std::string packet;
        std::string error;
    };
    // Vehicle 1002 is idle; 1003 came home from its trip; 1004 set off ten seconds ago on a delivery of a
    // minute, whose speed-up is worth 2 oil and 1 cash.
    const std::string sendTruck = "vehicle_send oid=1002 cargo=1";
    std::vector<std::string> tenUnitsInTheSafe;
    for (int unit = 0; unit < 10; ++unit) {
        tenUnitsInTheSafe.push_back(fmt::format("safe_add optime={}", kNow + unit * 600));
    }
    const Case cases[] = {
        // Counts and ids that are negative, huge, not numbers, missing or unknown.
        {{}, "vehicle_send oid=1002 cargo=-1", "bad_field_cargo"},
        {{}, "vehicle_send oid=1002 cargo=99999999999", "bad_field_cargo"},
        {{}, "vehicle_send oid=1002 cargo=one", "bad_field_cargo"},
        {{}, "vehicle_send oid=1002", "bad_field_cargo"},
        {{}, "vehicle_send oid=1002 cargo=0", "unknown_trip"},
        {{}, "vehicle_send oid=4 cargo=1", "unknown_vehicle"},
        {{}, "vehicle_send oid=-1002 cargo=1", "bad_field_oid"},
        {{}, "vehicle_buy otype=item_gold oid=2001", "unknown_item"},
        {{}, "vehicle_buy otype=wheat oid=2001", "not_a_new_vehicle"},
        {{}, "vehicle_buy otype=truck oid=0", "not_a_new_vehicle"},
        {{}, "transport_send oid=1002 garage=5 recipe=7 dyntype=item_gold dyncnt=0", "unknown_item"},
        {{}, "transport_send oid=1002 garage=5 recipe=7 dyntype= dyncnt=-1", "bad_field_dyncnt"},
        {{}, "transport_send oid=1002 garage=1 recipe=7 dyntype= dyncnt=0", "not_a_building"},
        {{}, "transport_cancel oid=77", "unknown_vehicle"},
        {{}, "vehicle_speedup_real oid=1004 params=-1", "bad_field_params"},
        {{}, "vehicle_speedup_real oid=1004 params=51", "not_enough_item_money"},
        {{}, "transport_acquire oid=1000 otype=truck", "not_a_delivery_vehicle"},
        {{"transport_acquire oid=5 otype=truck"},
         "transport_acquire oid=6 otype=truck",
         "has_a_delivery_vehicle"},
        // A speed-up for less than the game asks for the seconds left.
        {{}, "vehicle_speedup_real oid=1004 params=0", "price_too_low"},
        {{}, "vehicle_speedup_oil oid=1004 params=0", "price_too_low"},
        {{}, "vehicle_speedup_oil oid=1004 params=1", "price_too_low"},
        {{sendTruck}, "vehicle_speedup_oil oid=1002 params=2", "price_too_low"},
        // Out of order, or the same operation again.
        {{}, "vehicle_speedup_real oid=1002 params=5", "not_under_way"},
        {{"vehicle_speedup_oil oid=1004 params=2"},
         "vehicle_speedup_real oid=1004 params=1",
         "not_under_way"},
        {{sendTruck}, "vehicle_collect oid=1002 cargo=1", "trip_not_over"},
        {{"vehicle_collect oid=1003 cargo=1"}, "vehicle_collect oid=1003 cargo=1", "no_trip_to_collect"},
        {{"transport_cancel oid=1004"}, "transport_collect oid=1004", "no_trip_to_collect"},
        {{sendTruck}, sendTruck, "vehicle_on_a_trip"},
        {{}, "mission_started mid=", "bad_field_mid"},
        {{}, "mission_progress mid=m9 mreq=f1=1", "unknown_mission"},
        {{}, "mission_skip_req mid=m1 reqid=f1 mreq=f1=0=skip", "mission_not_started"},
        {{"mission_started mid=m1"},
         "mission_generate_object mid=m1 genid=g1 rand_idx=-1 rand=33",
         "bad_field_rand_idx"},
        {{"mission_started mid=m1", "harvest_field oid=1",
          "mission_generate_object mid=m1 genid=g1 rand_idx=0 rand=33"},
         "mission_generate_object mid=m1 genid=g1 rand_idx=0 rand=33",
         "not_the_random_index"},
        {{"mission_started mid=m1"},
         "update_random_index mid=m1 genid=g1 rand_idx=0",
         "not_the_random_index"},
        {{"mission_started mid=m1", "harvest_field oid=1", "update_random_index mid=m1 genid=g1 rand_idx=1"},
         "update_random_index mid=m1 genid=g1 rand_idx=0",
         "not_the_random_index"},
        {{"mission_started mid=m1", "harvest_field oid=1", "update_random_index mid=m1 genid=g1 rand_idx=1"},
         "mission_generate_object mid=m1 genid=g1 rand_idx=0 rand=33",
         "not_the_random_index"},
        // A payload names one item that the mission may give as its extra reward, once: no other, and
        // no more of it.
        {{}, "mission_started mid=m1 payload=bonus=item_money", "bad_payload"},
        {{}, "mission_started mid=m1 payload=bonus=item_planks=1000000", "bad_payload"},
        {{}, "mission_started mid=m1 payload=bonus=item_planks|bonus=item_bricks", "bad_payload"},
        {{}, "mission_started mid=m2 payload=bonus=item_planks", "bad_payload"},
        {{"mission_started mid=m1"}, "mission_progress mid=m1 mreq=f1=6|bonus=item_coin=500", "bad_payload"},
        {{"mission_started mid=m1"},
         "mission_skip_req mid=m1 reqid=f1 mreq=f1=0=skip|bonus=item_planks=9",
         "bad_payload"},
        // Only a random mission is started again once it is complete, and so pays its bonus again.
        {{"mission_started mid=m2", "harvest_field oid=1", "harvest_field oid=6", "mission_completed mid=m2"},
         "mission_started mid=m2",
         "mission_completed_before"},
        {{"mission_started mid=m2", "harvest_field oid=1", "harvest_field oid=6", "mission_completed mid=m2"},
         "mission_repeat mid=m2",
         "mission_completed_before"},
        {{}, "safe_open_for_ads", "safe_below_lower_limit"},
        {tenUnitsInTheSafe, "safe_open_for_ads", "not_enough_item_safe_key"},
        {{"safe_add"}, "safe_add", "safe_bonus_too_soon"},
        {{}, "safe_add optime=later", "bad_field_optime"},
        {{}, "mobile_payment_new", "bad_field_receipt"},
        {{}, "mobile_payment_new receipt=forged", "forged_receipt"},
        // Friends: an unknown one, the player's own farm, an object the friend lacks, a bonus never left.
        {{}, "load_friend_profile friend=", "bad_field_friend"},
        {{}, "friend_action friend=nobody oid=3 params=take_coins", "not_a_friend"},
        {{}, ToFriend("friend_action oid=99 params=take_coins"), "unknown_object"},
        {{}, ToFriend("friend_action oid=x params=take_coins"), "bad_field_oid"},
        {{}, ToFriend("friend_action oid=1 params=take_coins"), "not_a_building"},
        {{}, ToFriend("friend_action oid=3 params=take_oil"), "wrong_friend_action"},
        {{}, "friend_action_receive oid=3 params=take_coins", "no_friend_bonus"},
        {{}, ToFriend("send_gift otype=item_bricks"), "guest_has_no_friends"},
        {{}, ToFriend("wake_friend"), "guest_has_no_friends"},
    };
    int device = 0;
    for (const Case& each : cases) {
        SetTimeFor(each.before);
        ExpectRefusedWhole(std::to_string(++device), each.before, each.packet, each.error);
    }
}

TEST_F(HostilePacketTest, ATimeAheadOfTheServersClockIsRefusedAndItsNumberSpent) {
    const int lead = static_cast<int>(Api::kMostOptimeLead);
    const std::string sendTruck = "vehicle_send oid=1002 cargo=1";
    struct Case {
        std::vector<std::string> before;
        std::string packet;
    };
    // Each would collect, fill or finish early what the clock has not brought yet.
    const Case cases[] = {
        {{sendTruck}, fmt::format("vehicle_collect oid=1002 cargo=1 optime={}", kNow + kDay)},
        {{"safe_add"}, fmt::format("safe_add optime={}", kNow + 600)},
        {{}, fmt::format("harvest_field oid=1 optime={}", kNow + kDay)},
        {{"building_produce oid=4 idx=0"},
         fmt::format("building_collect oid=4 count=0 optime={}", kNow + kDay)},
        {{"mission_started mid=m1"}, fmt::format("mission_completed mid=m1 optime={}", kNow + lead + 1)},
    };
    int device = 0;
    for (const Case& each : cases) {
        ExpectRefusedWhole(fmt::format("ahead-{}", ++device), each.before, each.packet, "optime_ahead");
    }

    // The clock's own second and the lead are taken; once refused, a packet stays refused.
    Session session = Guest("lead");
    EXPECT_EQ(Send(session, {fmt::format("safe_add optime={}", kNow + lead)}), Json::array({Json::object()}));
    const std::string early = fmt::format("safe_add optime={}", kNow + lead + 600);
    const Json farm = Load(session);
    EXPECT_EQ(Send(session, {early}), Json::array({{{"error", "optime_ahead"}}}));
    SetTime(kNow + 600);
    --session.seq;
    EXPECT_EQ(Send(session, {early}), Json::array({{{"error", "optime_ahead"}}}));
    EXPECT_EQ(Load(session), farm);
}

TEST_F(HostilePacketTest, ASpeedUpAtTheGamesOwnPriceIsTaken) {
    for (const char* packet :
         {"vehicle_speedup_oil oid=1004 params=2", "vehicle_speedup_real oid=1004 params=1"}) {
        Session session = Guest(packet);
        const Json before = Load(session);
        EXPECT_EQ(Send(session, {packet}), Json::array({Json::object()})) << packet;
        EXPECT_NE(Load(session).at("vehicles").at("1004"), before.at("vehicles").at("1004")) << packet;
    }
}

TEST_F(HostilePacketTest, AFieldOfTheWrongKindIsRefusedAndChangesNothing) {
    Session session = Guest("kinds");
    const Json start = Load(session);
    const std::vector<std::pair<std::string, std::string>> packets{
        {"vehicle_send oid=1002 cargo=1", "cargo"},
        {"vehicle_speedup_oil oid=1004 params=2", "params"},
        {"transport_send oid=1002 garage=5 recipe=7 dyntype= dyncnt=0", "garage"},
        {"mission_started mid=m1", "mid"},
        {"safe_add", "optime"},
        {ToFriend("friend_action oid=3 params=take_coins"), "oid"},
    };
    const Json wrongKinds[] = {7, -1.5, true, nullptr, Json::array({"1"}), Json::object({{"oid", "1"}})};
    for (const auto& [text, field] : packets) {
        for (const Json& wrong : wrongKinds) {
            Json request = Json::parse(Compose(session, {text}));
            request[0][field] = wrong;
            SCOPED_TRACE(request.dump());
            EXPECT_EQ(Post(request.dump()), Json::array({{{"error", "bad_field_" + field}}}));
        }
    }
    EXPECT_EQ(Load(session), start);
}

TEST_F(HostilePacketTest, AForgedSignatureOrAnotherPlayersUidChangesNoFarm) {
    Session session = Guest("forger");
    const Json own = Load(session);
    const Json friends = Load(friendOf);
    const std::vector<std::string> packets{"fortune_wheel", "vehicle_collect oid=1003 cargo=1",
                                           "mission_started mid=m1", "safe_take_key",
                                           ToFriend("friend_action oid=3 params=take_coins")};
    for (const std::string& packet : packets) {
        SCOPED_TRACE(packet);
        const std::string data = Compose(session, {packet});
        EXPECT_EQ(Post(data, "fb", MD5::Md5Sum("data=" + data + " ")).at(0).value("error", ""),
                  "bad_signature");
        Session posing{friendOf.uid, session.token, session.sid};
        EXPECT_EQ(Send(posing, {packet}).at(0).value("error", ""), "bad_session");
    }
    EXPECT_EQ(Load(session), own);
    EXPECT_EQ(Load(friendOf), friends);
}

TEST_F(HostilePacketTest, ARequestSentAgainIsAnsweredAsBeforeAndPaysOnce) {
    Session session = Guest("again");
    const std::string data =
        Compose(session, {"fortune_wheel", "fortune_wheel", "vehicle_collect oid=1003 cargo=1",
                          "safe_take_key", ToFriend("friend_action oid=3 params=take_coins")});
    const Json answers = Post(data);
    ASSERT_EQ(answers.size(), 5u);
    for (const Json& answer : answers) {
        EXPECT_FALSE(answer.contains("error")) << answer;
    }
    const Json farm = Load(session);
    EXPECT_EQ(Post(data), answers);
    EXPECT_EQ(Load(session), farm);
}

} // namespace
} // namespace brumvale::localserver
