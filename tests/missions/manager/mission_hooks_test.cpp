/*
 * Tests the hooks by which the game tells the mission manager what the player did. A table of
 * cases runs one hook each against a mission with a single finish requirement, and compares the
 * growth of its count, its delta and the command sent to the server. The tests after it deal with
 * what a single hook cannot show: missions that start and end while a hook is still counting, the
 * help with buying several plants in a row, and requirements that wait for a moment in time.
 */
#include "content/catalogue/car_data.h"
#include "missions/manager/mission_manager_fixture.h"
#include "missions/requirements/cargo_revenue_requirements.h"
#include "missions/requirements/date_chain_requirements.h"
#include "missions/requirements/placement_requirements.h"
#include "transport/vehicles/vehicle_vo.h"

#include <functional>

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row of the table. The hook is a function and not a ready value because the table is built
// before a test has its farm: the objects and catalogue items it names can be looked up only while
// the test runs.
struct HookCase {
    const char* name;
    /// The attributes of the one finish requirement.
    const char* requirement;
    /// The player's operation, told to the manager.
    std::function<void(MissionManager&)> hook;
    // The growth expected from one call of the hook, not the total. Zero also means that no
    // command may be sent.
    std::uint32_t cnt;
    /// What grows towards the global count too.
    std::uint32_t delta;
};

LibraryItemPtr CatalogueItem(std::string_view id) {
    return Library::instance().getItemById(id);
}

/// The first of them on the field.
GameFieldObjectPtr Object(std::string_view id) {
    for (const GameFieldObjectPtr& object : GameController::Current().field().children()) {
        if (object->libraryItem()->id == id) {
            return object;
        }
    }
    throw std::runtime_error(fmt::format("the farm has no {}", id));
}

VehicleVOPtr Van() {
    return std::make_shared<VehicleVO>(CatalogueItem("van_01"));
}

// Adds the table's row to the manager's fixture, which the tests further down use without a
// parameter.
class MissionHooksTest : public MissionManagerTest, public testing::WithParamInterface<HookCase> {};

