/*
 * Drives the road building mode through real gestures on the field and checks the pieces laid, the
 * price on the home HUD and the packets sent. The fixture enters the mode with 100 coins; each
 * test then drags or taps over cells and ends by confirming or cancelling. Pieces that are laid
 * but not paid for exist only on the client, so nothing is sent before a confirmation.
 */
#include "gameplay/roads/road_builder.h"

#include "fieldview/viewport/game_view_port.h"
#include "missions/requirements/placement_requirements.h"
#include "support/pointer_game_test.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/home_hud.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

class Roads : public PointerGameTest {
protected:
    // The starting count of roads is taken by the member's initializer, before this body opens the
    // mode.
    Roads() {
        Hold(Globals::RESOURCE_COINS, 100);
        root().RoadsClickHandler();
        Step();
    }

    static RoadBuilder& builder() { return *Game::Facade::GetRoadBuilder(); }
    static int Price() { return UserInterface::Instance().GetHomeHud().GetHomeHudBuildRoad().Price(); }
    int Added() const { return static_cast<int>(FindAll("road_2x2").size() - _roadsAtStart); }
    /// Over three free pieces, in a single frame.
    void Sweep() { Drag({Over({12, 10}), Over({12, 14})}); }

private:
    size_t _roadsAtStart = FindAll("road_2x2").size();
};

TEST_F(Roads, AGestureDrawsOrErasesEveryPieceOnItsWayAsItsFirstDecisiveCellSays) {
    // Above the road panel, which stands clear of where the buttons of the use mode are.
    LookAt({12, 14});
    // The way back over (12, 10) erases nothing, because the gesture has already decided to draw.
    // Three pieces at 5 coins make 15.
    Drag({Over({10, 10}), Over({12, 10}), Over({12, 14}), Over({12, 10})});
    EXPECT_EQ(Added(), 3);
    EXPECT_EQ(Price(), 15);

    // This one starts on a laid piece and so erases: (12, 10) and (12, 12) go, (14, 12) is not
    // drawn, and (12, 14) is left.
    Drag({Over({12, 10}), Over({12, 12}), Over({14, 12})});
    EXPECT_EQ(Added(), 1);
    Tap(Over({12, 14}));
    EXPECT_EQ(Added(), 0);
    EXPECT_EQ(Price(), 0);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Roads, ConfirmingBuysEachPieceAndLeavesNothingInHand) {
    Sweep();
    root().BuildRoadConfirmClick();

    const auto bought = [](int y) {
        return MatchesRegex(
            fmt::format("buy_field_object otype=road_2x2 oid=[0-9]+ x=12 y={0} params=12.{0} optime", y));
    };
    EXPECT_THAT(Sent(), ElementsAre(bought(10), bought(12), bought(14)));
    EXPECT_EQ(Held(Globals::RESOURCE_COINS), 85);
    EXPECT_EQ(Added(), 3);
    EXPECT_TRUE(IsIdle());
    EXPECT_EQ(game().viewPort().tempContainer()->numChildren(), 0);
}

TEST_F(Roads, PaidPiecesAreNeitherBoughtTwiceNorRemovedAndUnpaidOnesEndWithTheMode) {
    Sweep();
    // Enough for one piece of 5 but not for two, so one purchase is sent and the other two still
    // cost 10.
    Hold(Globals::RESOURCE_COINS, 7);
    builder().ConfirmBuild();
    EXPECT_THAT(Sent(), SizeIs(1));
    EXPECT_EQ(Price(), 10);

    game().CancelBuildMode();
    EXPECT_EQ(Added(), 1);
    EXPECT_EQ(Price(), 0);
}

TEST_F(Roads, ATutorialTakesOnlyItsOwnCellsInTheirOrder) {
    MissionRequirementPlaceObject requirement;
    requirement.tutcoords = {{12, 10}, {12, 12}};
    builder().SetRequirement(&requirement);

    Tap(Over({12, 12}));
    EXPECT_EQ(Added(), 0);
    Tap(Over({12, 10}));
    EXPECT_FALSE(builder().CanConfirm());
    // The second cell of the tutorial is taken, while the cells beyond it on the same drag are
    // not.
    Drag({Over({12, 12}), Over({12, 16})});
    EXPECT_EQ(Added(), 2);
    EXPECT_TRUE(builder().CanConfirm());

    root().BuildRoadCancelClick();
    EXPECT_EQ(Added(), 0);
    EXPECT_FALSE(builder().TutorialMode());
}

} // namespace
} // namespace brumvale
