#include "content/rules/missions.h"
#include "localserver/server_test.h"

#include <httplib.h>
#include <pugixml.hpp>

#include <algorithm>
#include <ranges>

namespace brumvale::localserver {
namespace {

TEST_F(ServerTest, AMissionIsKeptInItsStateAndPaysWhatItsFileSays) {
    struct Case {
        std::vector<std::string> packets;
        Changes changes;
        /// Sent in a request of their own before, when the packets come much later.
        std::vector<std::string> earlier = {};
    };
    const std::string m1 = "missions/m1";
    const std::string coins = "inventory/item_coin";
    const std::string money = "inventory/item_money";
    const std::string wheat = "inventory/item_wheat";
    const std::string planks = "inventory/item_planks";
    const std::string start = "mission_started mid=m1 payload=bonus=item_planks";
    const std::string progress = "mission_progress mid=m1 mreq=f1=6|f2=2|bonus=item_planks";
    const std::string harvest = "harvest_field oid=1";
    // The two harvests of wheat that the mission asks for.
    const std::string harvestOther = "harvest_field oid=6";
    const std::string harvested1 = "objects/1";
    const std::string harvested6 = "objects/6";
    const std::string oil = "inventory/item_oil";
    const Case cases[] = {
        {{"mission_announced mid=m1"}, {{m1, "announced"}}},
        {{"mission_progress mid=m1 mreq=s1=1"}, {{m1, "new|s1=1"}}},
        {{start}, {{m1, "active|1800014400|bonus=item_planks"}}},
        {{start, progress}, {{m1, "active|1800014400|f1=6|f2=2|bonus=item_planks"}}},
        // The bonus and the payload's are paid, and the six wheat withdrawn.
        {{start, harvest, harvestOther, progress, "mission_completed mid=m1 optime=1800014500"},
         {{m1, "complete|1800014400|1800014500|bonus=item_planks"},
          {coins, "1050"},
          {planks, "6"},
          {wheat, "8"},
          {oil, "18"},
          {harvested1, ""},
          {harvested6, ""}}},
        // Wheat spent elsewhere first: what is left goes.
        {{start, "recycle_object otype=item_wheat qty=10", harvest, harvestOther, "mission_completed mid=m1"},
         {{m1, "complete|1800014400|1800014400|bonus=item_planks"},
          {coins, "1080"},
          {planks, "6"},
          {wheat, ""},
          {oil, "18"},
          {harvested1, ""},
          {harvested6, ""}}},
        // A repeat, once the mission has rested, starts the requirements again and keeps the payload, also
        // after a timeout.
        {{"mission_repeat mid=m1 optime=1800446400"},
         {{m1, "active|1800446400|bonus=item_planks"},
          {coins, "1050"},
          {planks, "6"},
          {wheat, "8"},
          {oil, "18"},
          {harvested1, ""},
          {harvested6, ""}},
         {start, harvest, harvestOther, progress, "mission_completed mid=m1"}},
        {{start, progress, "mission_timeout mid=m1", "mission_started mid=m1 optime=1800014600"},
         {{m1, "active|1800014600|bonus=item_planks"}}},
        // A report that was queued before the end changes nothing after it.
        {{start, "mission_timeout mid=m1", progress}, {{m1, "timeout|bonus=item_planks"}}},
        // Skipped whole: the skip cost is taken and the bonus paid, but nothing withdrawn.
        {{start, "mission_skip mid=m1"},
         {{m1, "complete|1800014400|1800014400|bonus=item_planks"},
          {money, "46"},
          {coins, "1050"},
          {planks, "6"}}},
        {{start, "mission_skip_req mid=m1 reqid=f1 mreq=f1=0=skip|f2=0|bonus=item_planks"},
         {{m1, "active|1800014400|f1=0=skip|f2=0|bonus=item_planks"}, {money, "47"}}},
        // The generator's item, drawn at the index that the table says on the harvest reported after it.
        {{start, "mission_generate_object mid=m1 genid=g1 rand_idx=0 rand=33", harvest},
         {{m1, "active|1800014400|bonus=item_planks"},
          {planks, "7"},
          {"profile/random_idx", "1"},
          {harvested1, ""},
          {wheat, "12"},
          {oil, "19"}}},
        {{start, "update_random_index mid=m1 genid=g1 rand_idx=1", harvest},
         {{m1, "active|1800014400|bonus=item_planks"},
          {"profile/random_idx", "1"},
          {harvested1, ""},
          {wheat, "12"},
          {oil, "19"}}},
    };

    Session bystander = Guest();
    const Json before = Load(bystander);
    int device = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.packets.back());
        Session session = Guest(std::to_string(++device));
        if (!each.earlier.empty()) {
            SendInTime(session, each.earlier);
        }
        EXPECT_EQ(SendInTime(session, each.packets), Json(std::vector(each.packets.size(), Json::object())));
        EXPECT_EQ(Difference(before, Load(session)), each.changes);
    }
    EXPECT_EQ(Load(bystander), before);
}

