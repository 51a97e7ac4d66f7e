/*
 * Runs harvests and collections on a real game field and checks the oil, the goods, the state of
 * the object and the packets sent. A use is queued, begins a few steps later and is settled when
 * it finishes. Between the two, oil is only reserved, and most tests here disturb that interval:
 * free oil starts or ends, the crop is destroyed, or the game mode changes. A use that comes to
 * nothing must send no packet and leave no oil spent.
 */
#include "field/extensions/grow_data.h"
#include "gameplay/common/report.h"
#include "shop/free_oil/free_oil_manager.h"
#include "support/game_test.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Globals = VantrelGlobals;

class ActionUseTest : public GameTest {
protected:
    // Starting from no wheat makes the amount held later equal to the yield.
    ActionUseTest() { Hold("item_wheat", 0); }

    /// Queues the use and runs until it has begun.
    void Begin(const GameFieldObjectPtr& object) {
        game().startActionUseForObject(object);
        Step(3);
    }

    void StartFreeOil(std::uint32_t seconds) {
        game().GetFreeOilManager().Initialize(kStartTime, seconds);
        Step();
    }

    // Reads the inventory itself, which changes only when the use finishes, whereas Held already
    // leaves out the oil that is reserved.
    static std::uint32_t RealOil() { return player().inventory.getItem("item_oil").value(); }

    GameFieldObjectPtr wheat = Find("wheat");
};

TEST_F(ActionUseTest, AHarvestReservesItsOilAndReportsLevelAndOilBeforeItself) {
    // Puts the player at the threshold in the experience table, so that the level_up packet goes
    // out ahead of the harvest.
    Hold("item_experience", Globals::ExperienceTable[1]);
    const int oil = Held("item_oil");
    Begin(wheat);
    EXPECT_EQ(Held("item_oil"), oil - 1);
    EXPECT_EQ(RealOil(), static_cast<std::uint32_t>(oil));

    FinishUses();
    EXPECT_EQ(RealOil(), static_cast<std::uint32_t>(oil - 1));
    EXPECT_EQ(Held("item_wheat"), 2);
    EXPECT_EQ(Find("dirt")->cell(), wheat->cell());
    EXPECT_THAT(Sent(), ElementsAre("level_up params=2 optime", StartsWith("oil_generator_start"),
                                    fmt::format("harvest_field oid={} optime", wheat->objectId())));
}

TEST_F(ActionUseTest, ATreeStaysAndGrowsAgain) {
    const GameFieldObjectPtr tree = Find("apple_tree");
    Begin(tree);
    FinishUses();
    EXPECT_EQ(Sent().back(), fmt::format("harvest_tree oid={} optime", tree->objectId()));
    // Unlike wheat, which leaves dirt behind, the tree itself remains and its growing time starts
    // again.
    EXPECT_FALSE(tree->growData()->isReady());
    Skip(tree->growData()->growTime + 1);
    EXPECT_TRUE(tree->growData()->isReady());
}

TEST_F(ActionUseTest, FreeOilCostsNothingEvenWhenItStartsDuringTheHarvest) {
    const int oil = Held("item_oil");
    Begin(wheat);
    // The wheat has already reserved its oil by now, and must get it back; the corn begins under
    // free oil.
    StartFreeOil(600);
    Begin(Find("corn"));
    FinishUses();
    EXPECT_EQ(FindAll("dirt").size(), 2u);
    EXPECT_EQ(Held("item_oil"), oil);
}

TEST_F(ActionUseTest, AHarvestThatOutlastsFreeOilPaysAtTheEndButNoMoreThanThereIs) {
    // A tank of 3 pays 1 and keeps 2; an empty tank stays at 0, and the harvest still yields its 2
    // wheat.
    for (const auto& [tank, left] : {std::pair(3, 2u), std::pair(0, 0u)}) {
        SCOPED_TRACE(tank);
        Hold("item_oil", tank);
        Hold("item_wheat", 0);
        // Counted from the present time, since the first round has moved the clock on. The 5
        // seconds are over after the skip of 6, while the harvest is still under way.
        game().GetFreeOilManager().Initialize(UnixNow(), 5);
        Step();
        Begin(Find("wheat"));
        Skip(6);
        FinishUses();
        EXPECT_EQ(Held("item_wheat"), 2);
        EXPECT_EQ(RealOil(), left);
    }
}

TEST_F(ActionUseTest, ASweepWithoutRoomIsUndoneAndWarnsOnce) {
    Hold("item_wheat", player().warehouseCapacity);
    int windows = 0;
    WindowsManager::Instance().WindowShowStart.Add([&] { ++windows; });
    // Each sweep queues all the wheat but may open one window only, so the running count equals
    // the number of the sweep.
    for (const int sweeps : {1, 2}) {
        for (const GameFieldObjectPtr& crop : FindAll("wheat")) {
            game().startActionUseForObject(crop);
        }
        FinishUses();
        WindowsManager::Instance().CloseAllWindows();
        Wait(1);
        EXPECT_EQ(windows, sweeps);
    }
    EXPECT_TRUE(wheat->growData()->isReady());
    EXPECT_THAT(Sent(), IsEmpty());
    // The handler refers to a local counter, so it must not stay with the manager after the test
    // returns.
    WindowsManager::Instance().WindowShowStart.Clear();
}

TEST_F(ActionUseTest, AUseThatTheHelpArrowRefusesYieldsNothing) {
    const GameFieldObjectPtr house = Find("house_1");
    // The arrow points at the corn, so both the wheat and the house are refused.
    VantrelGUI::instance().showHelpArrowOnFieldObject(nullptr, Find("corn"), true);
    Begin(wheat);
    Begin(house);
    FinishUses();
    EXPECT_EQ(wheat->growData()->state(), Globals::STATE_PLANT_GROWED);
    EXPECT_EQ(house->buildingData()->state(), BuildingState::PRODUCTION_COMPLETE);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(ActionUseTest, ACropThatIsDestroyedDuringItsHarvestGivesTheOilBack) {
    const int oil = Held("item_oil");
    Begin(wheat);
    game().field().removeObject(wheat);
    game().onFieldObjectRemoved(wheat, true);
    wheat->kill();
    FinishUses();
    EXPECT_EQ(Held("item_oil"), oil);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(ActionUseTest, ACollectionEndsEvenIfBuildModeTakesItsBubbleAway) {
    const GameFieldObjectPtr mill = Find("wheat_mill_l1");
    game().onProductionStarted(mill, mill->libraryItem()->buildingData->RecipeAt(0), 0);
    Skip(0);
    Begin(mill);
    // The mode changes after the collection has begun; its packet must still be sent, and only
    // once.
    game().setGameMode(Globals::MODE_BUILD);
    FinishUses();
    EXPECT_THAT(Sent(), ElementsAre(StartsWith("building_collect")));
}

} // namespace
} // namespace brumvale
