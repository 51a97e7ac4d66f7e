/*
 * Checks a mission as it is read from XML and the answers it then gives about itself. Most tests
 * build a mission from a short text, set its state, start time, payload or requirement counts
 * directly, and compare what its methods return. Tables of cases cover flags, errors, skip prices
 * and visibility, with the case's text printed on failure. The reader either returns a whole
 * mission or throws, apart from unknown child nodes, which only warn.
 */
#include "missions/mission/mission.h"

#include "content/catalogue/library.h"
#include "foundation/time/time_manager.h"
#include "missions/mission/mission_fixture.h"
#include "server/social/social_manager.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::Optional;

using MissionXmlTest = MissionTest;

// Keeps the order of the list, so that ElementsAre also checks that requirements stay in the order
// of the text.
std::vector<std::string> Ids(const MissionRequirementList& requirements) {
    std::vector<std::string> ids;
    for (const MissionRequirementPtr& requirement : requirements) {
        ids.push_back(requirement->reqId);
    }
    return ids;
}

TEST_F(MissionXmlTest, ReadsAWholeMission) {
    const MissionPtr mission =
        Read(R"(<mission id="t4" title="Bread" icon_url="missions/bread.png" npc="baker"
            tutorial="1" timeout="3600.5" skip_cost="12" mission_type="3" action_object="item_flour"
            date_start="1700000100" date_finish="1700009000" date_timeout="1700010000" event_id="fair">
        <req id="s1" type="plain"/>
        <req id="f1" type="plain" cnt="3"/>
        <req id="1" type="plain" value="glimmerkin"/>
        <message at="start" npc="baker">Good {morning#evening}!</message>
        <message at="start" comix_url="comix/bakery_1.png"/>
        <message at="finish">Thank you</message>
        <message/>
        <bonus><row item="item_coin" cnt="50"/><row item="item_flour" cnt="{dynamic}"/></bonus>
        <description>Bake for the fair</description>
        <share_text>I baked!</share_text>
        <generate id="g1" when="onHarvest" item="item_bran" chance="30" quantity="2" filter="wheat,sg:trees"/>
        <generate id="g2" when="onHarvest" item="item_bran" chance="5" filter="*"/>
        <generate id="g3" when="onHarvest" item="item_bran" chance="5"/>
        <hint/>
    </mission>)");
    // An unknown child node is reported and passed over, and the rest of the mission is still
    // read. Taking the warning here also shows that it came exactly once.
    EXPECT_EQ(log.TakeWarnings("unknown mission node hint"), 1);

    EXPECT_EQ(mission->id, "t4");
    EXPECT_EQ(mission->title, "Bread");
    EXPECT_THAT(mission->icon_url, Optional(std::string("missions/bread.png")));
    EXPECT_THAT(mission->npc, Optional(std::string("baker")));
    EXPECT_TRUE(mission->tutorial);
    EXPECT_EQ(mission->timeout, 3600.5);
    EXPECT_EQ(mission->skipCost(), 12);
    EXPECT_EQ(mission->mission_type, Mission::MISSION_TYPE_GLOBAL);
    EXPECT_THAT(mission->action_object, Optional(std::string("item_flour")));
    EXPECT_EQ(mission->action_date_start, 1700000100);
    EXPECT_EQ(mission->action_date_finish, 1700009000);
    EXPECT_EQ(mission->action_date_timeout, 1700010000);
    EXPECT_EQ(mission->action_date_announcement, 0);
    EXPECT_THAT(mission->event_id, Optional(std::string("fair")));
    EXPECT_FALSE(mission->IsRandom());

    EXPECT_THAT(Ids(mission->startRequirements), ElementsAre("s1"));
    // The id decides the list: "s1" goes to the start requirements, while "f1" and the bare "1" go
    // to the finish ones. The map by id holds both kinds, hence 3 entries.
    EXPECT_THAT(Ids(mission->finishRequirements), ElementsAre("f1", "1"));
    EXPECT_EQ(mission->requirementsById.size(), 3U);
    for (const auto& [id, requirement] : mission->requirementsById) {
        // Each requirement must point back at the very mission that holds it, so addresses are
        // compared.
        EXPECT_EQ(requirement->mission.get(), mission.get()) << id;
    }
    EXPECT_TRUE(mission->promo);

    // Messages are grouped by their moment, so two start messages and one finish message make two
    // groups. The bare <message/> leaves no trace; one that has attributes but no "at" is an error
    // instead.
    ASSERT_EQ(mission->messages.size(), 2U);
    const std::vector<MessagePtr>& start = mission->messages.at(Message::AT_START);
    ASSERT_EQ(start.size(), 2U);
    EXPECT_EQ(start[0]->npc, "baker");
    // One of the variants in braces is picked, and the test does not fix which, so both results
    // are accepted.
    EXPECT_THAT(start[0]->message(), testing::AnyOf("Good morning!", "Good evening!"));
    EXPECT_EQ(start[0]->comix_url, std::nullopt);
    EXPECT_EQ(start[1]->npc, "");
    EXPECT_THAT(start[1]->comix_url, Optional(std::string("comix/bakery_1.png")));
    EXPECT_EQ(start[1]->message(), "");
    EXPECT_EQ(mission->messages.at(Message::AT_FINISH).front()->message(), "Thank you");

    // The count "{dynamic}" is no number and is read as 0, but the row itself stays in the bonus.
    EXPECT_THAT(mission->bonus, ElementsAre(PriceVO("item_coin", 50), PriceVO("item_flour", 0)));
    EXPECT_THAT(mission->description(), Optional(std::string("Bake for the fair")));
    EXPECT_EQ(mission->shareText(), "I baked!");

    ASSERT_EQ(mission->generators.size(), 3U);
    const MissionObjectGenerator& generator = *mission->generators[0];
    EXPECT_EQ(generator.mission.get(), mission.get());
    EXPECT_EQ(generator.id, "g1");
    EXPECT_EQ(generator.when, MissionObjectGenerator::ON_HARVEST);
    EXPECT_EQ(generator.itemId, "item_bran");
    EXPECT_EQ(generator.chance, 30);
    EXPECT_EQ(generator.quantity, 2);
    EXPECT_THAT(generator.filter, Optional(ElementsAre("wheat", "sg:trees")));
    // A filter of "*" means the same as no filter at all: both leave the field unset. A missing
    // quantity becomes 1.
    for (const auto& plain : {mission->generators[1], mission->generators[2]}) {
        EXPECT_EQ(plain->quantity, 1);
        EXPECT_EQ(plain->filter, std::nullopt);
    }
}

TEST_F(MissionXmlTest, TakesAFlagOnlyFromAOne) {
    struct Case {
        std::string_view attributes;
        bool hideIcon;
        bool hideComplete;
        MissionRandomType random;
    };
    // Only the text "1" switches a flag on; "true" and "yes" do not. Where an attribute has two
    // spellings, a "1" in either is enough, so hideIcon="0" does not outweigh hide_icon="1". The
    // suffix of the id matters only once random is on: r_b gives SuffixB, r_e has no type of its
    // own and gives Normal, and r_a with random="true" is not random.
    const Case cases[] = {
        {R"(id="m")", false, false, MissionRandomType::NotRandom},
        {R"(id="m" hideIcon="0" hide_complete="1")", false, true, MissionRandomType::NotRandom},
        {R"(id="m" hideIcon="true" hideMissionComplete="yes")", false, false, MissionRandomType::NotRandom},
        {R"(id="m" hideIcon="0" hide_icon="1")", true, false, MissionRandomType::NotRandom},
        {R"(id="r_b" random="1")", false, false, MissionRandomType::SuffixB},
        {R"(id="r_d" random="1")", false, false, MissionRandomType::SuffixD},
        {R"(id="r_e" random="1")", false, false, MissionRandomType::Normal},
        {R"(id="r" random="1")", false, false, MissionRandomType::Normal},
        {R"(id="r_a" random="true")", false, false, MissionRandomType::NotRandom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const MissionPtr mission = Read(fmt::format("<mission {}/>", c.attributes));
        EXPECT_EQ(mission->hideIcon, c.hideIcon);
        EXPECT_EQ(mission->hideMissionComplete, c.hideComplete);
        EXPECT_EQ(mission->RandomType(), c.random);
    }
}

TEST_F(MissionXmlTest, RefusesAMissionThatCannotBeReadWhole) {
    // The texts on the right are only the beginnings of the messages, as StartsWith compares them.
    // In the case without a type, the two spaces in "type  not found" surround the empty type
    // name. TestFactory passes destroyByIds on to the game's factory, which does not know it
    // either.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<req id="f1" type="plain"/><req id="f1" type="plain"/>)",
         "Requirement with same id already exists"},
        {R"(<req/>)", "Mission requirement xmlNode without attributes"},
        {R"(<req type="plain"/>)", "mission requirement without id"},
        {R"(<req id="" type="plain"/>)", "mission requirement without id"},
        {R"(<req id="f1" type="destroyByIds" value="trees"/>)",
         "Mission requirement of type destroyByIds not found"},
        {R"(<req id="f1"/>)", "Mission requirement of type  not found"},
        {R"(<message npc="baker">Hello</message>)", "Mission message without 'at'"},
        {R"(<generate when="onHarvest" item="item_bran" chance="5"/>)", "Generator without id"},
        {R"(<generate id="g" item="item_bran" chance="5"/>)", "Generator without 'when' statement"},
        {R"(<generate id="g" when="onHarvest" chance="5"/>)", "Generator without item"},
        {R"(<generate id="g" when="onHarvest" item="item_bran"/>)", "Generator without chance"},
        {R"(<message at="start" comix_url="../../../secret.png"/>)",
         "Wrong picture path '../../../secret.png'"},
        {R"(<message at="start" comix_url="/etc/passwd"/>)", "Wrong picture path '/etc/passwd'"},
    };
    for (const auto& [children, error] : cases) {
        EXPECT_THAT(ErrorOf(fmt::format(R"(<mission id="m">{}</mission>)", children)),
                    testing::StartsWith(error))
            << children;
    }
    EXPECT_THAT(ErrorOf(R"(<mission id="m" icon_url="missions/../../../home.png"/>)"),
                testing::StartsWith("Wrong picture path"));
    // Only the fact that a malformed number throws is checked here, not the wording of the error.
    EXPECT_NE(ErrorOf(R"(<mission id="m" timeout="1h"/>)"), "no error");
    EXPECT_NE(ErrorOf(R"(<mission id="m" skip_cost="free"/>)"), "no error");
    EXPECT_NE(
        ErrorOf(R"(<mission id="m"><generate id="g" when="onHarvest" item="x" chance="many"/></mission>)"),
        "no error");
    // Two dots at the beginning of a file name are allowed; it is ".." as a folder of its own, or
    // a leading slash, that is refused.
    EXPECT_EQ(ErrorOf(R"(<mission id="m" icon_url="missions/..bread.png"/>)"), "no error");
}

