/*
 * Checks the mission requirements tied to buildings, crops and stones: whether they count as done,
 * and where their help sends the player. Each case reads a requirement from attribute text,
 * changes the farm or the game mode, then looks at the counter, the tutorial arrow or the opened
 * window. The arrow is shared through VantrelGUI, so a case that expects a new target, or none,
 * kills the old arrow first. Windows are looked at after Settle.
 */
#include "field/extensions/grow_data.h"
#include "missions/requirements/building_requirements.h"
#include "missions/requirements/requirement_fixture.h"
#include "shop/window/shop_window.h"
#include "ui/facade/user_interface.h"

namespace brumvale {
namespace {

using BuildingRequirementTest = RequirementTest;

TEST_F(BuildingRequirementTest, FinishedBuildingsOfTheChainCountAndALimitReachedCountsAsDone) {
    const auto mills = Read<MissionRequirementHaveFinishedBuilding>(
        R"(type="haveFinishedBuildingById" value="wheat_mill_l1" cnt="2")");
    // The start takes stock of the farm, where one finished wheat_mill_l1 stands, so cnt is 1
    // before anything is added.
    mills->onMissionStarted();
    EXPECT_EQ(mills->cnt, 1u);
    Add("wheat_mill_l2|20|2|3|0");
    // Set to NEW before update, so that this mill would raise cnt to 3 if unfinished buildings
    // were counted.
    Add("wheat_mill_l1|20|8|1|0")->buildingData()->setState(BuildingState::NEW);
    EXPECT_TRUE(mills->update());
    EXPECT_EQ(mills->cnt, 2u) << "the upgraded mill counts, the one being built does not";

    // The farm has its one garage.
    const auto garage =
        Read<MissionRequirementFinishBuilding>(R"(type="finishBuildingById" value="garage_l1" cnt="1")");
    // The start alone fulfils this one, as no second garage can be put up and waiting for one
    // would never end.
    garage->onMissionStarted();
    EXPECT_TRUE(garage->isFulfilled());
    const auto mill =
        Read<MissionRequirementFinishBuilding>(R"(type="finishBuildingById" value="wheat_mill_l1")");
    // A mill already stands, yet the requirement stays open: finishing asks for a new building,
    // unlike the "have" kind above, which counts what is there.
    mill->onMissionStarted();
    EXPECT_FALSE(mill->isFulfilled());
}

TEST_F(BuildingRequirementTest, FinishHelpLeadsToTheBuildingToUpgradeAndItsUpgradeButton) {
    const auto upgrade =
        Read<MissionRequirementFinishBuilding>(R"(type="finishBuildingById" value="wheat_mill_l2")");
    // The id passed is that of the wanted level, and the result is the building one step below it:
    // asking for wheat_mill_l2 finds wheat_mill_l1.
    EXPECT_EQ(MissionRequirementFinishBuilding::getCanUpgradeBuildingById("wheat_mill_l2", false),
              Find("wheat_mill_l1"));
    upgrade->showHelp();
    EXPECT_EQ(ArrowObject(), Find("wheat_mill_l1"));

    // With the mill's own window open, help goes on to the next step: the arrow leaves the object
    // and moves to the button inside the window.
    UserInterface::Instance().ShowProductionWindow(Find("wheat_mill_l1"));
    Settle();
    upgrade->showHelp();
    EXPECT_FALSE(ArrowObject());
    EXPECT_THAT(ArrowButton(), testing::HasSubstr("Upgrade"));

    // Nothing stands to upgrade into a cowshed: the shop offers one, unless an object is being placed.
    windows.CloseAllWindows();
    Settle();
    const auto cowshed =
        Read<MissionRequirementFinishBuilding>(R"(type="finishBuildingById" value="cowshed")");
    game().StartPlacing(Item("house_2"), VantrelGlobals::BUILD_MODE_SHOP);
    cowshed->showHelp();
    Settle();
    EXPECT_FALSE(TopWindow<ShopWindow>()) << "the house in hand is left to be placed";
    // The same requirement is asked again after the placing is cancelled, which shows that only
    // the build mode held the shop back.
    game().CancelBuildMode();
    cowshed->showHelp();
    Settle();
    EXPECT_TRUE(TopWindow<ShopWindow>());
}

TEST_F(BuildingRequirementTest, TheOutputOfALaterLevelCountsForAnEarlierOne) {
    const GameFieldObjectPtr upgraded = Add("wheat_mill_l3|20|2|3|0");
    // The chain is followed over more than one step: level 3 output serves a level 1 requirement.
    EXPECT_TRUE(Read<MissionRequirementCollectBonus>(R"(type="collectBonusById" value="wheat_mill_l1")")
                    ->isApplicable(*upgraded));
    // It does not work the other way, so a lower level cannot meet a requirement for a higher one.
    EXPECT_FALSE(Read<MissionRequirementCollectBonus>(R"(type="collectBonusById" value="wheat_mill_l3")")
                     ->isApplicable(*Find("wheat_mill_l1")));
    EXPECT_TRUE(Read<MissionRequirementCollectBonus>(R"(type="collectBonusBySG" value="residential")")
                    ->isApplicable(*Find("house_1")));
}

TEST_F(BuildingRequirementTest, CountsTheMissingFinishItemsOfItsKinds) {
    // The ids in value are separated by "|", which gives the two entries checked below.
    const auto some = Read<MissionRequirementNeedFinishBuildingItem>(
        R"(id="s1" type="needFinishBuildingItemByIds" value="item_planks|item_bricks" cnt="5")");
    ASSERT_TRUE(some->ids());
    EXPECT_EQ(some->ids()->size(), 2u);
    const FinishBuildingHelper::ItemCounts missing{
        {"item_cement", 7}, {"item_bricks", 2}, {"item_planks", 4}};
    // Only the listed kinds are added up: 4 planks and 2 bricks make 6, which reaches the 5 asked
    // for, while the 7 cement are left out.
    EXPECT_TRUE(some->Update(missing));
    EXPECT_EQ(some->cnt, 6u);
    ASSERT_TRUE(some->mission->payload);
    // The payload names one of the listed items that are missing; either will do, so the test does
    // not depend on the order of the ids.
    EXPECT_THAT(*some->mission->payload, testing::AnyOf("bonus=item_bricks", "bonus=item_planks"));
    // True is returned only on the call that reaches the mark, so the same counts give false the
    // second time.
    EXPECT_FALSE(some->Update(missing)) << "it had become enough before";

    const auto any = Read<MissionRequirementNeedFinishBuildingItem>(
        R"(id="s1" type="needFinishBuildingItemByIds" cnt="20")");
    // Without a value there is no id list and every missing item counts: 7 + 2 + 4 = 13. That is
    // below 20, so Update returns false although cnt has changed.
    EXPECT_FALSE(any->ids());
    EXPECT_FALSE(any->Update(missing));
    EXPECT_EQ(any->cnt, 13u);

    EXPECT_THROW(Read<MissionRequirementNeedFinishBuildingItem>(
                     R"(id="s1" type="needFinishBuildingItemByIds" value="item_planks,item_unheard_of")"),
                 std::runtime_error);
}

TEST_F(BuildingRequirementTest, NeverAsksForMoreStonesThanAreLeft) {
    // The sums below rest on this number: three stones at first and one added make four.
    ASSERT_EQ(MissionRequirementDestroyObject::numOfStonesOnField(), 3);
    Add("stone_01|20|2");
    const auto stones =
        Read<MissionRequirementDestroyObject>(R"(type="destroyBySG" value="stones" cnt="10")");
    stones->cnt = 3;
    EXPECT_FALSE(stones->isFulfilled());
    // Ten are asked for but four stand, so four are needed. The stones destroyed so far are not
    // added on top, which would give 3 + 4 = 7.
    EXPECT_EQ(stones->cntNeeded(), 4);
    stones->cnt = 4;
    EXPECT_TRUE(stones->isFulfilled());
}

TEST_F(BuildingRequirementTest, DestroyHelpLeadsThroughTheEditModeToTheObject) {
    const GameFieldObjectPtr bakery = Add("bakery_l2|20|2|3|0");
    const auto destroy =
        Read<MissionRequirementDestroyObject>(R"(type="destroyById" value="bakery_l2")", true);
    // Objects are destroyed in the edit mode, so help from the normal mode points at the button
    // that leads there first.
    destroy->showHelp();
    EXPECT_EQ(ArrowButton(), "EditButton");
    EXPECT_TRUE(Arrow().Obligatory());

    game().setGameMode(VantrelGlobals::MODE_BUILD);
    destroy->showHelp();
    EXPECT_EQ(ArrowObject(), bakery);

    VantrelGUI::instance().killHelpArrow();
    // Here the chain is not followed, unlike for collected output: the id has to match exactly.
    Read<MissionRequirementDestroyObject>(R"(type="destroyById" value="bakery_l1")")->showHelp();
    EXPECT_FALSE(Arrow().Visible())
        << "only the next level of the bakery stands, and destroying that would not count";
    Read<MissionRequirementDestroyObject>(R"(type="destroyById" value="cowshed")")->showHelp();
    EXPECT_FALSE(Arrow().Visible()) << "with nothing to destroy there is nothing to point at";

    // Back in the normal mode an open requirement would point at EditButton again; once the count
    // is reached, help points at the missions instead.
    game().setGameMode(VantrelGlobals::MODE_USE);
    destroy->cnt = 1;
    destroy->showHelp();
    EXPECT_EQ(ArrowButton(), "MissionsButton");
}

TEST_F(BuildingRequirementTest, HarvestAndCollectHelpPointAtTheirObjectsOrTheShop) {
    const auto wheat = Read<MissionRequirementHarvest>(R"(type="harvestById" value="wheat")");
    wheat->showHelp();
    ASSERT_TRUE(ArrowObject());
    EXPECT_EQ(ArrowObject()->libraryItem()->id, "wheat");
    EXPECT_TRUE(ArrowObject()->growData()->isReady());
    EXPECT_TRUE(wheat->showHelpReminder());

    // The bakery's output is asked for, and only its next level stands.
    const GameFieldObjectPtr bakery = Add("bakery_l2|20|2|3|0");
    const auto bread = Read<MissionRequirementCollectBonus>(R"(type="collectBonusById" value="bakery_l1")");
    VantrelGUI::instance().killHelpArrow();
    // The reminder needs output that is ready, while the full help below also points at a bakery
    // that has none yet.
    EXPECT_FALSE(bread->showHelpReminder()) << "nothing is ready to collect";
    bread->showHelp();
    EXPECT_EQ(ArrowObject(), bakery);

    VantrelGUI::instance().killHelpArrow();
    Read<MissionRequirementHarvest>(R"(type="harvestById" value="tomatoes")")->showHelp();
    Settle();
    // An arrow may be visible here, as long as it does not point at an object on the field.
    EXPECT_FALSE(Arrow().Visible() && ArrowObject());
    EXPECT_TRUE(TopWindow<ShopWindow>());
}

} // namespace
} // namespace brumvale
