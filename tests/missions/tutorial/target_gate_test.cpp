/*
 * Checks which player actions pass while a tutorial arrow is shown. An obligatory arrow lets its
 * own target through once and is then suspended, refusing even that target until the step is shown
 * again or the arrow is killed. An optional arrow refuses nothing, but another action removes it
 * together with the listeners of its step. The arrow, the gate and the tutorial manager are shared
 * objects, so each check can change what the next one finds.
 */
#include "missions/tutorial/target_checker.h"

#include "content/records/trip_vo.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/input/input_mode_use.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/tutorial_manager.h"
#include "server/session/vantrel.h"
#include "shop/window/shop_window.h"
#include "support/game_vehicles_test.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using Type = TargetTypeEnum;

// Offers two houses of the same kind, so a refusal of the second shows that the gate compares the
// object and not its type.
class TargetGateTest : public VehiclesGameTest {
protected:
    TargetGateTest() { tutorial.Initialize(); }

    tutorial::TutorialManager& tutorial = tutorial::TutorialManager::Instance();
    TutorialArrow& arrow = VantrelGUI::instance().tutorialArrow();
    TargetChecker& gate = TargetChecker::Instance();
    const GameFieldObjectPtr house = FindAll("house_1").at(0);
    const GameFieldObjectPtr otherHouse = FindAll("house_1").at(1);
    const VehicleVOPtr van = Own("1001", "farm_van|0|0");
};

/// Every way the game asks whether the arrow lets the player act, each through its own gate.
std::vector<std::pair<std::string, bool>> AnswersToOtherActions(TargetChecker& gate, const VehicleVOPtr& van,
                                                                const GameFieldObjectPtr& otherHouse) {
    // The last four tests ask whether the player is blocked and are negated, so true means allowed
    // in each entry. Call this with an obligatory arrow or with none: a check for another target
    // would drop an optional arrow and change the answers after it.
    const TripVOPtr trip = van->libraryItem()->carData->availableTrips.at(0);
    return {
        {"HUD button", gate.Check(Type::ShopButton)},
        {"one of several buttons", gate.Check(std::vector{Type::CloseButton, Type::TripsButton})},
        {"another building", gate.Check(otherHouse)},
        {"a vehicle", gate.Check(van, Type::Any)},
        {"a trip", gate.Check(trip, Type::TripItem)},
        {"a catalogue item", gate.Check(Library::instance().getItemById("wheat"), Type::INVENTORY_ITEM)},
        {"the field's own test", !InputModeUse::BlockedByTutorial()},
        {"the controller's test", !BlockedByArrow()},
        {"the interface's test", !VantrelGUI::instance().blockedByTutorialArrow()},
        {"the tutorial's test", !tutorial::TutorialManager::Instance().BlockedByTutorialArrow()},
    };
}

TEST_F(TargetGateTest, AnObligatoryArrowRefusesEveryGatedActionButItsOwnTarget) {
    arrow.ShowOnFieldObject(nullptr, house, true);
    for (const auto& [action, allowed] : AnswersToOtherActions(gate, van, otherHouse)) {
        EXPECT_FALSE(allowed) << action;
    }
    // Six of the ten answers come from gate.Check, and at least five warnings are expected for
    // them.
    EXPECT_GE(log.TakeWarnings("Click on incorrect target"), 5);
    // Dismissing works on optional arrows, so this one stays and still keeps the shop shut.
    DismissOptionalArrow();
    Vantrel::instance()->ShopClickHandler();
    EXPECT_EQ(TopWindow<ShopWindow>(), nullptr);
    EXPECT_TRUE(arrow.Visible());

    EXPECT_TRUE(gate.Check(house));
    EXPECT_TRUE(arrow.Suspended());
    // Until the step is shown again, even its target is refused.
    EXPECT_FALSE(gate.Check(house));
    EXPECT_TRUE(BlockedByArrow());

    arrow.Kill();
    for (const auto& [action, allowed] : AnswersToOtherActions(gate, van, otherHouse)) {
        EXPECT_TRUE(allowed) << action;
    }
}

TEST_F(TargetGateTest, AHintNeverBlocksAndAnyOtherActionDropsItWithWhatTheStepWaitedFor) {
    int heard = 0;
    // Stands for what a step waits for. The check of the other house clears it along with the
    // arrow, so the later Invoke reaches nobody and heard stays 0.
    tutorial.OnVehicleStateChange.Event.Add([&heard](const VehicleVOPtr&) { ++heard; });
    arrow.ShowOnFieldObject(nullptr, house, false);
    EXPECT_FALSE(BlockedByArrow());
    EXPECT_TRUE(gate.Check(otherHouse));
    EXPECT_FALSE(arrow.Visible());
    tutorial.OnVehicleStateChange.Invoke(van);
    EXPECT_EQ(heard, 0);

    arrow.ShowOnFieldObject(nullptr, house, false);
    DismissOptionalArrow();
    EXPECT_FALSE(arrow.Visible());
}

TEST_F(TargetGateTest, AVehicleTapMatchesTheArrowsVehicleWhateverItsTargetType) {
    const VehicleVOPtr truck = Own("1002", "farm_truck|0|0");
    arrow.ShowOnVehicle(nullptr, van, true);
    EXPECT_FALSE(gate.Check(truck, Type::Any));
    EXPECT_EQ(log.TakeWarnings("Click on incorrect target (vehicle)"), 1);
    EXPECT_TRUE(arrow.Visible());
    // Type::Any is no obstacle here: the vehicle itself is compared, so the truck is refused and
    // the van accepted under the same type.
    EXPECT_TRUE(gate.Check(van, Type::Any));
    EXPECT_TRUE(arrow.Suspended());
}

} // namespace
} // namespace brumvale
