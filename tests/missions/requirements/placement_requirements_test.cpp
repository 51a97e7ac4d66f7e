/*
 * Runs placement requirements against a real field and checks two things: what counts towards the
 * goal, and where the help leads. The counting tests change the field or the globals and then call
 * update, onMissionStarted or correctCntByTutCoords. The help tests call showHelp and look at what
 * the arrow points at or which window is on top. The second argument of Read puts the requirement
 * into a tutorial mission, where help points at buttons of the HUD instead of opening the shop.
 * Windows and arrows need frames to settle, hence the calls to Step and Settle before looking.
 */
#include "field/geometry/iso_math.h"
#include "missions/help/can_buy_sectors.h"
#include "missions/requirements/placement_requirements.h"
#include "missions/requirements/requirement_fixture.h"
#include "shop/window/shop_window.h"
#include "ui/facade/user_interface.h"

#include <cmath>

namespace brumvale {
namespace {

using PlacementRequirementTest = RequirementTest;

TEST_F(PlacementRequirementTest, ObjectsStandingOnTheFieldAreCountedOverTheUpgradeChain) {
    const auto mills = Read<MissionRequirementHavePlacedObject>(
        R"(type="havePlacedObjectById" value="wheat_mill_l1" cnt="2")");
    // The result of update tells whether the count changed, not whether the goal is met: the first
    // call finds the one mill of the farm and returns true with the goal of 2 still open.
    EXPECT_TRUE(mills->update());
    EXPECT_EQ(mills->cnt, 1u);
    EXPECT_FALSE(mills->update()) << "nothing changed";
    // A mill of level 2 counts for a requirement that names level 1, so 1 + 1 reaches the goal.
    Add("wheat_mill_l2|20|2|3|0");
    EXPECT_TRUE(mills->update());
    EXPECT_TRUE(mills->isFulfilled());

    const auto land = Read<MissionRequirementHavePlacedObject>(
        R"(type="havePlacedObjectById" value="opened_territory" cnt="5")");
    // Open land is counted in sectors, and the count is not cut at the goal: 8 are found where 5
    // are needed.
    land->onMissionStarted();
    EXPECT_EQ(land->cnt, 8u);
    // The flag is global, so it is put back right after the update. The count falls from 8 to 4,
    // and a fall is reported as a change too.
    VantrelGlobals::ISLAND_ENABLED = true;
    EXPECT_TRUE(land->update());
    VantrelGlobals::ISLAND_ENABLED = false;
    EXPECT_EQ(land->cnt, 4u) << "the islands' own sectors are not the player's doing";
}

TEST_F(PlacementRequirementTest, TutorialCellsThatAreBuiltOnCountAtTheStart) {
    const GameFieldObjectPtr house = Find("house_1");
    // Of the three cells the first and the last have houses of the farm on them and 20,2 is free,
    // so the count starts at 2.
    const auto houses = Read<MissionRequirementPlaceObject>(
        fmt::format(R"(type="placeObjectById" value="house_1" cnt="3" tutcoords="{},{};20,2;{},{}")",
                    house->isoX(), house->isoY(), Find("house_2")->isoX(), Find("house_2")->isoY()));
    houses->onMissionStarted();
    EXPECT_EQ(houses->cnt, 2u);
    // The cells still give 2, but a count that has already reached 3 must stay.
    houses->cnt = 3;
    houses->correctCntByTutCoords();
    EXPECT_EQ(houses->cnt, 3u) << "it never lowers the count";
}

TEST_F(PlacementRequirementTest, HelpLeadsToTheSiteTheParentOrTheShop) {
    // An upgrade is reached through the building it upgrades.
    Read<MissionRequirementPlaceObject>(R"(type="placeObjectById" value="wheat_mill_l2")")->showHelp();
    EXPECT_EQ(ArrowObject(), Find("wheat_mill_l1"));

    // A house still being built is the next step.
    const GameFieldObjectPtr site = Add("house_1|20|2|1|0");
    // Guards the setup: the farm has a finished house_1 as well, and the arrow must prefer the
    // unfinished one.
    ASSERT_FALSE(site->isModifiersActiveFinished());
    Read<MissionRequirementPlaceObject>(R"(type="placeObjectById" value="house_1")", true)->showHelp();
    EXPECT_EQ(ArrowObject(), site);
    EXPECT_TRUE(Arrow().Obligatory());

    // In the tutorial with nothing begun, the HUD's button into the shop or the roads.
    Read<MissionRequirementPlaceObject>(R"(type="placeObjectById" value="bakery_l1")", true)->showHelp();
    EXPECT_EQ(ArrowButton(), "ShopButton");
    Read<MissionRequirementPlaceObject>(R"(type="placeObjectById" value="road_2x2")", true)->showHelp();
    EXPECT_EQ(ArrowButton(), "RoadsButton");
    EXPECT_TRUE(Arrow().Obligatory());

    // Outside it, the shop itself.
    Read<MissionRequirementPlaceObject>(R"(type="placeObjectById" value="bakery_l1")")->showHelp();
    Settle();
    EXPECT_TRUE(TopWindow<ShopWindow>());
}

TEST_F(PlacementRequirementTest, WithTheObjectInHandHelpPointsAtItsCellAndThenTheConfirmButton) {
    const auto bakery = Read<MissionRequirementPlaceObject>(
        R"(type="placeObjectById" value="bakery_l1" tutcoords="20,2")", true);
    game().StartPlacing(Item("bakery_l1"), VantrelGlobals::BUILD_MODE_SHOP);
    Step();
    // One call does both steps: it moves the bakery to the tutorial cell and then points at the
    // button.
    bakery->showHelp();
    EXPECT_EQ(game().objectInHand()->isoX(), 20);
    EXPECT_EQ(ArrowButton(), "Confirm");
    EXPECT_TRUE(Arrow().Obligatory());
    // From below: above the button stands the name of what is placed.
    Step();
    const engine::Rect confirm = engine::Widget::Of(*Arrow().TargetNode()).ScreenRect();
    // The lower edge of the button is its min.y, and the arrow may be off by one unit at most.
    EXPECT_NEAR(engine::Widget::Of(Arrow().node()).ScreenPosition().y, confirm.min.y, 1.0f)
        << "the arrow stands under the button, pointing up";
}

TEST_F(PlacementRequirementTest, HelpForAGroupOpensItsShopTab) {
    const auto trees = Read<MissionRequirementPlaceObject>(R"(type="placeObjectBySG" value="trees")");
    trees->showHelp();
    Settle();
    EXPECT_EQ(trees->shopTab(), "decoration");
    EXPECT_TRUE(TopWindow<ShopWindow>());
    // The shop is closed so that the tutorial case starts from the bare HUD, where help points at
    // the button and does not open the shop.
    windows.CloseAllWindows();
    Settle();

    Read<MissionRequirementPlaceObject>(R"(type="placeObjectBySG" value="trees")", true)->showHelp();
    EXPECT_EQ(ArrowButton(), "ShopButton");
    EXPECT_TRUE(Arrow().Obligatory());

    const auto nothing = Read<MissionRequirementPlaceObject>(R"(type="placeObjectBySG" value="boosts")");
    // The arrow of the case before is still up; without this the check that nothing is shown would
    // fail.
    VantrelGUI::instance().killHelpArrow();
    nothing->showHelp();
    EXPECT_FALSE(Arrow().Visible());
    EXPECT_FALSE(nothing->shopTab());
}

TEST_F(PlacementRequirementTest, HelpToBuyLandMarksTheSectorsForSaleForAWhile) {
    Read<MissionRequirementPlaceObject>(R"(type="placeObjectById" value="opened_territory")")->showHelp();
    const CanBuySectors* arrows = UserInterface::Instance().Find<CanBuySectors>();
    ASSERT_TRUE(arrows);
    ASSERT_TRUE(arrows->isShown());
    const GameField& field = game().field();
    EXPECT_FALSE(arrows->sectorPoints().empty());
    Settle();
    ExpectTidy(UserInterface::Instance().node(), "can_buy_sectors");
    for (const engine::Vec3& point : arrows->sectorPoints()) {
        const engine::Vec3 cell = IsoMath::ToIso(point);
        // The way back from scene to cell gives fractions, so the values are rounded. Cutting them
        // off would turn 11.999 into 11, the neighbouring cell.
        const int x = static_cast<int>(std::lround(cell.x));
        const int y = static_cast<int>(std::lround(cell.y));
        EXPECT_TRUE(field.canBuySector(x, y) && !field.isSectorBuyed(x, y)) << x << ", " << y;
    }
    constexpr int kFramesASecond = 60;
    // Step takes frames, so seconds are multiplied by 60. The frames spent in Settle count as
    // well, which is why the first wait stops 0.6 seconds short of the full time.
    Step(static_cast<int>((CanBuySectors::kShownSeconds - 0.6f) * kFramesASecond));
    EXPECT_TRUE(arrows->isShown());
    Step(static_cast<int>((CanBuySectors::kFadeSeconds + 0.1f) * kFramesASecond));
    EXPECT_FALSE(arrows->isShown());
    EXPECT_TRUE(arrows->sectorPoints().empty());

    // Asked again while fading, the arrows start a whole new while.
    UserInterface::Instance().ShowCanBuySectors();
    Step(static_cast<int>((CanBuySectors::kShownSeconds + 0.2f) * kFramesASecond));
    const std::size_t shown = arrows->sectorPoints().size();
    // Called 0.2 seconds into the fade. The number of arrows must stay the same, since a second
    // set on top of the first would double it.
    UserInterface::Instance().ShowCanBuySectors();
    EXPECT_EQ(arrows->sectorPoints().size(), shown) << "the old arrows went back to the pool";
    Step(static_cast<int>((CanBuySectors::kShownSeconds + 0.2f) * kFramesASecond));
    EXPECT_TRUE(arrows->isShown()) << "the first fade-out no longer runs";
    // Now 0.7 seconds past the showing time of the second call, long enough for its own fade to
    // end.
    Step(static_cast<int>(0.5f * kFramesASecond));
    EXPECT_FALSE(arrows->isShown());
}

} // namespace
} // namespace brumvale
