/*
 * Tests the parts of a requirement that act on the game by themselves: paying to skip it, moving
 * the object in hand to a tutorial cell, and picking an object of a group from the field. The
 * requirements are made directly, without the factory, and have no mission until a test attaches
 * one. Money is the item item_money, which Hold sets and Held reads back.
 */
#include "field/game_field.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/mission/mission.h"
#include "missions/requirements/placement_requirements.h"
#include "support/game_test.h"
#include "ui/facade/vantrel_gui.h"

#include <pugixml.hpp>

namespace brumvale {
namespace {

class RequirementHelpTest : public GameTest {
protected:
    /// A requirement for placing objects, read as the missions file gives it.
    static std::shared_ptr<MissionRequirementPlaceObject> Placing(std::string_view attributes) {
        // The document ends with this function, so the requirement must have taken all it needs
        // from the node by the time parseFromXML returns.
        pugi::xml_document document;
        document.load_string(fmt::format("<req id=\"f1\" {}/>", attributes).c_str());
        auto requirement = std::make_shared<MissionRequirementPlaceObject>();
        requirement->parseFromXML(document.first_child());
        return requirement;
    }

    static TutorialArrow& Arrow() { return VantrelGUI::instance().tutorialArrow(); }
};

TEST_F(RequirementHelpTest, SkipPaysInCashOrOpensTheBank) {
    const auto requirement = Placing(R"(type="placeObjectById" value="house_1" skipCost="10")");
    // With 6 held and a price of 10, nothing may be taken, not even in part; a window opens
    // instead. It is closed again before the paying case.
    Hold("item_money", 6);
    requirement->skip();
    Step();
    EXPECT_EQ(Held("item_money"), 6);
    EXPECT_NE(WindowsManager::Instance().WindowOnTop(), nullptr);
    WindowsManager::Instance().CloseAllWindows();

    // 25 - 10 leaves 15, and the checks below rely on that 15 staying untouched.
    Hold("item_money", 25);
    requirement->skip();
    EXPECT_EQ(Held("item_money"), 15);

    // A row left on the screen after its mission was skipped or finished has nothing to sell: the server
    // takes no skip of a mission that is over.
    const auto mission = std::make_shared<Mission>();
    requirement->mission = mission.get();
    for (const int over : {Mission::STATE_COMPLETED, Mission::STATE_TIMEOUT}) {
        mission->state = over;
        EXPECT_FALSE(requirement->canSkipNow());
        requirement->skip();
        EXPECT_EQ(Held("item_money"), 15);
    }
    // Back in a started mission the skip is allowed again, so the refusals above came from the
    // state of the mission and not from the skip already paid for.
    mission->state = Mission::STATE_STARTED;
    EXPECT_TRUE(requirement->canSkipNow());

    // Without skipCost the price is 0, which means that skipping is not for sale, not that it is
    // free: an error is logged and no money moves.
    const auto free = Placing(R"(type="placeObjectById" value="house_1")");
    free->skip();
    EXPECT_EQ(log.TakeErrors("Cannot skip requirement with no cost"), 1);
    EXPECT_EQ(Held("item_money"), 15);
}

TEST_F(RequirementHelpTest, PutsTheObjectInHandOnTheFirstFreeTutorialCell) {
    const GameFieldObjectPtr house = Find("house_1");
    // The house itself stands on the first cell, so the help has to pass on to 20,2.
    const auto requirement =
        Placing(fmt::format(R"(type="placeObjectById" value="house_1" tutcoords="{},{};{},{}")",
                            house->isoX(), house->isoY(), 20, 2));
    EXPECT_FALSE(requirement->tryShowOnTutorialCoords()) << "nothing is in hand";
    // Holding something is not enough; it must be the object the requirement names.
    game().StartPlacing(Item("house_2"), VantrelGlobals::BUILD_MODE_SHOP);
    EXPECT_FALSE(requirement->tryShowOnTutorialCoords()) << "another object is in hand";

    game().StartPlacing(Item("house_1"), VantrelGlobals::BUILD_MODE_SHOP);
    EXPECT_TRUE(requirement->tryShowOnTutorialCoords());
    EXPECT_EQ(game().objectInHand()->isoX(), 20);
    EXPECT_EQ(game().objectInHand()->isoY(), 2);
    EXPECT_TRUE(Arrow().Visible());
    EXPECT_EQ(Arrow().Requirement(), requirement.get());

    VantrelGUI::instance().killHelpArrow();
    // The single cell is taken. The result is still true, so it tells that the right object is in
    // hand, not that it was moved: the house stays at 20 and no arrow appears. Having no cells at
    // all gives true as well.
    const auto taken = Placing(fmt::format(R"(type="placeObjectById" value="house_1" tutcoords="{},{}")",
                                           house->isoX(), house->isoY()));
    EXPECT_TRUE(taken->tryShowOnTutorialCoords());
    EXPECT_EQ(game().objectInHand()->isoX(), 20);
    EXPECT_FALSE(Arrow().Visible());
    EXPECT_TRUE(Placing(R"(type="placeObjectById" value="house_1")")->tryShowOnTutorialCoords());
}

TEST_F(RequirementHelpTest, PicksAnObjectOfTheGroupThatStandsOnTheField) {
    const auto houses = Placing(R"(type="placeObjectBySG" value="residential")");
    // The pick is random, so one good draw could be luck; twenty make a wrong member of the group
    // likely to show. The assertion stops the test before a null pick is used.
    for (int draw = 0; draw < 20; ++draw) {
        const GameFieldObjectPtr picked = houses->getRandomObjectForSmartGroup();
        ASSERT_TRUE(picked);
        EXPECT_TRUE(picked->libraryItem()->isResidential()) << picked->libraryItem()->id;
    }
    EXPECT_TRUE(houses->getItemForIcon().has_value());
    // No object of this group stands on the field, and the answer is then null and no icon, not an
    // error.
    const auto boosts = Placing(R"(type="placeObjectBySG" value="boosts")");
    EXPECT_EQ(boosts->getRandomObjectForSmartGroup(), nullptr);
    EXPECT_EQ(boosts->getItemForIcon(), std::nullopt);
}

} // namespace
} // namespace brumvale
