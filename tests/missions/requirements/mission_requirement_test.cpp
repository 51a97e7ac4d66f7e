/*
 * Reads requirements from mission XML and checks what they hold and answer afterwards: goal and
 * progress, the wording of the task, registration, and whether a field object, an item or a
 * vehicle matches. A test reads a lone requirement or a whole mission, then changes counts or the
 * start time by hand and asks again. Bad input comes out in two ways, as a logged message that
 * TakeErrors counts and removes, or as a failed reading seen through EXPECT_THROW or ErrorOf. The
 * closing test needs no game at all and checks how type names map to kinds.
 */
#include "missions/requirements/mission_requirement.h"

#include "content/catalogue/library.h"
#include "missions/mission/mission_fixture.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::Optional;

using MissionRequirementTest = MissionTest;

TEST_F(MissionRequirementTest, ReadsTheCommonAttributes) {
    struct Case {
        std::string_view xml;
        bool start;
        int needed;
        bool fulfilled;
        bool promo;
        std::uint32_t skipCost;
    };
    // The first row leaves out cnt and skipCost and gets a goal of 1 and a cost of 0. The id s2
    // gives a start requirement, while f1 and even a bare 1 give finish ones. A goal of -1 is kept
    // as it stands, so the requirement is fulfilled before anything is counted. In the last row
    // the value attribute is what turns promo on.
    const Case cases[] = {
        {R"(<req id="s2" type="plain"/>)", true, 1, false, false, 0},
        {R"(<req id="f1" type="plain" cnt="12" skipCost="15"/>)", false, 12, false, false, 15},
        {R"(<req id="1" type="plain" cnt="-1"/>)", false, -1, true, false, 0},
        {R"(<req id="f2" type="plain" value="the glimmerkin offer"/>)", false, 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const auto requirement = ReadRequirement(c.xml);
        EXPECT_EQ(requirement->isStart(), c.start);
        EXPECT_EQ(requirement->cntNeeded(), c.needed);
        EXPECT_EQ(requirement->isFulfilled(), c.fulfilled);
        EXPECT_EQ(requirement->promo, c.promo);
        EXPECT_EQ(requirement->skipCost, c.skipCost);
        EXPECT_EQ(requirement->canSkip(), c.skipCost != 0);
        EXPECT_EQ(requirement->reqType, "plain");
    }
    // Of the four rows just the one with cnt -1 logs, hence one message. Taking it here also
    // clears it, so the count for cnt 0 below starts afresh.
    EXPECT_EQ(log.TakeErrors("Wrong cnt in requirement"), 1);

    EXPECT_TRUE(ReadRequirement(R"(<req id="f1" type="plain" cnt="0"/>)")->isFulfilled());
    EXPECT_EQ(log.TakeErrors("Wrong cnt in requirement"), 1);
    // A goal below one is logged and kept, but text in place of a number, or a negative price,
    // ends the reading with an exception.
    EXPECT_THROW(ReadRequirement(R"(<req id="f1" type="plain" cnt="two"/>)"), std::invalid_argument);
    EXPECT_THROW(ReadRequirement(R"(<req id="f1" type="plain" skipCost="-5"/>)"), std::invalid_argument);
}

TEST_F(MissionRequirementTest, CountsItsOwnOrEveryonesProgress) {
    const MissionPtr mission = Read(R"(<mission id="m"><req id="s1" type="plain" cnt="10"/>
                                         <req id="f1" type="plain" cnt="10"/></mission>)");
    // One mission holds both sides: s1 goes to the start list and f1 to the finish list, which
    // matters below, where the two count differently.
    const MissionRequirementPtr& start = mission->startRequirements.front();
    const MissionRequirementPtr& finish = mission->finishRequirements.front();
    finish->cnt = 3;
    EXPECT_EQ(finish->getProgressString(), "3/10");
    // Counted past the goal, the progress shows the goal reached.
    finish->cnt = 14;
    EXPECT_EQ(finish->getProgressString(), "10/10");
    // The count is already past the goal here, and the skipped flag must not undo that.
    finish->skipped = true;
    EXPECT_TRUE(finish->isFulfilled());

    mission->mission_type = Mission::MISSION_TYPE_GLOBAL;
    const auto global = ReadRequirement(R"(<req id="f1" type="plain" cnt="200"/>)");
    mission->finishRequirements = {global};
    // The requirement was read apart from this mission, so the link is set by hand; whether the
    // mission is global decides which of the two counters is used.
    global->mission = mission.get();
    // The player's own 500 is well past the goal of 200 and must be ignored. The shared count
    // gives 45 * 100 / 200 = 22.5, shown as 22%, so the fraction is dropped, not rounded up.
    global->cnt = 500;
    global->cntGlobal = 45;
    EXPECT_EQ(global->getProgressString(), "22%");
    EXPECT_EQ(global->cntCompleted(), 45U);
    EXPECT_FALSE(global->isFulfilled());
    global->cntGlobal = 200;
    EXPECT_TRUE(global->isFulfilled());
    // 260 of 200 would be 130%, but the display stops at 100%.
    global->cntGlobal = 260;
    EXPECT_EQ(global->getProgressString(), "100%");

    // A start requirement of the same global mission still goes by the player's own count: 4 of 10
    // is 40%, and the shared 9 plays no part. Only the percent form comes from the mission being
    // global.
    start->cnt = 4;
    start->cntGlobal = 9;
    EXPECT_EQ(start->getProgressString(), "40%");
    EXPECT_EQ(start->cntCompleted(), 4U);
}

TEST_F(MissionRequirementTest, ChoosesTheTaskByTheStartAndKeepsTheChoice) {
    const MissionPtr mission = Read(R"(<mission id="m">
        <req id="f1" type="plain" task="Bring {two,three,four} sacks of {flour,bran}"/>
        <req id="f2" type="plain" task="Plant {wheat,carrots}"/>
        <req id="f3" type="plain" task="Sell it all {now"/>
        <req id="f4" type="plain"/></mission>)");
    const MissionRequirementList& requirements = mission->finishRequirements;
    // Asking for the task is what makes the choice, so this call must come before the start time
    // is set. It fixes wheat, and the same question below, at start time 7, has to give wheat
    // again.
    EXPECT_EQ(requirements[1]->task(), "Plant wheat");
    mission->startTime = 7;
    // The results agree with taking the start time modulo the number of choices: 7 % 3 = 1 picks
    // three, counting from zero, and 7 % 2 = 1 picks bran.
    EXPECT_EQ(requirements[0]->task(), "Bring three sacks of bran");
    EXPECT_EQ(requirements[1]->task(), "Plant wheat");
    // A brace left open drops the text from the brace onward and keeps the space before it. A
    // requirement without a task gives an empty string.
    EXPECT_EQ(requirements[2]->task(), "Sell it all ");
    EXPECT_EQ(requirements[3]->task(), "");

    // A text set by hand replaces one that was already chosen and kept.
    requirements[0]->setTask("Fine");
    EXPECT_EQ(requirements[0]->task(), "Fine");
}

TEST_F(MissionRequirementTest, LogsARegistrationTwiceOrNone) {
    const MissionPtr mission = Read(R"(<mission id="m7"><req id="f1" type="plain"/></mission>)");
    MissionRequirement& requirement = *mission->finishRequirements.front();
    requirement.onRegister();
    requirement.onRegister();
    EXPECT_EQ(log.TakeErrors("Requirement already registered m7"), 1);
    // The first call undoes the registration although there were two attempts, so the second finds
    // nothing to undo. Registration is thus a flag and not a count; with a count, this pair would
    // pass in silence.
    requirement.onUnregister();
    requirement.onUnregister();
    EXPECT_EQ(log.TakeErrors("Requirement not registered m7"), 1);
}

TEST_F(MissionRequirementTest, ReadsTheObjectsOfAFieldRequirement) {
    // The ending ById fills id and leaves smartGroup empty, and BySG does the reverse. In
    // tutcoords a semicolon parts the cells and a comma the two numbers of a cell, which may be
    // negative or have a fraction.
    const auto byId = ReadRequirement<PlacedRequirement>(
        R"(<req id="f1" type="placedObjectById" value="mill_l1" tutcoords="4,6;10.5,-2"/>)");
    EXPECT_THAT(byId->id, Optional(std::string("mill_l1")));
    EXPECT_EQ(byId->smartGroup, std::nullopt);
    EXPECT_THAT(byId->tutcoords, ElementsAre(Point(4, 6), Point(10.5, -2)));
    EXPECT_THAT(byId->getItemForIcon(), Optional(std::string("mill_l1")));
    EXPECT_TRUE(byId->isApplicable(*Make("mill_l1")));
    EXPECT_FALSE(byId->isApplicable(*Make("mill_l2")));

    const auto byGroup =
        ReadRequirement<PlacedRequirement>(R"(<req id="f1" type="placedObjectBySG" value="trees"/>)");
    EXPECT_EQ(byGroup->id, std::nullopt);
    EXPECT_THAT(byGroup->smartGroup, Optional(std::string("trees")));
    EXPECT_FALSE(byGroup->hasTutorialCoords());
    EXPECT_FALSE(byGroup->isApplicable(*Make("mill_l1")));

    struct Case {
        std::string_view xml;
        std::string_view error;
    };
    // Field requirements refuse bad input instead of logging it. A missing value is reported as an
    // item with an empty name, and ByIds shows that the ending must match exactly. Every cell
    // needs two numbers: 10 has one, 4,6,1 has three, and x is no number.
    const Case faults[] = {
        {R"(<req id="f1" type="placedObjectById" value="castle"/>)", "Item not found in library 'castle'"},
        {R"(<req id="f1" type="placedObjectById"/>)", "Item not found in library ''"},
        {R"(<req id="f1" type="placedObjectByIds" value="mill_l1"/>)",
         "Unknown requirement ending placedObjectByIds"},
        {R"(<req id="f1" type="placedObjectById" value="mill_l1" tutcoords="4,6;10"/>)",
         "Wrong tutcoords parameter"},
        {R"(<req id="f1" type="placedObjectById" value="mill_l1" tutcoords="4,6,1"/>)",
         "Wrong tutcoords parameter"},
        {R"(<req id="f1" type="placedObjectById" value="mill_l1" tutcoords="4,x"/>)",
         "Wrong tutcoords parameter"},
    };
    for (const Case& fault : faults) {
        SCOPED_TRACE(fault.xml);
        EXPECT_EQ(ErrorOf(fmt::format(R"(<mission id="m">{}</mission>)", fault.xml)), fault.error);
    }
}

TEST_F(MissionRequirementTest, FindsTheLastBuildingStillBeingBuilt) {
    const LibraryItemPtr mill = Item("mill_l1");
    EXPECT_EQ(AbstractMissionRequirementForFieldObject::getBuildingUnderConstructionByLibraryItem(*mill),
              nullptr);
    const GameFieldObjectPtr first = Add("mill_l1", 0, 0);
    const GameFieldObjectPtr second = Add("mill_l1", 10, 0);
    const GameFieldObjectPtr opened = Add("mill_l1", 20, 0);
    // The opened mill is added last on purpose. If the search took the last mill whatever its
    // state, it would return that one; it has to pass it over and return the later of the two that
    // are NEW.
    for (const GameFieldObjectPtr& building : {first, second}) {
        building->buildingData()->setState(BuildingState::NEW);
    }
    opened->buildingData()->setState(BuildingState::OPENED);
    EXPECT_EQ(AbstractMissionRequirementForFieldObject::getBuildingUnderConstructionByLibraryItem(*mill),
              second);
}

TEST_F(MissionRequirementTest, LogsAnItemThatCannotBeFoundAndMatchesNothing) {
    const auto byId =
        ReadRequirement<ItemRequirement>(R"(<req id="f1" type="itemById" value="item_flour"/>)");
    EXPECT_TRUE(byId->IsApplicable(*Item("item_flour")));
    EXPECT_FALSE(byId->IsApplicable(*Item("item_bran")));
    EXPECT_THAT(byId->getItemForIcon(), Optional(std::string("item_flour")));

    // Unlike a field requirement, an item requirement survives an id the library lacks: it logs
    // once, the object is still returned, and it then matches nothing. The same holds for a
    // missing value.
    const auto unknown =
        ReadRequirement<ItemRequirement>(R"(<req id="f1" type="itemById" value="item_gold"/>)");
    EXPECT_EQ(log.TakeErrors("Item not found in library 'item_gold'"), 1);
    EXPECT_FALSE(unknown->IsApplicable(*Item("item_flour")));
    const auto absent = ReadRequirement<ItemRequirement>(R"(<req id="f1" type="itemById"/>)");
    EXPECT_EQ(log.TakeErrors("Item not found in library ''"), 1);
    EXPECT_FALSE(absent->IsApplicable(*Item("item_flour")));

    const auto byGroup = ReadRequirement<ItemRequirement>(R"(<req id="f1" type="itemBySG" value="trees"/>)");
    EXPECT_EQ(byGroup->id, std::nullopt);
    EXPECT_FALSE(byGroup->IsApplicable(*Item("item_flour")));
    // The unknown ending is logged too, and the reading goes on, so the result can be dropped
    // here.
    ReadRequirement<ItemRequirement>(R"(<req id="f1" type="itemByName" value="item_flour"/>)");
    EXPECT_EQ(log.TakeErrors("Unknown requirement ending itemByName"), 1);
}

TEST_F(MissionRequirementTest, RefusesAVehicleThatCannotBeFound) {
    pugi::xml_document vans;
    vans.load_string(R"(<library><item id="van" url="van.png" title="Van"><car engine="1"/></item>
                                 <item id="lorry_2" url="lorry.png" title="Lorry"><car engine="2"/></item></library>)");
    // The requirement looks its vehicle up while it is being read, so both must be in the library
    // before that.
    for (const pugi::xml_node& van : vans.first_child().children()) {
        Library::instance().LoadNode(van, "");
    }
    const auto requirement =
        ReadRequirement<VehicleRequirement>(R"(<req id="f1" type="vehicleById" value="van"/>)");
    EXPECT_TRUE(requirement->isApplicable(VehicleVO(Item("van"))));
    EXPECT_FALSE(requirement->isApplicable(VehicleVO(Item("lorry_2"))));
    // Vehicles have no group form, so the ending BySG, valid for field objects and items, is
    // refused here.
    EXPECT_EQ(ErrorOf(R"(<mission id="m"><req id="f1" type="vehicleBySG" value="trees"/></mission>)"),
              "Unknown requirement ending vehicleBySG");
    // The library holds lorry_2, and lorry alone does not find it: ids are compared whole.
    EXPECT_EQ(ErrorOf(R"(<mission id="m"><req id="f1" type="vehicleById" value="lorry"/></mission>)"),
              "Item not found in library 'lorry'");
}

TEST(MissionRequirementFactoryTest, KnowsTheClassOfEachExactTypeName) {
    using Kind = RequirementKind;
    // Names must match to the letter. A capital D, a trailing space or an empty name gives no
    // kind, and neither does sendVehicle with an ending that other types accept.
    const std::pair<std::string_view, std::optional<Kind>> cases[] = {
        {"destroyBySG", Kind::DestroyObject},
        {"havePlacedObjectById", Kind::HavePlacedObject},
        {"placeObjectById", Kind::PlaceObject},
        {"collectOneSideAndWithdrawItemsById", Kind::CollectItemsOneSide},
        {"itemCountNeById", Kind::ItemCount},
        {"buyVehicleById", Kind::BuyVehicle},
        {"levelLessThan", Kind::Level},
        {"electricity", Kind::Energy},
        {"sharedObjectGtOrEq", Kind::SharedObject},
        {"DestroyBySG", std::nullopt},
        {"sendVehicleBySG", std::nullopt},
        {"level ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [type, kind] : cases) {
        EXPECT_EQ(MissionRequirementFactory::KindOf(type), kind) << type;
    }
    // For an unknown name the factory returns null and does not throw, so a caller has to check
    // the result.
    EXPECT_EQ(MissionRequirementFactory().Create("sendVehicleBySG"), nullptr);
}

} // namespace
} // namespace brumvale
