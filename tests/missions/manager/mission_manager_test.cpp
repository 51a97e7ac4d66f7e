/*
 * Drives a MissionManager through the life of a mission, from registration and launch through
 * progress to completion, skipping or timeout, and through the restoring of stored progress.
 * Missions are registered from small XML texts first and launched afterwards, mostly with
 * Launch(), which also empties the packet log, so that a later Sent() shows what the test itself
 * caused. Harvest calls raise requirement counts at once, while the manager acts on the new counts
 * in Tick() or Skip(). The clock, the packet log and progressEvents carry over from step to step,
 * so the order of the calls within a test matters.
 */
#include "missions/manager/mission_manager.h"

#include "foundation/storage/local_storage.h"
#include "missions/manager/mission_manager_fixture.h"
#include "missions/requirements/date_chain_requirements.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Starts at the game's start, and asks for two wheat harvests. Its finish date keeps it off the buildings.
constexpr std::string_view kHarvest = R"(<mission id="harvest" title="Wheat" date_finish="1900000000">
    <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat" cnt="2"/></mission>)";

TEST_F(MissionManagerTest, RefusesAMissionWithoutIdOrWithTheIdOfAnother) {
    Register(kHarvest);
    // Turns the exception into its text, so that both refusals can be compared as strings; if
    // nothing is thrown, "no error" makes the comparison fail with a readable message.
    const auto message = [&](std::string_view xml) {
        try {
            Register(xml);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(kHarvest), "Mission with same id already exists harvest");
    EXPECT_EQ(message(R"(<mission title="None"><req id="s1" type="start"/></mission>)"),
              "Mission id not specified");
    // The first mission must still be found under its id after the refused duplicate.
    EXPECT_EQ(missions.GetMissionWithId("harvest")->title, "Wheat");
    // An id that was never registered gives an empty title, not an exception.
    EXPECT_EQ(missions.getMissionTitle("elsewhere"), "");
}

TEST_F(MissionManagerTest, StartsCountsAndCompletesAMissionReportingEachStep) {
    const MissionPtr mission = Register(kHarvest);
    // The steps of Launch() are written out here because Launch() forgets the packets, and this
    // test looks at those of each step.
    missions.setMissionListLoaded();
    missions.loadMissionsProgress({});
    missions.onGameInitialized();
    // The start of the game fulfils the "start" requirement and reports it, but the mission itself
    // starts in the pass that follows.
    EXPECT_TRUE(Requirement(mission, "s1").isFulfilled());
    EXPECT_THAT(Sent(), ElementsAre("mission_progress mid=harvest mreq=s1=1"));

    missions.afterGameInitialized();
    EXPECT_EQ(mission->state, Mission::STATE_STARTED);
    EXPECT_EQ(mission->startTime, Now());
    EXPECT_THAT(Sent(), ElementsAre("mission_started mid=harvest optime"));
    EXPECT_THAT(missions.missionStarted(), ElementsAre(mission));
    EXPECT_EQ(missions.NewMissionsCount(), 1);

    // With cnt="2" the first wheat gives f1=1, the carrots neither count nor send a packet, and
    // the second wheat makes 2 of 2.
    const GameFieldObjectPtr wheat = Find("wheat");
    missions.onHarvest(wheat);
    missions.onHarvest(Find("carrots"));
    EXPECT_THAT(Sent(), ElementsAre("mission_progress mid=harvest mreq=f1=1"));
    missions.onHarvest(wheat);
    // Clears the packets of the second harvest, so that the check after the completion sees one
    // packet alone.
    Sent();
    Tick();
    EXPECT_EQ(progressEvents, 1) << "the newly met requirement, and nothing left to meet";
    EXPECT_EQ(mission->state, Mission::STATE_STARTED) << "it waits for the player";
    EXPECT_EQ(missions.ReadyToFinishCount(), 1);

    missions.setMissionCompleted(mission, false, false);
    EXPECT_EQ(mission->state, Mission::STATE_COMPLETED);
    EXPECT_TRUE(missions.isMissionCompleted("harvest"));
    EXPECT_THAT(missions.missionsFinished(), ElementsAre(mission));
    EXPECT_THAT(missions.missionStarted(), IsEmpty());
    EXPECT_EQ(missions.NewMissionsCount(), 0);
    EXPECT_THAT(Sent(), ElementsAre("mission_completed mid=harvest optime"));
    // The requirement stood at 2 of 2 when the mission ended, and one more wheat must not make it
    // 3.
    missions.onHarvest(wheat);
    EXPECT_EQ(Requirement(mission, "f1").cnt, 2U) << "a completed mission counts no more";
}

// The start date lies ahead of the game clock, so the launch leaves the mission new although its
// "start" requirement asks for nothing more. Completing it then logs an error, keeps the state and
// sends no packet.
TEST_F(MissionManagerTest, RefusesToCompleteAMissionThatIsNotStarted) {
    const MissionPtr mission = Register(R"(<mission id="later" date_start="1900000000">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    Launch();
    missions.setMissionCompleted(mission, false, false);
    EXPECT_EQ(log.TakeErrors("Completing mission in wrong state"), 1);
    EXPECT_EQ(mission->state, Mission::STATE_NOT_STARTED);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(MissionManagerTest, AnnouncesAMissionAndStartsItOnItsDate) {
    // Against the server's clock, which runs 39600 s behind the game's.
    const double socialNow = kStartTime - 39'600;
    // The announcement date is 10 s past and the start date 100 s ahead, so the launch can
    // announce the mission but not yet start it.
    const MissionPtr mission =
        Register(fmt::format(R"(<mission id="fair" date_announcement="{}" date_start="{}">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)",
                             socialNow - 10, socialNow + 100));
    Launch();
    EXPECT_EQ(mission->state, Mission::STATE_ANNOUNCED);
    EXPECT_THAT(missions.missionsAnnounced(), ElementsAre(mission));
    Tick(2);
    // Announced missions are looked at on every tick, and the check is still complete.
    EXPECT_TRUE(missions.InitialMissionProgressCheckComplete());

    // 101 s takes the clock one second past the start date; the mission must then move from the
    // announced list to the started ones.
    Skip(101);
    EXPECT_EQ(mission->state, Mission::STATE_STARTED);
    EXPECT_THAT(missions.missionsAnnounced(), IsEmpty());
    EXPECT_THAT(Sent(), Contains("mission_started mid=fair optime"));
}

// The finish date is already behind the game clock. The "start" requirement, which the start of
// the game would otherwise raise to 1, stays at 0 through the launch and three ticks.
TEST_F(MissionManagerTest, LeavesAMissionWhoseFinishDateHasPassedNew) {
    const MissionPtr mission = Register(R"(<mission id="gone" date_finish="1600000000">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    Launch();
    Tick(3);
    EXPECT_EQ(mission->state, Mission::STATE_NOT_STARTED);
    EXPECT_EQ(Requirement(mission, "s1").cnt, 0U) << "its start requirements are not watched";
}

TEST_F(MissionManagerTest, TimesOutAStartedMissionAndTakesItOffEveryList) {
    const MissionPtr mission = Register(R"(<mission id="swap" timeout="3600" tutorial="1" mission_type="2">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    Launch();
    EXPECT_FALSE(missions.tutorialComplete);
    // The stored flag is text, hence the comparison with the string "false" while the tutorial
    // mission runs.
    EXPECT_EQ(LocalStorage::GetString("MoveTutorialShown"), "false");
    EXPECT_EQ(missions.getMissionTimeLeft(*mission), 3600);
    // The time left is the timeout less the time since the start: 3600 - 3000 = 600. The next 600
    // s bring it to exactly 0, which already counts as timed out.
    Skip(3000);
    EXPECT_EQ(missions.getMissionTimeLeft(*mission), 600);
    Skip(600);
    EXPECT_EQ(mission->state, Mission::STATE_TIMEOUT);
    EXPECT_THAT(Sent(), Contains("mission_timeout mid=swap optime"));
    EXPECT_THAT(missions.missionStarted(), IsEmpty());
    EXPECT_THAT(missions.missionsTutorial(), IsEmpty());
    EXPECT_THAT(missions.missionsActionExchange(), IsEmpty());
    // With its last mission gone the tutorial counts as complete, even though that mission timed
    // out and was never completed.
    EXPECT_TRUE(missions.tutorialComplete);
}

// The counterpart of a plain timeout: the one wheat was harvested before the 60 s ran out, so the
// same moment ends the mission as completed. No call to setMissionCompleted is needed.
TEST_F(MissionManagerTest, CompletesAMissionWhoseTimeIsUpWhenItsRequirementsAreMet) {
    const MissionPtr mission = Register(R"(<mission id="rush" timeout="60">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    Launch();
    missions.onHarvest(Find("wheat"));
    Skip(60);
    EXPECT_EQ(mission->state, Mission::STATE_COMPLETED);
    EXPECT_THAT(Sent(), Contains("mission_completed mid=rush optime"));
}

TEST_F(MissionManagerTest, CompletesAHiddenMissionByItselfOnTheTickAfterItsLastRequirement) {
    const MissionPtr mission = Register(R"(<mission id="quiet" hideIcon="1">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    Launch();
    missions.onHarvest(Find("wheat"));
    // The harvest meets the last requirement but does not complete the mission itself; that waits
    // for the check in the next tick.
    EXPECT_EQ(mission->state, Mission::STATE_STARTED);
    Tick();
    EXPECT_EQ(mission->state, Mission::STATE_COMPLETED);
    // A hidden mission must not be left among those waiting for the player to finish them.
    EXPECT_EQ(missions.ReadyToFinishCount(), 0);
}

TEST_F(MissionManagerTest, LeavesTheTutorialListByMembershipThoughTheFlagWasCleared) {
    const MissionPtr mission = Register(R"(<mission id="first_trip" tutorial="1">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    Launch();
    EXPECT_THAT(missions.missionsTutorial(), ElementsAre(mission));
    // As the help of a vehicle step does.
    mission->tutorial = false;
    missions.onHarvest(Find("wheat"));
    // Leaving the list must depend on being in it. If the cleared flag were asked instead, the
    // mission would stay listed and the tutorial would never become complete.
    missions.setMissionCompleted(mission, false, false);
    EXPECT_THAT(missions.missionsTutorial(), IsEmpty());
    EXPECT_TRUE(missions.tutorialComplete);
}

TEST_F(MissionManagerTest, ChecksAtMostTwentyMissionsATickAndEachOnce) {
    MissionList started;
    // 25 is more than one tick handles, and cnt="9" keeps every mission open, so that each check
    // raises one progress event and completes nothing.
    for (int index = 0; index < 25; ++index) {
        started.push_back(Register(fmt::format(R"(<mission id="m{}">
            <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat" cnt="9"/></mission>)",
                                               index)));
    }
    Launch();
    Tick();
    // Leaves the events of the launch and its first tick out of the count.
    progressEvents = 0;
    for (const MissionPtr& mission : started) {
        // Marked twice on purpose: a second mark must not queue the mission again, or the total
        // would pass 25.
        missions.markMissionModified(mission, false);
        missions.markMissionModified(mission, false);
    }
    Tick();
    // 25 queued missions take two ticks, 20 and then the remaining 5; the third tick finds nothing
    // and the count stays at 25.
    EXPECT_EQ(progressEvents, 20);
    Tick();
    EXPECT_EQ(progressEvents, 25);
    Tick();
    EXPECT_EQ(progressEvents, 25);
}

// The launch queues the started mission. The first tick checks it and therefore does not yet
// report completion; the second finds the queue empty and does.
TEST_F(MissionManagerTest, FindsTheInitialCheckCompleteOnTheFirstTickWithNothingQueued) {
    Register(kHarvest);
    Launch();
    EXPECT_FALSE(missions.InitialMissionProgressCheckComplete());
    Tick();
    EXPECT_FALSE(missions.InitialMissionProgressCheckComplete()) << "the started mission was checked";
    Tick();
    EXPECT_TRUE(missions.InitialMissionProgressCheckComplete());
}

TEST_F(MissionManagerTest, SkipsAMissionForItsPriceOrOpensTheBank) {
    // The three prices cover the cases: -1 skips without payment, 0 cannot be skipped at all, and
    // a positive number is paid in item_money.
    const MissionPtr free = Register(R"(<mission id="free" skip_cost="-1">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    const MissionPtr none = Register(R"(<mission id="none" skip_cost="0">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    const MissionPtr paid = Register(R"(<mission id="paid" skip_cost="5">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    Launch();
    EXPECT_TRUE(missions.skipMission(free));
    EXPECT_THAT(Sent(), ElementsAre("mission_skip mid=free optime"));
    EXPECT_FALSE(missions.skipMission(none));
    // 3 is less than the price of 5, so the skip is refused and the mission goes on. With 7 it
    // succeeds and leaves 7 - 5 = 2.
    Hold("item_money", 3);
    EXPECT_FALSE(missions.skipMission(paid));
    EXPECT_EQ(paid->state, Mission::STATE_STARTED);
    Hold("item_money", 7);
    EXPECT_TRUE(missions.skipMission(paid));
    EXPECT_EQ(Held("item_money"), 2);
    EXPECT_EQ(paid->state, Mission::STATE_COMPLETED);
}

TEST_F(MissionManagerTest, StartsExchangeMissionsBeforeTheOthersThatAreDue) {
    // The texts differ in id and type alone, so nothing but the type can change the order of the
    // starts.
    const auto due = [](std::string_view id, int type) {
        return fmt::format(R"(<mission id="{}" mission_type="{}" date_finish="1900000000">
            <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)",
                           id, type);
    };
    const MissionPtr first = Register(due("first", Mission::MISSION_TYPE_DEFAULT));
    const MissionPtr swap = Register(due("swap", Mission::MISSION_TYPE_ACTION_EXCHNAGE));
    const MissionPtr last = Register(due("last", Mission::MISSION_TYPE_DEFAULT));
    Launch();
    // Registered as first, swap, last: the exchange mission moves to the front, and the other two
    // keep their order.
    EXPECT_THAT(missions.missionStarted(), ElementsAre(swap, first, last));
    EXPECT_THAT(missions.missionsActionExchange(), ElementsAre(swap));
}

TEST_F(MissionManagerTest, CountsAtTheLaunchTheGiftsWaitingAndTheMissionsAlreadyCompleted) {
    Register(
        R"(<mission id="done"><req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    const MissionPtr mission = Register(R"(<mission id="after" date_finish="1900000000">
        <req id="s1" type="start"/><req id="f1" type="missionComplete"/>
        <req id="f2" type="collectItemsOneSideById" value="item_flour" cnt="5"/></mission>)");
    // The XML gives this requirement no mission to wait for, so it is set here, before the launch
    // does its counting. The cast to a reference throws if the factory made another class.
    dynamic_cast<MissionRequirementMissionComplete&>(Requirement(mission, "f1")).id = "done";
    // The gifts are added before the launch, when the mission is not yet running, so only a count
    // made at the launch can find these two.
    missions.addGiftNewItem("item_flour", 1);
    missions.addGiftNewItem("item_flour", 1);
    // Both stored counts are 0. The launch must raise f1 to 1 for the mission already completed,
    // and f2 to 2 of 5 for the gifts.
    Launch({{"done", "complete|1699990000|1699999000"}, {"after", "active|1699990000|f1=0|f2=0"}});
    EXPECT_EQ(Requirement(mission, "f1").cnt, 1U);
    EXPECT_EQ(Requirement(mission, "f2").cnt, 2U);
}

TEST_F(MissionManagerTest, LogsALaunchOutOfOrderAndCarriesOn) {
    const MissionPtr mission = Register(kHarvest);
    // The mission list has not been declared loaded. The manager logs an error yet still takes the
    // progress, as the count at the end shows.
    missions.loadMissionsProgress({{"harvest", "active|1699990000|f1=1"}});
    EXPECT_EQ(log.TakeErrors("t load missions progress without mission list"), 1);
    missions.loadMissionsProgress({});
    EXPECT_EQ(log.TakeErrors("Missions already initialized. Cant load progress"), 1);
    // The second load logs this error as well, since the list is still not declared loaded; it is
    // taken here so that the log is clear for the next step.
    log.TakeErrors("t load missions progress without mission list");
    missions.onGameInitialized();
    missions.onGameInitialized();
    EXPECT_EQ(log.TakeErrors("Game already initialized"), 1);
    // Starting the game twice also repeats the start of the stored mission and the registering of
    // its requirements, which log errors of their own.
    log.TakeErrors("Mission already started");
    log.TakeErrors("Requirement already registered");
    // The count of 1 comes from the first load; neither the empty second load nor the repeated
    // start resets or doubles it.
    EXPECT_EQ(Requirement(mission, "f1").cnt, 1U);
}

TEST_F(MissionManagerTest, RestoresStoredStatesAtTheStartOfTheGame) {
    const MissionPtr done = Register(R"(<mission id="done">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    const MissionPtr going = Register(R"(<mission id="going">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat" cnt="3"/></mission>)");
    const MissionPtr random = Register(R"(<mission id="lucky" random="1">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    // A completed entry ends with the finish time, an active one with its requirement counts, here
    // 2 of 3. The same completed entry leaves an ordinary mission completed but makes a random one
    // new.
    Launch({{"done", "complete|1699990000|1699999000"},
            {"going", "active|1699990000|f1=2"},
            {"lucky", "complete|1699990000|1699999000"}});
    EXPECT_EQ(done->state, Mission::STATE_COMPLETED);
    EXPECT_EQ(going->state, Mission::STATE_STARTED);
    EXPECT_EQ(Requirement(going, "f1").cnt, 2U);
    EXPECT_EQ(random->state, Mission::STATE_NOT_STARTED) << "a random mission is new again";
    EXPECT_EQ(random->finishTime, 1699999000) << "and keeps its times for the cool-downs";
}

} // namespace
} // namespace brumvale