TEST_F(MissionXmlTest, SkipsForAPriceOrFreeOnceStarted) {
    // Each case pairs whether a started mission can be skipped with the price. A cost of -1 means
    // a free skip and 0 means no skip, yet skipCost() returns 0 for both, so a caller has to ask
    // CanSkip() and cannot conclude it from the price.
    const std::pair<std::string_view, std::pair<bool, int>> cases[] = {
        {R"(skip_cost="-1")", {true, 0}},
        {R"(skip_cost="0")", {false, 0}},
        {R"(skip_cost="25")", {true, 25}},
        {"", {false, 0}},
    };
    for (const auto& [attribute, expected] : cases) {
        const MissionPtr mission = Read(fmt::format(R"(<mission id="m" {}/>)", attribute));
        // Before the start no price allows a skip, not even the free one.
        EXPECT_FALSE(mission->CanSkip()) << attribute;
        mission->state = Mission::STATE_STARTED;
        EXPECT_EQ(mission->CanSkip(), expected.first) << attribute;
        EXPECT_EQ(mission->skipCost(), expected.second) << attribute;
    }
}

TEST_F(MissionXmlTest, AddsThePayloadsBonusesThatTheCatalogueKnows) {
    const MissionPtr mission =
        Read(R"(<mission id="m"><bonus><row item="item_planks" cnt="2"/></bonus></mission>)");
    // Of the six entries two count. item_coin=50 gives 50 and item_money, which has no count,
    // gives 1. item_gold is not in this catalogue, the bare "bonus" names no item, and the other
    // two entries have different keys.
    mission->payload =
        "bonus=item_coin=50|bonus=item_money|skipped=f1|bonus=item_gold=3|bonus|other=item_coin=9";
    EXPECT_THAT(mission->TotalBonus(),
                ElementsAre(PriceVO("item_planks", 2), PriceVO("item_coin", 50), PriceVO("item_money", 1)));
    // The total is put together in a list of its own. If the payload's items were added to the
    // mission's bonus, a second call would count them twice.
    EXPECT_THAT(mission->bonus, ElementsAre(PriceVO("item_planks", 2)));
}

