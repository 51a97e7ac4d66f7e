/*
 * Plays the safe and the fortune wheel through the server and checks the farm that results.
 * Operations carry the time at which the player acted, and the helpers step that time forward so
 * that units and keys arrive in a believable order. Units fill the safe, keys from ads open it,
 * and opening turns its units into cash; the wheel's tests follow the cash and the day's count of
 * spins in the same farm.
 */
#include "server_test.h"

#include "content/rules/fortune_wheel_config.h"

namespace brumvale::localserver {
namespace {

// Has to equal the period that safe_load reports, which the first test checks. With a smaller
// value the units sent by Fill would come too soon.
constexpr int kPeriod = 600;

int Held(const Json& farm, const std::string& item) {
    const Json& inventory = farm.at("inventory");
    // The inventory keeps counts as text and may lack an item altogether, which counts as 0.
    return inventory.contains(item) ? std::stoi(inventory.at(item).get<std::string>()) : 0;
}

class SafeTest : public ServerTest {
protected:
    Json Safe(Session& session) { return Send(session, {"safe_load"}).at(0).at("data"); }

    /// A unit found at that time, sent then; its answer.
    Json FillAt(Session& session, int time) {
        return SendInTime(session, {fmt::format("safe_add optime={}", time)}).at(0);
    }

    /// Takes that many keys, from ads watched one after the other from the time given.
    void TakeKeys(Session& session, int count, int from) {
        constexpr int kAdSeconds = 5;
        for (int i = 0; i < count; ++i) {
            // Three keys from time t are claimed at t, t + 5 and t + 10.
            SendInTime(session, {fmt::format("safe_take_key optime={}", from + i * kAdSeconds)});
        }
    }

