/*
 * Checks the mission reports sent to the server and the counts read back from it. For a global
 * mission a requirement holds the player's own count, a delta not yet reported, and cntGlobal, the
 * count of all players. A harvest raises the first two and is reported, while replies from the
 * server set the third. The remaining tests cover the packets for a start with a stored payload
 * and for a requirement bought off.
 */
#include "foundation/util/json.h"
#include "missions/manager/mission_manager_fixture.h"
#include "server/launch/action_load_progress.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// At 1000 each, neither requirement can be met by the harvests of a test, so the mission ends
// early only through the counts of all players.
constexpr std::string_view kGlobal = R"(<mission id="harvest_fest" mission_type="3" date_finish="1900000000">
    <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat" cnt="1000"/>
    <req id="f2" type="harvestById" value="carrots" cnt="1000"/></mission>)";

TEST_F(MissionManagerTest, ReportsTheOwnProgressOfAGlobalMissionAndWhatItAddsToTheCountOfAll) {
    const MissionPtr mission = Register(kGlobal);
    Launch();
    missions.onHarvest(Find("wheat"));
    // The first packet gives the player's own counts for both requirements, the second just the
    // amount added to the changed one.
    EXPECT_THAT(Sent(), ElementsAre("mission_progress mid=harvest_fest mreq=f1=1|f2=0",
                                    "global_mission_progress mid=harvest_fest reqid=f1 qty=1"));
    // Reporting resets the delta to 0. If it stayed at 1, the next update would add the same
    // harvest to the count of all again.
    EXPECT_EQ(Requirement(mission, "f1").delta, 0U);
    missions.updateOnServer();
    EXPECT_THAT(Sent(), IsEmpty()) << "nothing new to report";
}

TEST_F(MissionManagerTest, ReadsTheCountsOfAllPlayersForTheGlobalMissionsThatCanStillRun) {
    const MissionPtr open = Register(kGlobal);
    Register(R"(<mission id="over" mission_type="3" date_timeout="1600000000">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    Register(R"(<mission id="local" date_finish="1900000000">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat"/></mission>)");
    // "over" is left out because its timeout date has passed, and "local" because it is not a
    // global mission. Each key joins the mission and requirement ids with a colon.
    EXPECT_THAT(missions.getActiveGlobalMissionsWithReqsIds(),
                ElementsAre("harvest_fest:f1", "harvest_fest:f2"));

    // Only the first entry is usable. The others have a third part, an unknown requirement, an
    // unknown mission and a count that is not a number; each must be passed over without stopping
    // the rest.
    missions.parseGlobalMissionsProgress({{"harvest_fest:f1", "250"},
                                          {"harvest_fest:f2:x", "7"},
                                          {"harvest_fest:f9", "7"},
                                          {"elsewhere:f1", "7"},
                                          {"harvest_fest:f2", "many"}});
    EXPECT_EQ(Requirement(open, "f1").cntGlobal, 250U);
    EXPECT_EQ(Requirement(open, "f2").cntGlobal, 0U);
}

TEST_F(MissionManagerTest, TakesTheCountsOfAllPlayersFromTheLaunchReplyAndGoesOnWithoutThem) {
    const MissionPtr mission = Register(kGlobal);
    // The data may be absent, null or a list instead of an object; none of these may throw or
    // change a count.
    for (const char* reply : {R"({})", R"({"data": null})", R"({"data": ["harvest_fest:f1"]})"}) {
        ActionLoadProgress::ParseGlobalMissionsProgress(Json::parse(reply));
        EXPECT_EQ(Requirement(mission, "f1").cntGlobal, 0U) << reply;
    }
    ActionLoadProgress::ParseGlobalMissionsProgress(Json::parse(R"({"data": {"harvest_fest:f1": "250"}})"));
    EXPECT_EQ(Requirement(mission, "f1").cntGlobal, 250U);
}

TEST_F(MissionManagerTest, TimesOutAGlobalMissionThatAllPlayersHaveFinishedBeforeItCouldStart) {
    const MissionPtr mission = Register(kGlobal);
    // The counts must be in place before the launch steps, because the starting pass compares them
    // with the 1000 asked for.
    missions.parseGlobalMissionsProgress({{"harvest_fest:f1", "1000"}, {"harvest_fest:f2", "1000"}});
    missions.setMissionListLoaded();
    missions.loadMissionsProgress({});
    missions.onGameInitialized();
    // Drops the packets of the start of the game, so that the check below sees those of the
    // starting pass alone.
    Sent();
    missions.afterGameInitialized();
    EXPECT_EQ(mission->state, Mission::STATE_TIMEOUT);
    EXPECT_TRUE(mission->flagTimeoutWithoutLaunch);
    EXPECT_THAT(Sent(), ElementsAre("mission_announced mid=harvest_fest optime",
                                    "mission_timeout mid=harvest_fest optime"));
}

TEST_F(MissionManagerTest, SendsTheStoredPayloadWithTheStart) {
    const MissionPtr mission = Register(R"(<mission id="paid" date_finish="1900000000">
        <req id="s0" type="start"/><req id="s1" type="harvestById" value="wheat"/>
        <req id="f1" type="harvestById" value="carrots"/></mission>)");
    // s1 is a harvest still to be done, so the launch cannot start the mission. The part
    // "bonus=item_coin=5" names no requirement; it is kept and sent back as the payload once the
    // wheat is harvested and a tick starts the mission.
    Launch({{"paid", "new|s1=0|bonus=item_coin=5"}});
    ASSERT_EQ(mission->state, Mission::STATE_NOT_STARTED);
    missions.onHarvest(Find("wheat"));
    Sent();
    Tick();
    EXPECT_THAT(Sent(), ElementsAre("mission_started mid=paid optime payload=bonus=item_coin=5"));
}

TEST_F(MissionManagerTest, TellsTheServerOfARequirementBoughtOff) {
    const MissionPtr mission = Register(R"(<mission id="long" date_finish="1900000000">
        <req id="s1" type="start"/><req id="f1" type="harvestById" value="wheat" cnt="9"/></mission>)");
    Launch();
    missions.onRequirementSkip(Requirement(mission, "f1"));
    EXPECT_TRUE(Requirement(mission, "f1").skipped);
    // The count stays 0 and the word "skip" follows it. After the next tick the mission is ready
    // to finish although 0 of 9 were harvested.
    EXPECT_THAT(Sent(), ElementsAre("mission_skip_req mid=long reqid=f1 mreq=f1=0=skip"));
    Tick();
    EXPECT_EQ(missions.ReadyToFinishCount(), 1);
}

} // namespace
} // namespace brumvale