TEST_F(MissionXmlTest, ChecksItsRequirements) {
    // With the test factory f2 becomes a PlacedRequirement and f3 a MissionRequirementPlaceObject.
    // Only f1 asks for more than one, so a count of 1 completes f2 or f3, and f1 needs 2.
    const MissionPtr mission = Read(R"(<mission id="m">
        <req id="s1" type="plain"/>
        <req id="f1" type="plain" cnt="2" task="First"/>
        <req id="f2" type="placedObjectById" value="mill_l1" task="Second"/>
        <req id="f3" type="placeObjectById" value="mill_l1" task="Third"/></mission>)");
    const MissionRequirementList& finish = mission->finishRequirements;
    // Only finish requirements are counted here; s1 is not among the 3.
    EXPECT_EQ(mission->getProgressString(), "0 / 3");
    EXPECT_FALSE(mission->checkPlaceRequirements(finish));
    EXPECT_EQ(mission->getCurrentRequirement(), finish[0]);
    EXPECT_FALSE(mission->checkProgress());

    finish[1]->cnt = 1;
    EXPECT_EQ(mission->getProgressString(), "1 / 3");
    // checkProgress() answers whether something was completed since it was last asked, so the same
    // question gives true once and false right after. The text of the last completed requirement
    // is the task of f2, although f1 before it is still open.
    EXPECT_TRUE(mission->checkProgress());
    EXPECT_THAT(mission->LastCompletedRequirementText(), Optional(std::string("Second")));
    EXPECT_FALSE(mission->checkProgress());

    // Only the requirement for placing counts; one for an object already placed is another class.
    finish[2]->cnt = 1;
    EXPECT_TRUE(mission->checkPlaceRequirements(finish));
    // Taking back f2 changes nothing, which shows that it was not the one that counted.
    finish[1]->cnt = 0;
    EXPECT_TRUE(mission->checkPlaceRequirements(finish));
    // Requirements of other classes are passed over.
    EXPECT_TRUE(Mission::checkPlaceRequirements(mission->startRequirements));
    // An empty list is not met, although a list in which nothing is for placing is.
    EXPECT_FALSE(Mission::checkPlaceRequirements({}));

    EXPECT_FALSE(mission->checkFinishRequirements());
    finish[0]->cnt = 2;
    finish[1]->cnt = 1;
    EXPECT_TRUE(mission->checkFinishRequirements());
    // With f1 at 2 and the other two at 1 nothing is left open, so there is no current
    // requirement.
    EXPECT_EQ(mission->getCurrentRequirement(), nullptr);
    EXPECT_FALSE(mission->checkStartRequirements());
    // A skipped requirement is met whatever its count, which is still 0 here.
    mission->startRequirements.front()->skipped = true;
    EXPECT_TRUE(mission->checkStartRequirements());

    const MissionPtr empty = Read(R"(<mission id="e"/>)");
    // Without requirements both checks say no, as there is nothing to meet. CanFinish() differs:
    // once started, a mission without finish requirements can be finished.
    EXPECT_FALSE(empty->checkStartRequirements());
    EXPECT_FALSE(empty->checkFinishRequirements());
    EXPECT_EQ(empty->getProgressString(), "0 / 0");
    EXPECT_FALSE(empty->CanFinish());
    empty->state = Mission::STATE_STARTED;
    EXPECT_TRUE(empty->CanFinish());
}