    /// Fills the safe by that many units, each a period after the last and sent when it is found, from the
    /// time given.
    void Fill(Session& session, int count, int from = kNow) {
        for (int i = 0; i < count; ++i) {
            // The first unit is found at the start time itself, so 9 units from kNow end at kNow +
            // 4800 and the tenth is due at kNow + 5400.
            FillAt(session, from + i * kPeriod);
        }
    }
};

TEST_F(SafeTest, ANewSafeIsEmptyAtLevelOneAndFillsAUnitAPeriod) {
    Session session = Guest();
    EXPECT_EQ(Safe(session), Json::parse(R"({"level": 1, "value": 0, "time": 0, "period": 600,
                                            "lower_limit": 50, "upper_limits": [100, 200, 350, 500]})"));
    EXPECT_FALSE(FillAt(session, kNow).contains("error"));
    // One second short of the period. The refusal does not restart the wait, as the unit at
    // exactly kNow + 600 is taken.
    EXPECT_EQ(FillAt(session, kNow + kPeriod - 1).value("error", ""), "safe_bonus_too_soon");
    EXPECT_FALSE(FillAt(session, kNow + kPeriod).contains("error"));
    const Json safe = Safe(session);
    EXPECT_EQ(safe.at("value"), 2);
    EXPECT_EQ(safe.at("time"), kNow + kPeriod);
}

TEST_F(SafeTest, AFullSafeTakesNoMore) {
    Session session = Guest();
    Fill(session, 100);
    // A full period after the last unit, so only the limit of 100 at level one can be the reason
    // for the refusal.
    EXPECT_EQ(FillAt(session, kNow + 100 * kPeriod).value("error", ""), "safe_full");
    EXPECT_EQ(Safe(session).at("value"), 100);
}

TEST_F(SafeTest, KeysFromAdsOpenTheSafeAtAFifthOfItsLowerLimit) {
    Session session = Guest();
    const int money = Held(Load(session), "item_money");
    Fill(session, 9);
    // The keys are claimed from kNow + 4801 to kNow + 4811, after the ninth unit and before the
    // tenth, so the times sent keep rising.
    TakeKeys(session, 3, kNow + 8 * kPeriod + 1);
    // Nine units are short of the tenth that a safe opened with keys needs.
    EXPECT_EQ(Send(session, {"safe_open_for_ads"}).at(0).value("error", ""), "safe_below_lower_limit");
    FillAt(session, kNow + 9 * kPeriod);
    // Succeeds without further ads, so the refused attempt has not used up the keys. A fifth of
    // the lower limit of 50 is 10 units.
    EXPECT_FALSE(Send(session, {"safe_open_for_ads"}).at(0).contains("error"));

    const Json farm = Load(session);
    EXPECT_EQ(Held(farm, "item_money"), money + 10);
    EXPECT_EQ(Held(farm, "item_safe_key"), 0);
    const Json safe = Safe(session);
    EXPECT_EQ(safe.at("value"), 0);
    EXPECT_EQ(safe.at("level"), 2);
    // Without the keys it stays shut.
    Fill(session, 10, kNow + 10 * kPeriod);
    EXPECT_EQ(Send(session, {"safe_open_for_ads"}).at(0).value("error", ""), "not_enough_item_safe_key");
    // The refusal leaves the units where they were.
    EXPECT_EQ(Safe(session).at("value"), 10);
}

TEST_F(SafeTest, TheFirstSpinOfTheDayIsFreeAndEachLaterOneCostsTheDaysPrice) {
    const FortuneWheelConfig config;
    Session session = Guest();
    Json farm = Load(session);
    int money = Held(farm, "item_money");
    for (int spin = 0; spin < 6; ++spin) {
        // The spins are one second apart, so that they count for one day and the price rises from
        // spin to spin.
        const Json answer = SendInTime(session, {fmt::format("fortune_wheel optime={}", kNow + spin)}).at(0);
        const int index = answer.at("data").at("prize_index").get<int>();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, FortuneWheelConfig::kPrizes);
        // The answer gives only an index; which prize it means depends on how many spins came
        // before it that day.
        const PriceVO& prize = config.GetStrokePrizes(spin)[index];
        const Json before = farm;
        farm = Load(session);
        // Cash is followed as a running sum because a spin can both cost and win it: a cash prize
        // is added after the price is taken off, and any other prize is checked in the inventory.
        money -= config.GetStrokePrice(spin);
        if (prize.item == "item_money") {
            money += static_cast<int>(prize.cnt);
        } else {
            EXPECT_EQ(Held(farm, prize.item), Held(before, prize.item) + static_cast<int>(prize.cnt))
                << "spin " << spin;
        }
        EXPECT_EQ(Held(farm, "item_money"), money) << "spin " << spin;
        EXPECT_EQ(farm.at("profile").at("fortune_wheel_today"), std::to_string(spin + 1));
    }
    // The loop takes its prices from the config, so this pins one of them, that of the sixth spin,
    // to a number.
    EXPECT_EQ(config.GetStrokePrice(5), 15);
}

TEST_F(SafeTest, ASpinThatTheFarmCannotPayForIsRefusedAndNotCounted) {
    Session session = Guest();
    // The farm's 50 units of cash go on planks and a speed-up; the free spin is left.
    std::vector<std::string> spending(16, "buy_into_inventory otype=item_planks");
    spending.emplace_back("building_speedup oid=3 price=2 optime=1800014340");
    Send(session, spending);
    // The free spin works without the cash and brings the day's count to 1.
    EXPECT_TRUE(Send(session, {"fortune_wheel"}).at(0).contains("data"));
    const Json farm = Load(session);
    EXPECT_EQ(Send(session, {"fortune_wheel optime=1800014401"}).at(0).value("error", ""),
              "not_enough_item_money");
    // The farm was loaded after the free spin, so equality means that the refused spin neither
    // took cash nor raised the count.
    EXPECT_EQ(Load(session), farm);
    EXPECT_EQ(farm.at("profile").at("fortune_wheel_today"), "1");
}

} // namespace
} // namespace brumvale::localserver