TEST_F(ServerTest, AMissionPacketThatTheFarmCannotPayOrThatIsNotDueIsRefusedWhole) {
    struct Case {
        std::vector<std::string> before;
        std::string packet;
        std::string error;
    };
    const std::string start = "mission_started mid=m1";
    const Case cases[] = {
        {{}, "mission_started mid=m9", "unknown_mission"},
        {{}, "mission_completed mid=m1", "mission_not_started"},
        {{start, "harvest_field oid=1", "harvest_field oid=6", "mission_completed mid=m1"},
         "mission_completed mid=m1",
         "mission_not_started"},
        {{start, "mission_timeout mid=m1"}, "mission_skip mid=m1", "mission_not_started"},
        {{"mission_started mid=m2"}, "mission_skip mid=m2", "mission_not_skippable"},
        {{"mission_started mid=m3"}, "mission_skip mid=m3", "not_enough_item_money"},
        {{start}, "mission_skip_req mid=m1 reqid=f2 mreq=f2=0=skip", "requirement_not_skippable"},
        {{start}, "mission_skip_req mid=m1 reqid=f7 mreq=f7=0=skip", "requirement_not_skippable"},
        {{"mission_started mid=m3"},
         "mission_skip_req mid=m3 reqid=f1 mreq=f1=0=skip",
         "not_enough_item_money"},
        {{start}, "mission_generate_object mid=m1 genid=g2 rand_idx=0 rand=33", "unknown_generator"},
        {{start}, "mission_generate_object mid=m1 genid=g1 rand_idx=0 rand=34", "not_the_random_value"},
        {{start}, "mission_generate_object mid=m1 genid=g1 rand_idx=100 rand=33", "bad_random_index"},
        {{}, "mission_generate_object mid=m1 genid=g1 rand_idx=0 rand=33", "mission_not_started"},
        {{}, "update_random_index mid=m1 genid=g1 rand_idx=100", "bad_random_index"},
    };
    int device = 0;
    for (const Case& each : cases) {
        ExpectRefusedWhole(std::to_string(++device), each.before, each.packet, each.error);
    }
}