TEST_F(MissionXmlTest, AddsARequirementToOneMissionOnly) {
    const MissionPtr mission = Read(R"(<mission id="m"/>)");
    const auto requirement = std::make_shared<PlainRequirement>();
    requirement->reqId = "f1";
    mission->addFinishRequirement(requirement);
    const MissionPtr other = Read(R"(<mission id="o"/>)");
    EXPECT_THROW(other->addFinishRequirement(requirement), std::logic_error);
    // The refusal has to come before the requirement is entered, or the other mission would keep
    // an id for a requirement that is not its own.
    EXPECT_TRUE(other->requirementsById.empty());
}

TEST_F(MissionXmlTest, ResolvesTheDescriptionOnceByTheStart) {
    const MissionPtr mission = Read(R"(<mission id="m"><description>Take {a cart#a van#a lorry}</description>
                                       </mission>)");
    // The start time picks the variant: 4 % 3 is 1, which counted from zero is "a van". By the
    // same rule 5 would give "a lorry", but the text resolved first is kept, so the player does
    // not see it change.
    mission->startTime = 4;
    EXPECT_THAT(mission->description(), Optional(std::string("Take a van")));
    mission->startTime = 5;
    EXPECT_THAT(mission->description(), Optional(std::string("Take a van")));
    EXPECT_EQ(Read(R"(<mission id="m"><description/></mission>)")->description(), std::nullopt);
}

