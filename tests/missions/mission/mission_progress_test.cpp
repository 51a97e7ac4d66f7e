/*
 * Checks how loadProgress reads a mission's saved progress text and how serializeProgress writes
 * one. The text is split by '|' into a state word, up to two times and then key=value entries,
 * which go to requirements, to the payload or to exchange counts. Each test begins with a newly
 * read mission, but loads within one test build on each other, so the order of the steps matters.
 */
#include "content/catalogue/library.h"
#include "missions/mission/mission.h"
#include "missions/mission/mission_fixture.h"

namespace brumvale {
namespace {

using testing::Optional;

class MissionProgressTest : public MissionTest {
protected:
    // The cnt attribute is the count to reach, while the cnt field is the count reached and begins
    // at 0. The 9 lies above each count loaded for f1 and f2 in these tests.
    static MissionPtr Fresh() {
        return Read(R"(<mission id="m">
            <req id="s1" type="plain"/><req id="f1" type="plain" cnt="9"/><req id="f2" type="plain" cnt="9"/>
        </mission>)");
    }

    MissionPtr mission = Fresh();

    const MissionRequirement& Requirement(std::string_view id) const {
        return *mission->requirementsById.at(id);
    }
};

TEST_F(MissionProgressTest, RestoresTheStateTimesAndCounts) {
    // No requirement here is called junk or f9, so those entries change no count and do not reach
    // the payload either.
    mission->loadProgress(
        "complete|1700000000|1700000500.5|f1=5|f2=3=skip|bonus=item_coin=50|s1=1|junk=4|f9=2");
    EXPECT_EQ(mission->state, Mission::STATE_COMPLETED);
    EXPECT_EQ(mission->startTime, 1700000000);
    EXPECT_EQ(mission->finishTime, 1700000500.5);
    EXPECT_EQ(Requirement("f1").cnt, 5U);
    EXPECT_FALSE(Requirement("f1").skipped);
    EXPECT_EQ(Requirement("f2").cnt, 3U);
    EXPECT_TRUE(Requirement("f2").skipped);
    EXPECT_EQ(Requirement("s1").cnt, 1U);
    EXPECT_THAT(mission->payload, Optional(std::string("bonus=item_coin=50")));

    // A later text replaces the payload, and leaves a skip and times that it does not name as they are.
    mission->loadProgress("active|1700000900|f2=4=done|skipped=f2|f1");
    EXPECT_EQ(mission->state, Mission::STATE_STARTED);
    EXPECT_EQ(mission->startTime, 1700000900);
    EXPECT_EQ(mission->finishTime, 1700000500.5);
    // A bare f1 without '=' carries no count, so the 5 stays.
    EXPECT_EQ(Requirement("f1").cnt, 5U);
    EXPECT_EQ(Requirement("f2").cnt, 4U);
    EXPECT_TRUE(Requirement("f2").skipped);
    EXPECT_THAT(mission->payload, Optional(std::string("skipped=f2")));
    mission->loadProgress("active");
    EXPECT_EQ(mission->startTime, 1700000900);
    // Unlike the times, the payload is dropped when a text brings none.
    EXPECT_EQ(mission->payload, std::nullopt);
}

TEST_F(MissionProgressTest, RestoresNoCountsForAnEndedOrUnknownState) {
    const std::pair<std::string_view, int> cases[] = {
        {"timeout|f1=5|bonus=item_coin", Mission::STATE_TIMEOUT},
        {"announced|f1=5", Mission::STATE_ANNOUNCED},
        {"paused|f1=5", Mission::STATE_NOT_STARTED},
        {"", Mission::STATE_NOT_STARTED},
    };
    for (const auto& [text, state] : cases) {
        const MissionPtr fresh = Read(R"(<mission id="m"><req id="f1" type="plain"/></mission>)");
        fresh->loadProgress(text);
        EXPECT_EQ(fresh->state, state) << text;
        EXPECT_EQ(fresh->finishRequirements.front()->cnt, 0U) << text;
        EXPECT_EQ(fresh->payload, std::nullopt) << text;
    }
    // Timeout and announced are known words, so they give no warning although their counts are
    // dropped.
    EXPECT_EQ(log.TakeWarnings("Unknown state"), 2);
}

TEST_F(MissionProgressTest, PassesOverNumbersThatCannotBeRead) {
    // The unreadable "soon" still takes the place of the start time, so the next number is the
    // finish time. The rejected -3 does not keep the later f2=7 from counting. "soon", "many" and
    // -3 make the three warnings.
    mission->loadProgress("complete|soon|1700000500|f1=many|f2=-3|f2=7");
    EXPECT_EQ(mission->state, Mission::STATE_COMPLETED);
    EXPECT_EQ(mission->startTime, 0);
    EXPECT_EQ(mission->finishTime, 1700000500);
    EXPECT_EQ(Requirement("f1").cnt, 0U);
    EXPECT_EQ(Requirement("f2").cnt, 7U);
    EXPECT_EQ(log.TakeWarnings("in the progress of mission m"), 3);
}

TEST_F(MissionProgressTest, WritesTheEntriesOfItsState) {
    mission->requirementsById.at("s1")->cnt = 1;
    mission->requirementsById.at("f1")->cnt = 2;
    mission->requirementsById.at("f2")->skipped = true;
    mission->payload = "bonus=item_planks";
    EXPECT_EQ(mission->serializeProgress(), "s1=1");
    mission->state = Mission::STATE_STARTED;
    // A skipped requirement is written even at a count of 0, or its skip would be lost.
    EXPECT_EQ(mission->serializeProgress(), "f1=2|f2=0=skip|bonus=item_planks");
    for (const int ended : {Mission::STATE_COMPLETED, Mission::STATE_TIMEOUT, Mission::STATE_ANNOUNCED}) {
        mission->state = ended;
        EXPECT_EQ(mission->serializeProgress(), "") << ended;
    }

    // The written text holds neither state nor times, so they are put in front before it is read
    // back.
    const MissionPtr reread = Fresh();
    reread->loadProgress("active|1700000000|f1=2|f2=0=skip|bonus=item_planks");
    EXPECT_EQ(reread->serializeProgress(), "f1=2|f2=0=skip|bonus=item_planks");
}

TEST_F(MissionProgressTest, CarriesTheExchangesOfAnExchangeMission) {
    for (const std::string_view id : {"item_flour", "item_bran", "item_planks"}) {
        Item(id)->alterPrices = {PriceVO("item_coin", 3)};
    }
    // Only items offered for the mission's currency are counted; the catalogue lists them as it is loaded.
    for (const std::string_view id : {"item_flour", "item_bran"}) {
        auto offer = std::make_shared<LibraryItem>();
        offer->id = std::string(id) + "_offer";
        offer->alterPrices = {PriceVO("item_money", 1)};
        Library::instance().registerItem(offer);
    }
    const MissionPtr exchange = Read(R"(<mission id="x" mission_type="2" action_object="item_money">
        <req id="f1" type="plain"/></mission>)");
    exchange->loadProgress(
        "active|1700000000|f1=1|item_flour_offer=2|item_bran_offer=0|item_gold=5|item_coin=x");
    // Exchange counts live on the catalogue's items and not in the mission, so they carry over
    // into the later steps.
    EXPECT_EQ(Item("item_flour_offer")->exchangedTimes, 2);
    EXPECT_EQ(exchange->serializeProgress(), "f1=1|item_flour_offer=2");
    exchange->loadProgress("active|1700000000|item_flour_offer=1|item_bran_offer=3");
    // Loading adds to the count already there: 2 + 1 gives 3 for flour and 0 + 3 gives 3 for bran.
    EXPECT_EQ(exchange->serializeProgress(), "f1=1|item_flour_offer=3|item_bran_offer=3");

    mission->state = Mission::STATE_STARTED;
    // This mission is not of the exchange type, so the entry is passed over and the count stays 3
    // instead of becoming 7.
    mission->loadProgress("active|1700000000|item_flour_offer=4");
    EXPECT_EQ(Item("item_flour_offer")->exchangedTimes, 3);
}

} // namespace
} // namespace brumvale
