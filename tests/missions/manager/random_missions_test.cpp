/*
 * Checks two things that depend on chance: random missions, which start again after cool-downs,
 * and generators, which drop items while a mission runs. The ending of a random mission's id
 * decides its type, and TryToStartRandomMissions() starts one eligible mission for each type that
 * is open. Generators take their draws from the shared RandomGenerator, whose index moves on with
 * each draw and is set by the test that needs known numbers. Stored finish times are built
 * relative to the current clock, so they must be made before the clock is moved on.
 */
#include "content/rules/random_generator.h"
#include "missions/manager/mission_manager_fixture.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

std::string RandomMission(std::string_view id) {
    return fmt::format(R"(<mission id="{}" random="1">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)",
                       id);
}

// Uses the same moment for both stored times, so a test need not care which of them a cool-down
// reads.
std::string Finished(double ago) {
    return fmt::format("complete|{0}|{0}", UnixNow() - ago);
}

TEST_F(MissionManagerTest, OpensARandomTypeThreeHoursAfterItsLatestFinishForMissionsFiveDaysPastTheirOwn) {
    const MissionPtr recent = Register(RandomMission("recent"));
    const MissionPtr old = Register(RandomMission("old"));
    // The latest finish of the type is 2 hours ago, less than three, so the launch starts neither
    // mission, not even the one that is 10 days past its own.
    Launch({{"recent", Finished(2 * kHour)}, {"old", Finished(10 * kDay)}});
    EXPECT_EQ(recent->state, Mission::STATE_NOT_STARTED);
    EXPECT_EQ(old->state, Mission::STATE_NOT_STARTED);

    // Now the latest finish is 4 hours ago and the type is open. "recent" is still within its own
    // five days, which leaves "old" as the only choice.
    Skip(2 * kHour);
    Sent();
    missions.TryToStartRandomMissions();
    EXPECT_EQ(recent->state, Mission::STATE_NOT_STARTED);
    EXPECT_EQ(old->state, Mission::STATE_STARTED);
    EXPECT_THAT(Sent(), ElementsAre("mission_started mid=old optime"));
}

TEST_F(MissionManagerTest, StartsOneRandomMissionOfEachOpenType) {
    const MissionPtr normal = Register(RandomMission("normal"));
    const MissionPtr otherNormal = Register(RandomMission("other_normal"));
    const MissionPtr suffixA = Register(RandomMission("rich_a"));
    const MissionPtr suffixC = Register(RandomMission("rare_c"));
    Launch();
    // The two ids without a suffix share a type, so exactly one starts, and chance decides which.
    // The comparisons count as 0 or 1, and their sum must be 1.
    EXPECT_EQ((normal->state == Mission::STATE_STARTED) + (otherNormal->state == Mission::STATE_STARTED), 1);
    EXPECT_EQ(suffixA->state, Mission::STATE_STARTED);
    EXPECT_EQ(suffixC->state, Mission::STATE_STARTED);
    // One without a suffix, one for "_a" and one for "_c" make 3.
    EXPECT_EQ(missions.missionStarted().size(), 3U);
}

TEST_F(MissionManagerTest, RestartsACompletedRandomMissionOnlyAfterItsCoolDownAndFromNothing) {
    const MissionPtr mission = Register(RandomMission("lucky"));
    Launch();
    ASSERT_EQ(mission->state, Mission::STATE_STARTED);
    missions.onHarvest(Find("wheat"));
    Tick();
    missions.setMissionCompleted(mission, false, false);
    EXPECT_EQ(mission->finishTime, Now());
    Sent();

    missions.TryToStartRandomMissions();
    EXPECT_EQ(mission->state, Mission::STATE_COMPLETED) << "its own cool-down counts from its finish";
    // Five days from the finish are just enough, and the start is then reported as a repeat, not
    // as a first start.
    Skip(5 * kDay);
    Sent();
    missions.TryToStartRandomMissions();
    EXPECT_EQ(mission->state, Mission::STATE_STARTED);
    EXPECT_THAT(Sent(), ElementsAre("mission_repeat mid=lucky optime"));
    const MissionRequirement& requirement = Requirement(mission, "f1");
    // The count and the displayed status of the first run must be cleared, or the new run would
    // begin with its requirement already met.
    EXPECT_EQ(requirement.cnt, 0U);
    EXPECT_FALSE(requirement.displayedStatus);
    missions.markMissionModified(mission, false);
    Tick();
    EXPECT_EQ(progressEvents, 2) << "the first run's newly met requirement, and one still open in the second";
    EXPECT_EQ(missions.ReadyToFinishCount(), 0);
}

TEST_F(MissionManagerTest, StartsASuffixBMissionAgainADayAfterItsLastStart) {
    const MissionPtr mission = Register(RandomMission("daily_b"));
    Launch();
    ASSERT_EQ(mission->state, Mission::STATE_STARTED);
    missions.onHarvest(Find("wheat"));
    missions.setMissionCompleted(mission, false, false);
    // No time passes between start and finish here. 23 hours later the mission is still closed,
    // and one more hour completes the day; an id without a suffix would have to wait five days.
    Skip(23 * kHour);
    missions.TryToStartRandomMissions();
    EXPECT_EQ(mission->state, Mission::STATE_COMPLETED);
    Skip(kHour);
    Sent();
    missions.TryToStartRandomMissions();
    EXPECT_EQ(mission->state, Mission::STATE_STARTED);
    EXPECT_THAT(Sent(), ElementsAre("mission_repeat mid=daily_b optime"));
}

