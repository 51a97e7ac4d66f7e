/*
 * Checks how oil comes back with time, for money and for advertisements, and when a period of free
 * oil is active. The first tests feed a refiller of their own with times and amounts, and the
 * others go through the game and its stock. The commands matter as much as the amounts: refilling
 * is started when a full tank is tapped and stopped when the tank is full again.
 */
#include "gameplay/oil/oil_refiller.h"
#include "shop/free_oil/free_oil_manager.h"
#include "support/game_test.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/home_hud.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OilTest : public GameTest {
protected:
    static constexpr int kTank = 10;
    static constexpr int kInterval = 120;

    /// What a refiller sends when it is loaded that long after its last refill.
    static std::vector<std::string> SentAfterAbsence(int oil, int unitsEach, std::uint32_t seconds) {
        OilRefiller refiller;
        // Plays the part of the stock, handing the new units back as the new amount, from which
        // the refiller can tell that the tank is full.
        refiller.OilGenerated.Add([&](int units) { refiller.OnOilModified(refiller.Value() + units); });
        refiller.initialize(oil, kTank, kStartTime - seconds, kInterval, unitsEach);
        refiller.UpdateTime(kStartTime);
        // A further second must not credit the same absence again.
        refiller.UpdateTime(kStartTime + 1);
        return Sent();
    }
};

TEST_F(OilTest, AnAbsenceIsCreditedAtOnceAndNeverBeyondTheTank) {
    // 300 seconds hold two intervals of 120 with 60 left over, which count towards the next unit.
    EXPECT_THAT(SentAfterAbsence(7, 1, 300), ElementsAre("oil_generator_take qty=2 modulo=60 optime"));
    // 1000 seconds would give eight units with 40 seconds over, but a tank of 10 that holds 9
    // takes one.
    EXPECT_THAT(SentAfterAbsence(9, 1, 1000),
                ElementsAre("oil_generator_take qty=1 modulo=40 optime", "oil_generator_stop optime"));
    // Two intervals of three units make six, cut to the four that fit.
    EXPECT_THAT(SentAfterAbsence(6, 3, 240),
                ElementsAre("oil_generator_take qty=4 modulo=0 optime", "oil_generator_stop optime"));
    // A full tank, or a yield of zero units, sends nothing however long the absence.
    EXPECT_THAT(SentAfterAbsence(kTank, 1, 1000), IsEmpty());
    EXPECT_THAT(SentAfterAbsence(7, 0, 1000), IsEmpty());
}

TEST_F(OilTest, TheFirstUnitComesAWholeIntervalAfterAFullTankIsTapped) {
    const int full = Held("item_oil");
    const auto timerShown = [this] {
        Step();
        const auto& hud = dynamic_cast<HomeHud&>(UserInterface::Instance().GetHomeHud());
        return engine::Handle(hud.node().Find("Counters/FuelButton"))
            ->FindByName("Timer")
            ->activeInHierarchy();
    };
    // Time spent with a full tank must not count towards the first unit.
    Skip(1000);
    game().modifyResourceValue("item_oil", -2);
    EXPECT_THAT(Sent(), ElementsAre("oil_generator_start optime"));
    Skip(VantrelGlobals::OilRefillTime - 1);
    EXPECT_EQ(Held("item_oil"), full - 2);
    EXPECT_TRUE(timerShown());
    Skip(1);
    EXPECT_EQ(Held("item_oil"), full - 1);
    // One and a half intervals bring the second unit, which fills the tank and ends the countdown.
    Skip(VantrelGlobals::OilRefillTime + VantrelGlobals::OilRefillTime / 2);
    EXPECT_EQ(Held("item_oil"), full);
    EXPECT_FALSE(timerShown()) << "a full tank counts down to nothing";
}

TEST_F(OilTest, ARefillIsPaidForOrRefused) {
    const int full = Held("item_oil");
    Hold("item_oil", full - 5);
    Hold("item_money", 3);
    // The price is 4 and there are 3, so neither oil nor money changes hands.
    EXPECT_FALSE(game().OilRefill(4, 5, {}));
    EXPECT_THAT(Sent(), IsEmpty());

    EXPECT_TRUE(game().OilRefill(3, 5, {}));
    // The purchase has already filled the tank, so this adds no oil and sends no command.
    game().OilRefillForAd("fuel", 1, full, {});
    EXPECT_EQ(Held("item_oil"), full);
    EXPECT_EQ(Held("item_money"), 0);
    EXPECT_THAT(Sent(), ElementsAre("oil_generator_stop optime", "oil_refill qty=5 optime"));
}

TEST_F(OilTest, AnAdvertisementFillsTheTankOrGivesOneBooster) {
    const int full = Held("item_oil");
    Hold("item_oil", full - 3);
    // The tank is filled by 3 although the quantity is 2.5, which only goes into the command.
    game().OilRefillForAd("fuel", 2.5, full, {});
    EXPECT_EQ(Held("item_oil"), full);
    EXPECT_THAT(Sent(), Contains(fmt::format("ads_take_reward reward=fuel qty=2.5 optime oil_max={}", full)));

    const int boosters = Held("item_boost_profit_x2");
    game().AddBoosterForAd("booster", 1, "item_boost_profit_x2");
    EXPECT_EQ(Held("item_boost_profit_x2"), boosters + 1);
    EXPECT_THAT(Sent(),
                ElementsAre("ads_take_reward reward=booster qty=1 optime otype=item_boost_profit_x2"));
}

TEST(FreeOil, APeriodRunsFromItsFirstSecondUntilItsEnd) {
    FreeOilManager freeOil;
    freeOil.Initialize(1000, 600);
    // The end is not part of the period: 1000 + 600 = 1600 is already inactive.
    for (const auto& [time, active] : {std::pair{999, false}, {1000, true}, {1599, true}, {1600, false}}) {
        freeOil.UpdateTime(time);
        EXPECT_EQ(freeOil.IsActive(), active) << time;
    }
}

} // namespace
} // namespace brumvale