TEST_F(ServerTest, ACompletionStandsOnlyOnWhatTheFarmShows) {
    struct Case {
        std::vector<std::string> packets;
        /// The completion's answer: empty when it stands.
        std::string error;
    };
    // m4 asks for ten wheat held and level 2, which may be bought off; m5 for four trucks, m2 completed and
    // a level below 2; m7 for three houses on the field; m2 for two harvests of wheat since it started. Their
    // other requirements only the game counts.
    const std::string startM4 = "mission_started mid=m4";
    const std::string startM5 = "mission_started mid=m5";
    const std::string completeM4 = "mission_completed mid=m4";
    const std::string completeM5 = "mission_completed mid=m5";
    const std::string levelTwo = "level_up params=2";
    const std::string experience = "vehicle_collect oid=1003 cargo=1 bonus_coins=0";
    const std::string skipLevel = "mission_skip_req mid=m4 reqid=f2 mreq=f1=0|f2=0=skip|f3=0";
    const std::string sellWheat = "recycle_object otype=item_wheat qty=1";
    const std::string harvest = "harvest_field oid=1";
    const std::string fourthTruck = "vehicle_buy otype=truck oid=1001";
    const std::string newHouse = "buy_field_object otype=house oid=9 params=6|8|11|77";
    const Case cases[] = {
        {{startM4, completeM4}, "requirement_not_met"},
        {{startM4, experience, levelTwo, completeM4}, ""},
        {{startM4, skipLevel, completeM4}, ""},
        // A skip that was never paid for counts for nothing.
        {{startM4, "mission_progress mid=m4 mreq=f1=0|f2=0=skip|f3=0", completeM4}, "requirement_not_met"},
        {{startM4, skipLevel, sellWheat, completeM4}, "requirement_not_met"},
        // What earned it may be reported after the completion, in the same request.
        {{startM4, skipLevel, sellWheat, completeM4, harvest}, ""},
        {{startM5, completeM5}, "requirement_not_met"},
        {{startM5, fourthTruck, completeM5}, "requirement_not_met"},
        {{startM5, fourthTruck, "mission_started mid=m2", "harvest_field oid=1", "harvest_field oid=6",
          "mission_completed mid=m2", completeM5},
         ""},
        {{startM5, fourthTruck, "mission_started mid=m2", "harvest_field oid=1", "harvest_field oid=6",
          "mission_completed mid=m2", experience, levelTwo, completeM5},
         "requirement_not_met"},
        {{"mission_started mid=m7", newHouse, "move_to_warehouse oid=3", "mission_completed mid=m7"},
         "requirement_not_met"},
        {{"mission_started mid=m7", newHouse, "mission_completed mid=m7"}, ""},
        // Harvests count only when the server applied them after the start, of the item asked for.
        {{"mission_started mid=m2", "mission_completed mid=m2"}, "requirement_not_met"},
        {{"mission_started mid=m2", harvest, "mission_completed mid=m2"}, "requirement_not_met"},
        {{harvest, "harvest_field oid=6", "mission_started mid=m2", "mission_completed mid=m2"},
         "requirement_not_met"},
        {{"mission_started mid=m2", harvest, "harvest_tree oid=2", "mission_completed mid=m2"},
         "requirement_not_met"},
        {{"mission_started mid=m2", harvest, "harvest_field oid=6", "mission_completed mid=m2"}, ""},
        {{"mission_started mid=m2", "mission_completed mid=m2", harvest, "harvest_field oid=6"}, ""},
    };
    int device = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.packets));
        Session session = Guest(std::to_string(++device));
        const Json answers = Send(session, each.packets);
        // The completion judged is the last one of the case; one before it only sets it up.
        const auto completion = std::ranges::find_if(each.packets | std::views::reverse,
                                                     [](const std::string& packet) {
                                                         return packet.starts_with("mission_completed");
                                                     })
                                    .base() -
                                1;
        const Json& answer = answers.at(static_cast<std::size_t>(completion - each.packets.begin()));
        EXPECT_EQ(answer.value("error", ""), each.error);
        const std::string mission = completion->substr(completion->size() - 2);
        const std::string state = Load(session).at("missions").at(mission).get<std::string>();
        EXPECT_EQ(state.starts_with("complete"), each.error.empty()) << state;
    }
}

