/*
 * Tests how the tutorial manager leads the player to an item that a mission asks for. It looks for
 * a building or a plant that yields the item, then points the help arrow at it or opens the shop.
 * The return value tells the caller what is left to do, while the arrow and the top window show
 * what the player sees. The arrow is shared by the steps of a test, so it is removed where an old
 * one could be taken for a new result.
 */
#include "missions/help/tutorial_manager.h"
#include "missions/requirements/production_requirements.h"
#include "missions/requirements/requirement_fixture.h"
#include "shop/window/shop_window.h"

namespace brumvale {
namespace {

class HelpGuidanceTest : public RequirementTest {
protected:
    static TutorialManager& Help() { return TutorialManager::instance(); }

    static GameFieldObjectPtr Building(std::string_view line, int state) {
        const GameFieldObjectPtr building = Add(line);
        building->buildingData()->setState(state);
        return building;
    }

    // Gathers the producers afresh on each call, so buildings added in the middle of a test take
    // part. A strict search accepts only a building that is ready to work.
    static GameFieldObjectPtr Best(std::string_view itemId, bool strictly) {
        const GameFieldObjects producers = game().field().getBuildingObjectsByTypes(
            {BuildingType::PRODUCTION, BuildingType::PACKAGING_PLANT});
        return Help().getBuildingFieldObjectForProduceItem(std::string(itemId), &producers, strictly);
    }