TEST_F(MissionManagerTest, PointsAtTheBuildingOfAGeneratorWhoseProductionIsComplete) {
    Launch();
    const GameFieldObjectPtr ready = Add("wheat_mill_l1|40|40|3|0");
    Add("wheat_mill_l1|44|40|3|0");
    ready->buildingData()->setState(BuildingState::PRODUCTION_COMPLETE);
    // The pick may be random, so one is not enough. If the state were ignored and both mills were
    // equally likely, ten picks would all give the ready one just once in 1024 runs.
    for (int pick = 0; pick < 10; ++pick) {
        EXPECT_EQ(missions.getRandomBuildingByGeneratorFilter("wheat_mill_l1,item_flour"), ready);
    }
    EXPECT_EQ(missions.getRandomBuildingByGeneratorFilter("bakery_l1"), nullptr);
}

// g3 and g4 share a filter but differ in their event. The last generator carries the id of
// requirement f1, which ties it to that requirement: it stops once f1 is met.
constexpr std::string_view kGenerators = R"(<mission id="gen" date_finish="1900000000">
    <req id="s1" type="start"/><req id="f1" type="harvestById" value="carrots"/>
    <generate id="g1" when="onHarvest" item="item_flour" chance="34" quantity="2" filter="wheat"/>
    <generate id="g2" when="onHarvest" item="item_flour" chance="25" filter="wheat,carrots"/>
    <generate id="g3" when="onHarvest" item="item_planks" chance="100" filter="sg:trees"/>
    <generate id="g4" when="onBuildingCollect" item="item_planks" chance="100" filter="sg:trees"/>
    <generate id="f1" when="onHarvest" item="item_planks" chance="100" filter="carrots"/>
    </mission>)";

TEST_F(MissionManagerTest, DropsAGeneratorsItemWhenTheSharedDrawIsBelowItsChance) {
    const MissionPtr mission = Register(kGenerators);
    Launch();
    // The index is shared state, so it is set to get known draws whatever was drawn before.
    RandomGenerator::instance().setCurrentIndex(0);
    // The table begins 33, 25.
    const PriceList drops = missions.processGeneratorsByType("onHarvest", "wheat");
    // g1 draws 33, which is below 34, and drops its 2 flour. g2 draws 25, which is not below 25,
    // and drops nothing, but its draw is used up and reported, leaving the index at 2.
    ASSERT_EQ(drops.size(), 1U);
    EXPECT_EQ(drops[0].item, "item_flour");
    EXPECT_EQ(drops[0].cnt, 2);
    EXPECT_THAT(Sent(), ElementsAre("mission_generate_object mid=gen genid=g1 rand_idx=0 rand=33",
                                    "update_random_index mid=gen genid=g2 rand_idx=2"));
    EXPECT_EQ(RandomGenerator::instance().currentIndex(), 2);
}

TEST_F(MissionManagerTest, MatchesAGeneratorsSmartGroupOnlyForBuildings) {
    Register(kGenerators);
    Launch();
    // The oak belongs to the group that g3 asks for, yet on a harvest the group is not looked at,
    // so there is neither a drop nor a packet.
    EXPECT_THAT(missions.processGeneratorsByType("onHarvest", "tree_oak"), IsEmpty());
    EXPECT_THAT(Sent(), IsEmpty());
    ASSERT_EQ(missions.processGeneratorsByType("onBuildingCollect", "tree_oak").size(), 1U);
    EXPECT_EQ(Sent().size(), 1U);
    // One matching entry in the list is enough, here the group. A bare "sg" without a group name
    // matches nothing.
    EXPECT_TRUE(MissionManager::isObjectFilterCheck(*Item("tree_oak"), "wheat,sg:trees"));
    EXPECT_FALSE(MissionManager::isObjectFilterCheck(*Item("wheat"), "sg:trees,sg"));
}

TEST_F(MissionManagerTest, StopsAGeneratorWhenItsRequirementIsMetAndAllWhenItsMissionEnds) {
    const MissionPtr mission = Register(kGenerators);
    Launch();
    // g3, g4 and f1 can give planks, whatever event they wait for.
    EXPECT_EQ(missions.getGeneratorsWhichCanGenerateItem("item_planks").size(), 3U);
    missions.processGeneratorsByType("onHarvest", "carrots");
    // A generator sends one packet whether it drops or not, so the number of packets shows how
    // many took part, independent of the draws.
    EXPECT_EQ(Sent().size(), 2U) << "g2 and f1";
    missions.onHarvest(Find("carrots"));
    Sent();
    missions.processGeneratorsByType("onHarvest", "carrots");
    EXPECT_EQ(Sent().size(), 1U) << "g2 alone";
    missions.setMissionCompleted(mission, false, false);
    Sent();
    // After the completion even g1 and g2, which are tied to no requirement, stay silent.
    EXPECT_THAT(missions.processGeneratorsByType("onHarvest", "wheat"), IsEmpty());
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(missions.getGeneratorsWhichCanGenerateItem("item_planks"), IsEmpty());
}

} // namespace
} // namespace brumvale