TEST_F(ServerTest, ARandomMissionStartsAgainOnlyOnceItHasRested) {
    struct Case {
        std::vector<std::string> before;
        /// The seconds after kNow when the start is sent.
        std::int64_t later;
        std::string packet;
        /// Empty when it is taken.
        std::string error;
    };
    const std::int64_t own = rules::kRandomMissionCoolDown;
    const std::int64_t group = rules::kRandomGroupCoolDown;
    const std::int64_t daily = rules::kDailyRandomMissionCoolDown;
    const std::vector<std::string> m1Done{"mission_started mid=m1", "harvest_field oid=1",
                                          "harvest_field oid=6", "mission_completed mid=m1"};
    const std::vector<std::string> dailyDone{"mission_started mid=daily_b", "harvest_field oid=1",
                                             "mission_completed mid=daily_b"};
    const Case cases[] = {
        {m1Done, own - 1, "mission_repeat mid=m1", "mission_resting"},
        {m1Done, own, "mission_repeat mid=m1", ""},
        // Another of its group waits for the group's rest, and for none while it has never finished.
        {m1Done, group - 1, "mission_started mid=m6", "mission_group_resting"},
        {m1Done, group, "mission_started mid=m6", ""},
        {{"mission_started mid=m1"}, group, "mission_started mid=m6", "mission_group_running"},
        {{"mission_started mid=m1", "mission_timeout mid=m1"}, 0, "mission_started mid=m6", ""},
        // A daily one counts a day from its own start, and runs beside the others.
        {dailyDone, daily - 1, "mission_repeat mid=daily_b", "mission_resting"},
        {dailyDone, daily, "mission_repeat mid=daily_b", ""},
        {{"mission_started mid=daily_b"}, daily, "mission_repeat mid=daily_b", "mission_running"},
        {{"mission_started mid=daily_b"}, 0, "mission_started mid=m1", ""},
    };
    int device = 0;
    for (const Case& each : cases) {
        const std::string packet = fmt::format("{} optime={}", each.packet, kNow + each.later);
        SetTime(static_cast<int>(kNow + each.later));
        if (!each.error.empty()) {
            ExpectRefusedWhole(std::to_string(++device), each.before, packet, each.error);
            continue;
        }
        SCOPED_TRACE(packet);
        Session session = Guest(std::to_string(++device));
        SetTime(kNow);
        EXPECT_EQ(Send(session, each.before), Json(std::vector(each.before.size(), Json::object())));
        SetTime(static_cast<int>(kNow + each.later));
        EXPECT_EQ(Send(session, {packet}), Json::array({Json::object()}));
    }
}

TEST_F(ServerTest, GlobalProgressSumsTheCountsOfEveryPlayer) {
    Session first = Guest("1");
    Session second = Guest("2");
    // Each report of the player's own count is followed by the player's share of the global count.
    EXPECT_EQ(Send(first, {"mission_started mid=m1", "mission_progress mid=m1 mreq=f1=1|f2=3",
                           "global_mission_progress mid=m1 reqid=f2 qty=3",
                           "global_mission_progress mid=m1 reqid=f9 qty=1",
                           "global_mission_progress mid=m9 reqid=f1 qty=1"}),
              Json::parse(R"([{}, {}, {}, {"error": "unknown_requirement"}, {"error": "unknown_mission"}])"));
    Send(second, {"mission_started mid=m1", "mission_progress mid=m1 mreq=f1=2|f2=4",
                  "global_mission_progress mid=m1 reqid=f2 qty=4"});
    const Json answer =
        Send(first, {"load_global_missions_progress params=m1:f2,m1:f1,m1:f9,m9:f1,m1:f2:x,m2:f1"}).at(0);
    EXPECT_EQ(answer, Json::parse(R"({"data": {"m1:f2": "7", "m1:f1": "3", "m2:f1": "0"}})"));
}

TEST_F(ServerTest, TheMissionsFileIsServedWithItsGameEventRunningNow) {
    const httplib::Result result = Client().Get("/vt/content/xml/en/missions_1.xml");
    ASSERT_TRUE(result);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(result->body.c_str()));
    const pugi::xml_node missions = document.child("missions");
    const pugi::xml_node event = missions.find_child_by_attribute("mission", "id", "e1");
    EXPECT_EQ(event.attribute("date_start").as_llong(), kNow - kDay);
    EXPECT_EQ(event.attribute("date_finish").as_llong(), kNow + 14 * kDay);
    const pugi::xml_node plain = missions.find_child_by_attribute("mission", "id", "m1");
    EXPECT_FALSE(plain.attribute("date_start"));
    EXPECT_EQ(std::distance(plain.children("req").begin(), plain.children("req").end()), 4);
}

} // namespace
} // namespace brumvale::localserver