    MissionRequirement* Requirement(bool tutorial = false) {
        _requirement = Read<MissionRequirementProduce>(R"(type="produceById" value="item_bread")", tutorial);
        return _requirement.get();
    }

private:
    std::shared_ptr<MissionRequirement> _requirement;
};

TEST_F(HelpGuidanceTest, PrefersABuildingThatIsReadyThenOneAtWorkThenOneToUpgrade) {
    const GameFieldObjectPtr busy = Building("bakery_l1|20|2|3|0", BuildingState::PRODUCTION);
    // The bakery at work is the best there is until an open one is added, which then wins although
    // it came later.
    EXPECT_EQ(Best("item_bread", false), busy);
    EXPECT_EQ(Best("item_bread", true), nullptr) << "strictly, only a ready one will do";

    const GameFieldObjectPtr ready = Building("bakery_l1|20|8|3|0", BuildingState::OPENED);
    EXPECT_EQ(Best("item_bread", false), ready);
    EXPECT_EQ(Best("item_bread", true), ready);

    // Only the next level bakes pies: the open bakery that can be upgraded beats the one still being built.
    Building("bakery_l2|26|2|1|0", BuildingState::NEW);
    // Bread is baked at the first level, pies from the second. The second-level bakery is still
    // new, so the search prefers an open one that has yet to be upgraded.
    EXPECT_EQ(Best("item_apple_pie", false)->libraryItem()->id, "bakery_l1");
    EXPECT_TRUE(TutorialManager::isBuildingNeedUpgradeForProduceItem(*ready, "item_apple_pie"));
    EXPECT_FALSE(TutorialManager::isBuildingNeedUpgradeForProduceItem(*ready, "item_bread"));
    // A higher level keeps the recipes of the lower ones: the third still bakes the bread of the
    // first.
    EXPECT_TRUE(TutorialManager::checkCanItemProduceItem(*Item("bakery_l3"), "item_bread"));
}

TEST_F(HelpGuidanceTest, BuildingSearchPointsAtTheBuildingOrOffersTheCheapestInTheShop) {
    EXPECT_EQ(TutorialManager::findSuitableProductionBuildingInShop("item_bread")->id, "bakery_l1");
    // Wheat grows in beds and no building makes it, so there is nothing to offer in the shop.
    EXPECT_EQ(TutorialManager::findSuitableProductionBuildingInShop("item_wheat"), nullptr);

    MissionRequirement* requirement = Requirement();
    // The farm has no bakery yet. The search opens the shop and reports that its help is complete,
    // and the window must be closed before the next step so that it does not stand in the way.
    EXPECT_EQ(Help().showBuildingWhichCanProducingItem("item_bread", requirement), TutorialManager::COMPLETE);
    Settle();
    EXPECT_TRUE(TopWindow<ShopWindow>());
    windows.CloseAllWindows();
    Settle();

    const GameFieldObjectPtr bakery = Building("bakery_l1|20|2|3|0", BuildingState::PRODUCTION);
    // Now a bakery exists, but it is busy. The arrow points at it and nothing more is to be done
    // until its production is over.
    EXPECT_EQ(Help().showBuildingWhichCanProducingItem("item_bread", requirement),
              TutorialManager::DO_NOTHING);
    EXPECT_EQ(ArrowObject(), bakery);
    bakery->buildingData()->setState(BuildingState::PRODUCTION_COMPLETE);
    // With the bread finished and a requirement of the tutorial, the player is sent on to the
    // production window, and the arrow becomes one that must be followed.
    EXPECT_EQ(Help().showBuildingWhichCanProducingItem("item_bread", Requirement(true)),
              TutorialManager::TO_PRODUCE_WINDOW);
    EXPECT_EQ(ArrowObject(), bakery);
    EXPECT_TRUE(Arrow().Obligatory());

    EXPECT_EQ(Help().showBuildingWhichCanProducingItem("item_wheat", requirement),
              TutorialManager::DO_NOTHING);
}

TEST_F(HelpGuidanceTest, PlantSearchPointsAtARipeBedOrTheShop) {
    MissionRequirement* requirement = Requirement();
    // The starting farm has a ripe bed of wheat, so the arrow goes there and the shop is not
    // needed.
    EXPECT_EQ(Help().showPlantWhichCanProducingItem("item_wheat", requirement), TutorialManager::COMPLETE);
    ASSERT_TRUE(ArrowObject());
    EXPECT_EQ(ArrowObject()->libraryItem()->id, "wheat");

    EXPECT_EQ(Help().showPlantWhichCanProducingItem("item_flour", requirement), TutorialManager::DO_NOTHING);

    // Flour comes from no plant, so the item help goes on to the mill.
    VantrelGUI::instance().killHelpArrow();
    Help().showHelpHowToGetItem("item_flour", requirement);
    EXPECT_EQ(ArrowObject(), Find("wheat_mill_l1"));

    Help().showHelpHowToGetItem("item_unheard_of", requirement);
    // An item that neither search knows is reported as an error once, and taking it from the log
    // here marks it as expected.
    EXPECT_EQ(log.TakeErrors("item_unheard_of"), 1);
}

TEST_F(HelpGuidanceTest, ShowsNoArrowWhereItsTargetIsMissing) {
    // Starts without an arrow, so that the checks of its visibility speak for these calls and not
    // for something shown earlier.
    VantrelGUI::instance().killHelpArrow();
    Help().showReturnFromFriendButton(Requirement());
    EXPECT_FALSE(Arrow().Visible()) << "the friend's-field HUD is not shown";

    EXPECT_FALSE(Help().showVehicleNearGarage(nullptr));
    // Without a garage the call warns and returns false. With a garage but no vehicle before it,
    // the result is the same without the check for a warning, and an empty list of vehicles on
    // duty gives false too.
    EXPECT_EQ(log.TakeWarnings("garage is not building"), 1);
    EXPECT_FALSE(Help().showVehicleNearGarage(Find("garage_l1"))) << "no vehicle stands before it";
    EXPECT_FALSE(Help().showVehicleOnDuty({}, Requirement()));
    EXPECT_FALSE(Arrow().Visible());
}

TEST_F(HelpGuidanceTest, TheNextTutorialStepIsTheFirstOpenRequirement) {
    const auto flour = Read<MissionRequirementProduce>(R"(type="produceById" value="item_flour")", true);
    const MissionPtr mission = MissionOf(*flour);
    EXPECT_TRUE(Help().showNextTutorialArrowForMission(mission));
    EXPECT_EQ(ArrowObject(), Find("wheat_mill_l1"));

    // A message waiting in the queue holds the step back, and the arrow already on the mill is
    // taken away as well.
    mission->messagesQueueLength = 1;
    EXPECT_FALSE(Help().showNextTutorialArrowForMission(mission));
    EXPECT_FALSE(Arrow().Visible()) << "the step waits for the mission's messages";

    // The queue is empty again, so the messages cannot be what holds the arrow back: the one
    // requirement now has its count, and no open step is left.
    mission->messagesQueueLength = 0;
    mission->hideIcon = true;
    flour->cnt = 1;
    EXPECT_FALSE(Help().showNextTutorialArrowForMission(mission));
    EXPECT_FALSE(Arrow().Visible());
}

} // namespace
} // namespace brumvale