TEST_F(MissionXmlTest, TellsWhereItIsShownAndUntilWhen) {
    // Each pair holds Attached() and then IsFieldMission(). A mission with an announcement and a
    // timeout date is attached only while it has no requirement to finish. A timeout, a finish
    // date, a hidden icon or a random order each keep a mission from being a field mission.
    const std::pair<std::string_view, std::pair<bool, bool>> cases[] = {
        {R"(<mission id="m"/>)", {false, true}},
        {R"(<mission id="m" mission_type="2"/>)", {true, true}},
        {R"(<mission id="m" date_announcement="1" date_timeout="2"/>)", {true, false}},
        {R"(<mission id="m" date_announcement="1" date_timeout="2"><req id="f1" type="plain"/></mission>)",
         {false, false}},
        {R"(<mission id="m" timeout="60"/>)", {false, false}},
        {R"(<mission id="m" date_finish="60"/>)", {false, false}},
        {R"(<mission id="m" hide_icon="1"/>)", {false, false}},
        {R"(<mission id="m_a" random="1"/>)", {false, false}},
    };
    for (const auto& [xml, expected] : cases) {
        const MissionPtr mission = Read(xml);
        EXPECT_EQ(mission->Attached(), expected.first) << xml;
        EXPECT_EQ(mission->IsFieldMission(), expected.second) << xml;
    }

    // The time is read once, so that the cases lie on either side of the same moment. A finish
    // date equal to now has already passed, one a second later has not, and a mission without a
    // date does not run out.
    const double now = SocialManager::instance().SocialFixedUnixTime();
    EXPECT_TRUE(Read(R"(<mission id="m"/>)")->checkFinishTime());
    EXPECT_TRUE(Read(fmt::format(R"(<mission id="m" date_finish="{}"/>)", now + 1))->checkFinishTime());
    EXPECT_FALSE(Read(fmt::format(R"(<mission id="m" date_finish="{}"/>)", now))->checkFinishTime());
}

} // namespace
} // namespace brumvale
