/*
 * Checks the game's arithmetic, first as pure functions in rules and then through VantrelGlobals,
 * which holds the tables and switches that server settings change. Settings and modules are
 * applied in sequence, so several tests check what an earlier call left behind. The price helpers,
 * the random sequence and the dating of gifts stand apart from that state.
 */
#include "content/content_test.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "content/rules/balance.h"
#include "content/rules/collections_utils.h"
#include "content/rules/friends.h"
#include "content/rules/random_generator.h"
#include "foundation/util/json.h"

#include <set>

namespace brumvale {
namespace {

using RulesTest = ContentTest;

TEST_F(RulesTest, TheSpeedupCurveKeepsItsSteps) {
    // The curve is not monotonic: the price drops by one at 14400 and at 172800 seconds. The pairs
    // on both sides of a step fix its exact place.
    const std::pair<uint32_t, int> cases[] = {{0, 0},       {60, 1},      {600, 1},     {1199, 2},
                                              {1200, 3},    {14399, 11},  {14400, 10},  {172799, 50},
                                              {172800, 49}, {259199, 64}, {259200, 65}, {604800, 76}};
    for (const auto& [seconds, price] : cases) {
        EXPECT_EQ(rules::SpeedupPrice(seconds), price) << seconds;
    }
    EXPECT_EQ(rules::SpeedupPrice(2399, 50), 2);
    // A span of times left costs at least the cheapest second of it, where a step falls.
    for (const auto& [least, most, price] :
         {std::tuple{14399u, 14400u, 10}, {14000u, 14000u, 10}, {1199u, 1200u, 2}}) {
        EXPECT_EQ(rules::LeastSpeedupPrice(least, most, 100), price) << least;
    }
    EXPECT_EQ(rules::LeastSpeedupPrice(28798, 28800, 50), 10);
    // The production booster halves the time left while it runs, and from then on.
    for (const auto& [now, boosterEnd, left] :
         {std::tuple{5, 600, 5.0}, {12, 6, 4.0}, {15, 600, 0.0}, {5, 0, 15.0}}) {
        EXPECT_EQ(rules::ProductionLeastTimeLeft(20, 0, now, boosterEnd), left) << now;
    }
}

TEST_F(RulesTest, Levels) {
    const std::vector thresholds{0, 100, 300};
    // A level is gained by passing a threshold, not by reaching it: 100 is still level 1 with full
    // progress. At 150 the progress is (150 - 100) / (300 - 100) = 0.25. Beyond the last threshold
    // the next one is -1.
    const std::tuple<int, int, float, int> cases[] = {
        {0, 0, 1, 0}, {50, 1, 0.5f, 100}, {100, 1, 1, 100}, {150, 2, 0.25f, 300}, {301, 3, 1, -1}};
    for (const auto& [experience, level, progress, next] : cases) {
        EXPECT_EQ(rules::LevelByExperience(thresholds, experience), level) << experience;
        EXPECT_EQ(rules::LevelProgress(thresholds, experience), progress) << experience;
        EXPECT_EQ(rules::NextLevelExperience(thresholds, experience), next) << experience;
    }
}

TEST_F(RulesTest, TablesHoldTheirLastEntry) {
    const std::vector prices{100, 200};
    // The number counts from 1: anything lower costs 0, and past the end the last price holds.
    for (const auto& [n, price] : {std::pair{-1, 0}, {0, 0}, {1, 100}, {2, 200}, {5, 200}}) {
        EXPECT_EQ(rules::ExtensionPrice(prices, n), price) << n;
    }
    EXPECT_EQ(rules::LevelUpCoins({}, 2), 0);
    EXPECT_EQ(VantrelGlobals::getReputationObj(40).level, 30u);
}

TEST_F(RulesTest, TripBonusesRoundUp) {
    EXPECT_EQ(rules::TripBonusCoins(100, 5, 10), 10);
    EXPECT_EQ(rules::TripBonusCoins(95, 3, 50), 19);
    EXPECT_EQ(rules::TripBonusCoins(95, 3, 0), 0);

    // Without the player's own entry in the list there is no level to go by, so the bonus is 0.
    EXPECT_EQ(VantrelGlobals::GetLevelBonusForTrip({"item_coin", 33}).cnt, 0u);
    const auto self = std::make_shared<PlayerSelf>();
    self->level = 11;
    PlayerList::getInstance().addPlayer(self);
    EXPECT_EQ(VantrelGlobals::GetLevelBonusForTrip({"item_coin", 33}), PriceVO("item_coin", 7));
}

TEST_F(RulesTest, PriceLists) {
    const PriceVO experience("item_experience", 5);
    const PriceVO coins("item_coin", 10);
    const PriceVO oil("item_oil", 2);

    const PriceList reward{experience, coins, coins};
    // Experience is passed over and the first other price is returned, as a pointer into the list
    // that was given.
    EXPECT_EQ(rules::MainPrice(reward), &reward[1]);
    // Experience alone still counts as the main price, but two experience entries give none. The
    // list is a temporary, so the pointer may be compared here but not kept.
    EXPECT_NE(rules::MainPrice({experience}), nullptr);
    EXPECT_EQ(rules::MainPrice({experience, experience}), nullptr);

    using namespace CollectionsUtils;
    // Equal ids are added up, and the result follows the order of first appearance.
    EXPECT_EQ(Combine({coins, oil, coins}, {experience, oil}),
              (PriceList{{"item_coin", 20}, {"item_oil", 4}, experience}));
    EXPECT_EQ(GetItemCount(reward, "item_coin"), 20);
    // Experience does not count as a second kind of bonus.
    EXPECT_FALSE(IsMultipleBonus({coins, experience}));
    EXPECT_TRUE(IsMultipleBonus({coins, oil}));
    EXPECT_TRUE(IsBonusAutoCollectible(reward));
    EXPECT_FALSE(IsBonusAutoCollectible({coins, oil}));
}

TEST_F(RulesTest, SettingsOfTheWrongKindChangeNothing) {
    VantrelGlobals::Balance.ApplySettings(Json::parse(R"({
        "experience_table": [0, "x", 300], "oil_refill_time": 60, "speedup_vehicle_k_money": 50,
        "daily_bonus": [{"item_oil": 2, "item_coin": 5}, 7, {}]})"));
    // The basic price for 1200 seconds is 3; half of it is rounded down to 1. Production has its
    // own percentage and still costs 3.
    EXPECT_EQ(VantrelGlobals::GetSpeedupVehicleForMoney(1200), 1);
    EXPECT_EQ(VantrelGlobals::GetSpeedupProductionForMoney(1200), 3);
    VantrelGlobals::Balance.ApplySettings(Json::parse(R"({"experience_table": 4, "oil_refill_time": "30"})"));

    // A bad element becomes 0 so the later levels keep their places, and the second reply, whose
    // table is no array, leaves this one standing.
    EXPECT_EQ(VantrelGlobals::ExperienceTable, (std::vector{0, 0, 300}));
    EXPECT_EQ(VantrelGlobals::OilRefillTime, 60);
    // Unlike the tables, this percentage returns to 100 when a reply does not mention it.
    EXPECT_EQ(VantrelGlobals::SpeedupVehicleForMoneyPercents, 100);
    // The 7 is skipped, but the empty object still takes a day, with no prices.
    EXPECT_EQ(VantrelGlobals::DailyBonusTable,
              (std::vector<PriceList>{{{"item_oil", 2}, {"item_coin", 5}}, {}}));
}

TEST_F(RulesTest, ThePercentagesTakeNumbersAndNumericTextsAndRefuseTheRest) {
    // A fraction is cut off, not rounded, and a negative percentage is accepted.
    const std::pair<const char*, int> taken[] = {{R"("150")", 150}, {"150.7", 150}, {"-20", -20}};
    for (const auto& [value, percents] : taken) {
        VantrelGlobals::Balance.ApplySettings(
            Json::parse(fmt::format(R"({{"speedup_production_k_money": {}}})", value)));
        EXPECT_EQ(VantrelGlobals::SpeedupProductionForMoneyPercents, percents) << value;
    }
    // Anything else is a fault of the server, and stops the reading of its reply with an error that names the
    // key.
    for (const char* value : {R"("fast")", "true", "null", "[]", "1e12"}) {
        EXPECT_THAT(
            [&] {
                VantrelGlobals::Balance.ApplySettings(
                    Json::parse(fmt::format(R"({{"speedup_generation_k_money": {}}})", value)));
            },
            testing::ThrowsMessage<std::exception>(testing::HasSubstr("speedup_generation_k_money")))
            << value;
    }
}

TEST_F(RulesTest, TheCircusStaysOffUntilTheProcessStartsAgain) {
    // A list without the circus switches it off, and the later list that names it does not bring
    // it back, even in a new session. The island, by contrast, follows the latest list.
    VantrelGlobals::ApplyModules({"island"});
    EXPECT_TRUE(VantrelGlobals::ISLAND_ENABLED);
    ResetContentSession();
    VantrelGlobals::ApplyModules({"event_circus2019"});
    EXPECT_FALSE(VantrelGlobals::ISLAND_ENABLED);
    EXPECT_FALSE(VantrelGlobals::IsEventActive("event_circus2019"));

    // This goes further than the session reset and restores the starting values, in which the
    // circus is on.
    ResetContent();
    EXPECT_TRUE(VantrelGlobals::IsEventActive("event_circus2019"));
    EXPECT_EQ(VantrelGlobals::LANGUAGE, "ru");
}

TEST_F(RulesTest, TheRandomSequenceHoldsEachNumberOnceAndBoundsItsIndex) {
    RandomGenerator random;
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(random.getRandom());
    }
    EXPECT_EQ(std::tuple(drawn.size(), *drawn.begin(), *drawn.rbegin()), std::tuple(100u, 0, 99));
    // After 100 draws the index has wrapped round to the start.
    EXPECT_EQ(random.currentIndex(), 0);

    // Indexes are taken modulo 100, with negative ones counted back from the end.
    for (const auto& [given, taken] : {std::pair{100, 0}, {-1, 99}, {257, 57}}) {
        random.setCurrentIndex(given);
        EXPECT_EQ(random.currentIndex(), taken);
    }
}

TEST(GiftRulesTest, GiftsInABurstAreDatedApartAheadOfTheClock) {
    constexpr std::int64_t kT = 1'800'000'000;
    std::int64_t last = 0;
    std::vector<std::int64_t> dates;
    for (const std::int64_t now : {kT, kT, kT, kT + 100, kT + 110}) {
        last = rules::NextGiftTime(last, now);
        dates.push_back(last);
    }
    // A date is the clock or 25 seconds after the previous gift, whichever is later. At kT + 100
    // the clock is ahead of kT + 75 and wins; at kT + 110 the gap wins with kT + 125.
    EXPECT_THAT(dates, testing::ElementsAre(kT, kT + 25, kT + 50, kT + 100, kT + 125));
}

} // namespace
} // namespace brumvale