TEST_P(MissionHooksTest, CountsTheRequirementsOfItsOwnClass) {
    const HookCase& hook = GetParam();
    const MissionPtr mission = Register(fmt::format(
        R"(<mission id="count" date_finish="1900000000"><req id="s1" type="start"/><req id="f1" {}/></mission>)",
        hook.requirement));
    MissionRequirement& requirement = Requirement(mission, "f1");
    // The requirement is counted only once its mission has started, so the launch must come before
    // the hook, and the state is asserted to keep a mission that never started from looking like a
    // hook that counts nothing.
    Launch();
    ASSERT_EQ(mission->state, Mission::STATE_STARTED);

    // A requirement may take its count from the farm as its mission starts.
    const std::uint32_t before = requirement.cnt;
    hook.hook(missions);
    // The comparison is by difference, as the count need not begin at zero. The command carries
    // the total instead: a requirement that began at 2 and grew by 1 is sent as f1=3.
    EXPECT_EQ(requirement.cnt - before, hook.cnt);
    EXPECT_EQ(requirement.delta, hook.delta);
    const std::vector<std::string> sent = Sent();
    if (hook.cnt > 0) {
        EXPECT_THAT(sent, ElementsAre(fmt::format("mission_progress mid=count mreq=f1={}", requirement.cnt)));
    } else {
        EXPECT_THAT(sent, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, MissionHooksTest,
    testing::Values(
        HookCase{"harvest", R"(type="harvestById" value="wheat" cnt="5")",
                 [](MissionManager& m) { m.onHarvest(Object("wheat")); }, 1, 1},
        HookCase{"harvestOfAnother", R"(type="harvestById" value="wheat" cnt="5")",
                 [](MissionManager& m) { m.onHarvest(Object("carrots")); }, 0, 0},
        HookCase{"gain", R"(type="collectItemsOneSideById" value="item_coin" cnt="500")",
                 [](MissionManager& m) { m.onItemsChangedDelta("item_coin", 150); }, 150, 0},
        HookCase{"lossIsNoGain", R"(type="collectItemsOneSideById" value="item_coin" cnt="500")",
                 [](MissionManager& m) { m.onItemsChangedDelta("item_coin", -150); }, 0, 0},
        HookCase{"spending", R"(type="spendCoins" cnt="500")",
                 [](MissionManager& m) { m.onItemsChangedDelta("item_coin", -150); }, 150, 0},
        HookCase{"gainIsNoSpending", R"(type="spendCoins" cnt="500")",
                 [](MissionManager& m) { m.onItemsChangedDelta("item_coin", 150); }, 0, 0},
        HookCase{"production", R"(type="produceById" value="item_flour" cnt="9")",
                 [](MissionManager& m) { m.onProductionComplete("item_flour", 3); }, 3, 3},
        HookCase{"neighbourCountsOncePerAction",
                 R"(type="neighborCollectItemById" value="item_flour" cnt="9")",
                 [](MissionManager& m) { m.onNeighborCollectItem("item_flour", 3); }, 1, 0},
        HookCase{"use", R"(type="useObjectById" value="item_flour" cnt="9")",
                 [](MissionManager& m) { m.onUseInventoryObject(CatalogueItem("item_flour")); }, 1, 0},
        HookCase{"sale", R"(type="sellCollectionById" value="item_flour" cnt="9")",
                 [](MissionManager& m) { m.onSellCollection(CatalogueItem("item_flour")); }, 1, 0},
        HookCase{"placing", R"(type="placeObjectById" value="house_1" cnt="9")",
                 [](MissionManager& m) { m.onPlaceObjectAction(Object("house_1")); }, 1, 1},
        HookCase{"bonus", R"(type="collectBonusById" value="wheat_mill_l1" cnt="9")",
                 [](MissionManager& m) { m.onCollectBonus(Object("wheat_mill_l1")); }, 1, 1},
        HookCase{"building", R"(type="finishBuildingById" value="garage_l1" cnt="9")",
                 [](MissionManager& m) { m.onBuildingComplete(Object("garage_l1")); }, 1, 1},
        HookCase{"destruction", R"(type="destroyById" value="stone_01" cnt="9")",
                 [](MissionManager& m) { m.onObjectDestroyed(Object("stone_01")); }, 1, 0},
        HookCase{"purchase", R"(type="buyVehicleById" value="van_01" cnt="9")",
                 [](MissionManager& m) { m.onBuyVehicle(Van()); }, 1, 0},
        HookCase{"send", R"(type="sendVehicleById" value="van_01" cnt="9")",
                 [](MissionManager& m) { m.onVehicleSend(Van()); }, 1, 1},
        HookCase{"speedUp", R"(type="speedUpTripById" value="item_flour" cnt="9")",
                 [](MissionManager& m) { m.onSpeedUpTrip("item_flour"); }, 1, 0},
        HookCase{"speedUpWithoutCargo", R"(type="speedUpTripById" value="item_flour" cnt="9")",
                 [](MissionManager& m) { m.onSpeedUpTrip(std::nullopt); }, 0, 0},
        HookCase{"revenue", R"(type="collectRevenueById" value="item_flour" cnt="90")",
                 [](MissionManager& m) {
                     CargoVO cargo;
                     cargo.id = "item_flour";
                     cargo.cnt = 12;
                     // The cargo's quantity is what counts, 12 here, and not the single delivery.
                     m.onCollectRevenue(Van(), cargo);
                 },
                 12, 12},
        HookCase{"guestRevenue", R"(type="collectRevenueGuestById" value="item_flour" cnt="90")",
                 [](MissionManager& m) { m.onCollectRevenueGuest(Van(), PriceVO("item_flour", 4)); }, 4, 0},
        HookCase{"chain", R"(type="missionComplete" value="earlier")",
                 [](MissionManager& m) {
                     // This mission is never registered with the manager. The requirement is met
                     // by its id alone.
                     auto earlier = std::make_shared<Mission>();
                     earlier->id = "earlier";
                     m.onMissionFinished(earlier);
                 },
                 1, 0}),
    [](const testing::TestParamInfo<HookCase>& info) { return std::string(info.param.name); });

/// A placement requirement that sets something off whenever it is asked whether an object counts.
struct TriggeringPlacement : MissionRequirementPlaceObject {
    std::function<void()> onAsked;

    bool isApplicable(const GameFieldObject& object) const override {
        // The action is set after the launch, and calling an empty std::function would throw, so
        // questions asked before that go straight to the real answer.
        if (onAsked) {
            onAsked();
        }
        // The action has run by now, so the missions have already changed while the hook that
        // asked is still waiting for this answer.
        return MissionRequirementPlaceObject::isApplicable(object);
    }
};

constexpr std::string_view kPlaceHouses = R"(<mission id="{}" date_finish="1900000000">
    <req id="s1" type="start"/><req id="f1" type="placeObjectById" value="house_1" cnt="9"/>
    <req id="f2" type="placeObjectById" value="house_1" cnt="9"/><req id="f3" type="placeObjectById" value="house_1" cnt="9"/>
    </mission>)";

TEST_F(MissionManagerTest, AHookCountsOnlyWhatIsStillWatchedWhileItsOwnCountsStartAndEndMissions) {
    const auto trigger = std::make_shared<TriggeringPlacement>();
    // The requirement is built by hand and not read from XML, so its own id and the object it
    // waits for must be filled in before it is added.
    trigger->reqId = "f1";
    trigger->id = "house_1";
    const MissionPtr first = Register(R"(<mission id="first" date_finish="1900000000">
        <req id="s1" type="start"/></mission>)");
    first->addFinishRequirement(trigger);
    // Started by the first one's count: its requirements are of the same class.
    const MissionPtr next = Register(fmt::format(kPlaceHouses, "next"));
    // Without a start requirement the launch leaves this mission alone, as the assertion below
    // confirms, and it can be started from within the hook.
    next->startRequirements.clear();
    // Registered after the first one, and completed by its count.
    const MissionPtr ended = Register(fmt::format(kPlaceHouses, "ended"));
    Launch();
    ASSERT_EQ(next->state, Mission::STATE_NOT_STARTED);
    ASSERT_EQ(ended->state, Mission::STATE_STARTED);

    bool fired = false;
    trigger->onAsked = [&] {
        // The requirement is asked again by the second placement at the end of the test. The
        // exchange returns the old value, so the missions are started and completed on the first
        // question and never again.
        if (std::exchange(fired, true)) {
            return;
        }
        missions.setMissionStarted(next, false, false);
        missions.setMissionCompleted(ended, false, false);
    };
    missions.onPlaceObjectAction(Find("house_1"));

    EXPECT_EQ(trigger->cnt, 1U);
    EXPECT_EQ(next->state, Mission::STATE_STARTED);
    EXPECT_EQ(Requirement(next, "f1").cnt, 0U) << "registered during the hook, counted from the next one";
    EXPECT_EQ(ended->state, Mission::STATE_COMPLETED);
    EXPECT_EQ(Requirement(ended, "f1").cnt, 0U) << "no longer watched when its turn came";
    // A second placement after the first hook has returned. The requirements of the mission
    // started in between are watched by now, down to the third of them.
    missions.onPlaceObjectAction(Find("house_1"));
    EXPECT_EQ(Requirement(next, "f3").cnt, 1U);
}

TEST_F(MissionManagerTest, KeepsAPlantInHandWhileTheFieldHasTooFewForAHarvestRequirement) {
    const MissionPtr mission = Register(R"(<mission id="beds" date_finish="1900000000">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat" cnt="9"/></mission>)");
    Launch();
    const auto beds = static_cast<std::uint32_t>(FindAll("wheat").size());
    // Leaves one harvest more to do than the field has plants. With 4 beds the count is 4, so 5
    // are still wanted and another plant stays in hand. At a count of 5 the 4 beds are enough, and
    // the answer is no. The farm must have fewer than 9 beds, or the unsigned subtraction would
    // wrap.
    Requirement(mission, "f1").cnt = 9 - beds - 1;
    EXPECT_TRUE(missions.serialPurchaseHelper(Item("wheat")));
    Requirement(mission, "f1").cnt = 9 - beds;
    EXPECT_FALSE(missions.serialPurchaseHelper(Item("wheat")));
    // Counts are unsigned, so a plain 9 - 12 would come out as 4294967293 and ask for plants
    // without end. A count past the need has to be treated as nothing left to do.
    Requirement(mission, "f1").cnt = 12;
    EXPECT_FALSE(missions.serialPurchaseHelper(Item("wheat")))
        << "counted past its need, it asks for no more";
    EXPECT_FALSE(missions.serialPurchaseHelper(Item("carrots")));
}

/// Waits for a fixed moment.
struct Deadline : MissionRequirementOnDate {
    // Sets the moment directly, where a mission's own requirement would get it from its
    // description.
    explicit Deadline(std::uint32_t moment) { _time = moment; }
};

TEST_F(MissionManagerTest, CountsADateRequirementOnceItsMomentHasComeByTheServersClock) {
    const MissionPtr mission = Register(R"(<mission id="dated" date_finish="1900000000">
        <req id="s1" type="start"/></mission>)");
    // The moment lies 10 after the base it is added to. The skips below add up to 5, then 11, then
    // 21, so the count must turn between the first and the second and then stay at 1.
    const auto deadline = std::make_shared<Deadline>(kStartTime - 39'600 + 10);
    deadline->reqId = "f1";
    mission->addFinishRequirement(deadline);
    Launch();
    EXPECT_EQ(deadline->cnt, 0U);
    Skip(5);
    EXPECT_EQ(deadline->cnt, 0U);
    Skip(6);
    EXPECT_EQ(deadline->cnt, 1U);
    Skip(10);
    EXPECT_EQ(deadline->cnt, 1U) << "once met, it is counted no more";
}

} // namespace
} // namespace brumvale
