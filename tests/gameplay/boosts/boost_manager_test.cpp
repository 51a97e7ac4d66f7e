/*
 * Checks timed boosters through the global multipliers and flags they change, on a clock that is
 * skipped forward. A booster starts directly, or from a saved string that is prepared first and
 * started with the others. The effects live in globals, so the last test checks that they go back
 * when the game controller is dropped.
 */
#include "gameplay/boosts/boost_manager.h"
#include "support/game_test.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

class BoostManagerTest : public GameTest {
protected:
    static BoostManager& boosts() { return game().boostManager(); }
    // startBooster takes the moment of the end, not a length, so the seconds count from
    // kStartTime.
    static void Start(const std::string& id, int seconds) { boosts().startBooster(id, kStartTime + seconds); }
};

TEST_F(BoostManagerTest, ASecondUseAddsItsTimeAndTheEffectEndsWithIt) {
    Start(Globals::BOOST_PRODUCTION_X2, 3600);
    Start(Globals::BOOST_PRODUCTION_X2, 1800);
    EXPECT_EQ(boosts().getBoosterTimeLeft(Globals::BOOST_PRODUCTION_X2), 5400);
    // Both ends are counted from the same start, so the second use adds its 1800 to the 3600 left,
    // which makes 5400. One second before that the effect must still hold.
    Skip(5399);
    EXPECT_EQ(Globals::BOOST_MULTIPLIER_PRODUCTION_DURATION, 0.5);
    Skip(1);
    EXPECT_EQ(Globals::BOOST_MULTIPLIER_PRODUCTION_DURATION, 1.0);
    EXPECT_TRUE(boosts().activeBoosters().empty());
}

TEST_F(BoostManagerTest, RentIsDoubledWhileEitherProfitBoosterRuns) {
    const auto rent = [] {
        const int coins = Held("item_coin");
        game().onBuildingBonusCollect(Find("house_1"));
        return Held("item_coin") - coins;
    };
    const int plain = rent();
    Start(Globals::BOOST_PROFIT_X2, 100);
    Start(Globals::BOOST_PROFIT_X2_30MIN, 200);
    // Both run at first, then only the one given 200 seconds, then neither. Two at once still give
    // 2, not 4.
    for (const int factor : {2, 2, 1}) {
        EXPECT_EQ(rent(), factor * plain);
        Skip(100);
    }
}

TEST_F(BoostManagerTest, OnlySavedBoostersWithTimeLeftAreRestored) {
    const int room = player().warehouseCapacityWithMultiplier();
    boosts().prepareBooster(Globals::BOOST_PROFIT_X2, "False");
    boosts().prepareBooster(Globals::BOOST_PRODUCTION_X2, std::to_string(kStartTime - 1));
    boosts().prepareBooster(Globals::BOOST_WAREHOUSE_X2, std::to_string(kStartTime + 60));
    boosts().prepareBooster(Globals::BOOST_COLLECT_ALL, std::to_string(kStartTime + 60));
    EXPECT_ANY_THROW(boosts().prepareBooster(Globals::BOOST_GUESTS_X2, "soon"));
    boosts().startPreparedBoosters();

    EXPECT_EQ(boosts().activeBoosters().size(), 2u);
    EXPECT_EQ(player().warehouseCapacityWithMultiplier(), 2 * room);
    // A restored booster counts as active here while its flag is still off; startBooster turns the
    // same flag on in the next test.
    EXPECT_FALSE(Globals::BOOST_COLLECT_ALL_ENABLED);
}

TEST_F(BoostManagerTest, NoEffectOutlastsTheSession) {
    const auto effects = [] {
        return std::tuple(Globals::BOOST_MULTIPLIER_PRODUCTION_DURATION,
                          Globals::BOOST_MULTIPLIER_VEHICLES_TIME_LEFT,
                          Globals::BOOST_MULTIPLIER_COLLECTING_TIME, Globals::BOOST_MULTIPLIER_REPUTATION,
                          Globals::BOOST_MULTIPLIER_BONUS_COINS, Globals::BOOST_PROFIT_X2_ACTIVE,
                          Globals::BOOST_PROFIT_X2_30MIN_ACTIVE, Globals::BOOST_COLLECT_AUTOMATIC_ENABLED,
                          Globals::BOOST_GUESTS_AUTOMATIC_ENABLED, Globals::BOOST_COLLECT_ALL_ENABLED);
    };
    // The tuple holds copies, so this snapshot does not change with the globals.
    const auto without = effects();
    for (const LibraryItemPtr& booster : Library::instance().boosters()) {
        Start(booster->id, 60);
    }
    EXPECT_EQ(effects(), std::tuple(0.5, 0.5, 0.5, 2.0, 2u, true, true, true, true, true));
    GameController::setInstance(nullptr);
    EXPECT_EQ(effects(), without);
}

} // namespace
} // namespace brumvale
