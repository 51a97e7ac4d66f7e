// What the server pays for cannot be had by saying so: missions, drops, trips, guests, ads, the safe and the
// wheel pay only for the state changes that earn them, at times that the server's clock allows, and a packet
// whose number was passed over is not reported as done.

#include "localserver/api/api.h"
#include "localserver/server_test.h"

#include <filesystem>
#include <set>

namespace brumvale::localserver {
namespace {

int Held(const Json& farm, const std::string& item) {
    const Json& inventory = farm.at("inventory");
    return inventory.contains(item) ? std::stoi(inventory.at(item).get<std::string>()) : 0;
}

std::string At(const std::string& packet, std::int64_t time) {
    return fmt::format("{} optime={}", packet, time);
}

class UnearnedRewardTest : public ServerTest {};

TEST_F(UnearnedRewardTest, AMissionPaysOnceAndStartsOnlyWhenItsStartIsMet) {
    struct Case {
        std::vector<std::string> before;
        std::string packet;
        std::string error;
    };
    const std::vector<std::string> m2Done{"mission_started mid=m2", "harvest_field oid=1",
                                          "harvest_field oid=6", "mission_completed mid=m2"};
    const Case cases[] = {
        // A completed mission is neither ended nor announced again, to be started and paid once more.
        {m2Done, "mission_timeout mid=m2", "mission_not_running"},
        {m2Done, "mission_announced mid=m2", "mission_not_new"},
        {{"mission_started mid=m2"}, "mission_announced mid=m2", "mission_not_new"},
        {{}, "mission_timeout mid=m2", "mission_not_running"},
        {{"mission_started mid=m2"}, "mission_started mid=m2", "mission_running"},
        // A level-1 farm without a mill of the second level does not start what asks for both.
        {{}, "mission_started mid=m8", "requirement_not_met"},
        // A random mission rests from when the server takes its completion to be, not from a time of 1970.
        {{"mission_started mid=m1", "harvest_field oid=1", "harvest_field oid=6",
          At("mission_completed mid=m1", 1000)},
         "mission_repeat mid=m1",
         "mission_resting"},
    };
    int device = 0;
    for (const Case& each : cases) {
        ExpectRefusedWhole(std::to_string(++device), each.before, each.packet, each.error);
    }

    // Thirty rounds of start, complete and timeout in one request pay the bonus once.
    Session session = Guest("rounds");
    const int coins = Held(Load(session), "item_coin");
    std::vector<std::string> rounds;
    for (int round = 0; round < 30; ++round) {
        rounds.push_back("mission_started mid=m2");
        if (round == 0) {
            rounds.insert(rounds.end(), {"harvest_field oid=1", "harvest_field oid=6"});
        }
        rounds.insert(rounds.end(), {"mission_completed mid=m2", "mission_timeout mid=m2"});
    }
    Send(session, rounds);
    EXPECT_EQ(Held(Load(session), "item_coin"), coins + 10);
}

TEST_F(UnearnedRewardTest, AGeneratorDropsOnlyOnAnEventThatTheServerSawAndBelowItsChance) {
    const std::string start = "mission_started mid=m1";
    const std::string drop = "mission_generate_object mid=m1 genid=g1 rand_idx=0 rand=33";
    struct Case {
        std::vector<std::string> before;
        std::string packet;
        std::string error;
    };
    const Case cases[] = {
        {{start}, drop, "no_event_for_the_draw"},
        // What happened before the mission started is no event of its.
        {{"harvest_field oid=1", start}, drop, "no_event_for_the_draw"},
        {{start, "harvest_field oid=1", drop},
         "update_random_index mid=m1 genid=g1 rand_idx=2",
         "no_event_for_the_draw"},
        // The table's third value, 99, is no drop of a chance of 40.
        {{start, "harvest_field oid=1", "harvest_tree oid=2",
          "update_random_index mid=m1 genid=g1 rand_idx=1", "update_random_index mid=m1 genid=g1 rand_idx=2"},
         "mission_generate_object mid=m1 genid=g1 rand_idx=2 rand=99",
         "not_a_drop"},
    };
    int device = 0;
    for (const Case& each : cases) {
        ExpectRefusedWhole(std::to_string(++device), each.before, each.packet, each.error);
    }

    // Twenty drops reported with one harvest: one is paid, as the game reports it, before the harvest.
    Session session = Guest("drops");
    Send(session, {start});
    const int planks = Held(Load(session), "item_planks");
    std::vector<std::string> request;
    for (int index = 0; index < 20; ++index) {
        request.push_back(fmt::format("update_random_index mid=m1 genid=g1 rand_idx={}", index + 1));
    }
    request.front() = drop;
    request.emplace_back("harvest_field oid=1");
    const Json answers = Send(session, request);
    EXPECT_EQ(answers.at(0), Json::object());
    EXPECT_EQ(answers.at(1).value("error", ""), "no_event_for_the_draw");
    EXPECT_EQ(answers.back(), Json::object());
    EXPECT_EQ(Held(Load(session), "item_planks"), planks + 2);
}

TEST_F(UnearnedRewardTest, ATimeLongPastOrBeforeTheLastOperationIsTakenAsTheEarliestAllowed) {
    const auto lag = static_cast<int>(Api::kMostOptimeLag);
    const std::string sendTruck = "vehicle_send oid=1002 cargo=1";
    struct Case {
        std::vector<std::string> before;
        std::string packet;
        std::string error;
    };
    const Case cases[] = {
        // A trip of ten minutes sent a day ago has not come home.
        {{At(sendTruck, kNow - kDay)}, "vehicle_collect oid=1002 cargo=1 bonus_coins=0", "trip_not_over"},
        // Nor one sent, after another operation, at a time before that operation.
        {{At("harvest_field oid=1", kNow + 300), At(sendTruck, kNow)},
         At("vehicle_collect oid=1002 cargo=1 bonus_coins=0", kNow + 600),
         "trip_not_over"},
        // A unit found in 1970 was found now, and the next is a period away.
        {{At("safe_add", 0)}, At("safe_add", kNow - lag + 600 - 1), "safe_bonus_too_soon"},
    };
    int device = 0;
    for (const Case& each : cases) {
        SetTimeFor({each.packet});
        ExpectRefusedWhole(std::to_string(++device), each.before, each.packet, each.error);
    }
    SetTime(kNow);

    // Within the window, the game's own times stand as they are.
    Session session = Guest("window");
    EXPECT_EQ(Send(session, {At(sendTruck, kNow - lag)}), Json::array({Json::object()}));
    EXPECT_EQ(Load(session).at("vehicles").at("1002"), fmt::format("truck|1|{}|1", kNow - lag));
}

TEST_F(UnearnedRewardTest, GuestsAndAdsArePaidNoFasterThanTheyCanCome) {
    Session session = Guest();
    const Json farm = Load(session);
    // A guest car and a guest ship may stand at once; a third comes later.
    const Json guests = Send(session, std::vector<std::string>(1000, "vehicle_collect_guest"));
    EXPECT_EQ(guests.at(1), Json::object());
    EXPECT_EQ(guests.at(2).value("error", ""), "guest_too_soon");
    EXPECT_EQ(guests.at(999).value("error", ""), "guest_too_soon");
    // An ad, for a booster or for a key of the safe, rewards once. The game sends a key undated, to be timed
    // by the server's clock, which is ahead of the game's by the time that the key waited in the queue: an
    // ad for a booster right after it is still paid.
    SetTime(kNow + 3);
    const std::string booster = "ads_take_reward reward=booster qty=1 otype=item_boost_profit_x2";
    const Json ads = Send(session, {"safe_take_key optime=", "safe_take_key optime=", At(booster, kNow + 1),
                                    At(booster, kNow + 1)});
    EXPECT_EQ(ads.at(0), Json::object());
    EXPECT_EQ(ads.at(1).value("error", ""), "ad_too_soon");
    EXPECT_EQ(ads.at(2), Json::object());
    EXPECT_EQ(ads.at(3).value("error", ""), "ad_too_soon");

    Json later = Load(session);
    EXPECT_EQ(Held(later, "item_coin"), Held(farm, "item_coin") + 2);
    EXPECT_EQ(Held(later, "item_boost_profit_x2"), Held(farm, "item_boost_profit_x2") + 1);
    EXPECT_EQ(Held(later, "item_safe_key"), 1);

    // Once the time has come, they are paid again.
    SetTime(kNow + 30);
    EXPECT_EQ(Send(session, {At("vehicle_collect_guest", kNow + 30), "safe_take_key optime="}),
              Json(std::vector(2, Json::object())));
    later = Load(session);
    EXPECT_EQ(Held(later, "item_coin"), Held(farm, "item_coin") + 3);
    EXPECT_EQ(Held(later, "item_safe_key"), 2);
    SetTime(kNow);
}

TEST_F(UnearnedRewardTest, RewardsDatedAcrossTheWindowAreNoMoreThanTheServersClockAllows) {
    // Each dated further on than the last by the least time between two, from as far back as the server takes
    // to as far ahead: a request that spans six minutes of the player's clock in one second of the server's.
    struct Case {
        std::string packet;
        int spacing;
        int paid;
    };
    const Case cases[] = {
        {"ads_take_reward reward=booster qty=1 otype=item_boost_profit_x2", 4, 2},
        {"vehicle_collect_guest", 14, 2},
    };
    int device = 0;
    for (const Case& each : cases) {
        Session session = Guest(std::to_string(++device));
        std::vector<std::string> request;
        for (auto time = static_cast<int>(kNow - Api::kMostOptimeLag); time <= kNow + Api::kMostOptimeLead;
             time += each.spacing) {
            request.push_back(At(each.packet, time));
        }
        const Json answers = Send(session, request);
        EXPECT_EQ(std::ranges::count(answers, Json::object()), each.paid) << each.packet;
    }
}

TEST_F(UnearnedRewardTest, WhileTheGuestsBoosterRunsMoreGuestsStandAtOnce) {
    Session session = Guest();
    const Json farm = Load(session);
    Send(session, {At("ads_take_reward reward=booster qty=1 otype=item_boost_guests_x2", kNow - 100),
                   At("use_object otype=item_boost_guests_x2", kNow - 100)});
    // Three cars and three ships may stand at once; a seventh comes later.
    const Json guests = Send(session, std::vector<std::string>(100, "vehicle_collect_guest"));
    EXPECT_EQ(guests.at(5), Json::object());
    EXPECT_EQ(guests.at(6).value("error", ""), "guest_too_soon");
    EXPECT_EQ(guests.at(99).value("error", ""), "guest_too_soon");
    EXPECT_EQ(Held(Load(session), "item_coin"), Held(farm, "item_coin") + 6);

    // Well after the booster has ended, two stand at once again.
    const int after = kNow + 600;
    SetTime(after);
    const Json unboosted = Send(session, std::vector<std::string>(3, At("vehicle_collect_guest", after)));
    EXPECT_EQ(unboosted.at(1), Json::object());
    EXPECT_EQ(unboosted.at(2).value("error", ""), "guest_too_soon");
    SetTime(kNow);
}

TEST_F(UnearnedRewardTest, TheWheelsPrizeDoesNotFollowTheTimeThatTheClientGives) {
    Session session = Guest();
    server->Stop();
    const std::filesystem::path home = folder.path() / "home";
    const std::filesystem::path saved = folder.path() / "saved";
    std::filesystem::copy(home, saved, std::filesystem::copy_options::recursive);
    std::set<Json> prizes;
    const Session before = session;
    for (int back = 0; back < 9; ++back) {
        std::filesystem::remove_all(home);
        std::filesystem::copy(saved, home, std::filesystem::copy_options::recursive);
        Start();
        session = before;
        prizes.insert(Send(session, {At("fortune_wheel", kNow - back * 7)}).at(0));
        server->Stop();
    }
    Start();
    EXPECT_EQ(prizes.size(), 1U);
}

TEST_F(UnearnedRewardTest, ANumberPassedOverIsRefusedAndNotReportedAsDone) {
    Session session = Guest();
    const Json farm = Load(session);
    session.seq = 4;
    const Json fifth = Send(session, {"harvest_field oid=1"});
    EXPECT_EQ(fifth, Json::array({Json::object()}));
    const Json harvested = Load(session);
    session.seq = 2;
    EXPECT_EQ(Send(session, {"recycle_object otype=item_wheat qty=4"}),
              Json::array({{{"error", "seq_passed_over"}}}));
    EXPECT_EQ(Load(session), harvested);
    EXPECT_NE(harvested, farm);
    // The packet that was applied is answered again as it was, and applied once.
    session.seq = 4;
    EXPECT_EQ(Send(session, {"harvest_field oid=1"}), fifth);
    EXPECT_EQ(Load(session), harvested);
}

} // namespace
} // namespace brumvale::localserver
