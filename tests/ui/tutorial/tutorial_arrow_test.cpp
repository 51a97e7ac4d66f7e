/*
 * Puts the tutorial arrow over a button, a stretch of field and an item in a list, and checks
 * where it stands, when it is drawn and which targets it accepts. A new show call replaces the
 * previous target, and a frame has to pass before the arrow's position is read. Being visible and
 * being drawn are separate states: a suspended arrow keeps its target and its obligation but has
 * no picture. The last test runs the vignette over the same button and checks its material values
 * and its way out.
 */
#include "missions/help/tutorial_arrow.h"

#include "engine/render/material.h"
#include "field/geometry/iso_math.h"
#include "missions/requirements/mission_requirement.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/round_vingette_controller.h"

namespace brumvale {
namespace {

using engine::Vec2;
using Type = TargetTypeEnum;

// Passes when the distance to the point is below 0.1, which leaves room for rounding. The point is
// captured by value, so the matcher does not depend on the caller's variable.
auto IsNear(Vec2 point) {
    return testing::ResultOf([point](Vec2 other) { return engine::Length(other - point); },
                             testing::Lt(0.1f));
}

class TutorialArrowTest : public UiTest {
protected:
    Vec2 ArrowAt() const { return Vec2(arrow.node().worldPosition()); }
    // Asks whether the picture is running, which can be false while Visible() is still true.
    bool Drawn() const { return arrow.node().GetBelow<engine::Image>()->running(); }

    TutorialArrow& arrow = ui.GetTutorialArrow();
    // The button covers x from 100 to 300 and y from 300 to 360; the expected points below follow
    // from this, such as (200, 360) for the middle of its upper edge.
    kit::Element button =
        kit::Button("Go").Size(200, 60).Pin(engine::anchor::kBottomLeft, {100, 300}).Under(ui.HudLayer());
};

TEST_F(TutorialArrowTest, StandsOnTheChosenSideFollowsItsTargetAndEndsInTime) {
    // The four sides put the arrow at the middle of an edge with its own turn in degrees. Auto
    // puts it at the lower left corner without a turn.
    const std::vector<std::tuple<RotationEnum, Vec2, float>> sides{{RotationEnum::Top, {200, 360}, 0},
                                                                   {RotationEnum::Bottom, {200, 300}, 180},
                                                                   {RotationEnum::Left, {100, 330}, 90},
                                                                   {RotationEnum::Right, {300, 330}, 270},
                                                                   {RotationEnum::Auto, {100, 300}, 0}};
    for (const auto& [side, point, degrees] : sides) {
        arrow.ShowOnGui(nullptr, &button.node(), Type::ShopButton, false, side, {}, 0.75f);
        Step();
        EXPECT_THAT(ArrowAt(), IsNear(point));
        EXPECT_EQ(arrow.node().localRotation(), degrees);
    }
    // The arrow was last shown with Auto, so it has to follow to the button's new corner, (400,
    // 300).
    button.widget().SetOffset({400, 300});
    Settle();
    EXPECT_THAT(ArrowAt(), IsNear({400, 300}));
    EXPECT_TRUE(arrow.Visible());
    // The 0.75 given to the last show is still running after the first Settle and has run out
    // after this one.
    Settle();
    EXPECT_FALSE(arrow.Visible());

    arrow.ShowOnField(nullptr, 3, 3, 2, 3, true);
    Step();
    // The arguments 3, 3, 2, 3 lead to the point (4, 4), which agrees with adding whole-number
    // halves: 3 + 2 / 2 and 3 + 3 / 2 are both 4.
    EXPECT_THAT(ArrowAt(), IsNear(IsoMath::ToScreen(IsoMath::ToWorld(4, 4))));
    // A missing target throws, and the arrow left on the field by the call before must be gone as
    // well.
    EXPECT_THROW(arrow.ShowOnGui(nullptr, nullptr, Type::ShopButton, true), std::invalid_argument);
    EXPECT_FALSE(arrow.Visible());
}

TEST_F(TutorialArrowTest, ExpectsOneTouchAndNoneWhileSuspendedUntilItsRequirementHelpsAgain) {
    // Counts the calls for help and lets the test decide when it is fulfilled. The arrow is given
    // its address, so it has to outlive the arrow's use of it.
    struct Requirement : MissionRequirement {
        bool fulfilled = false;
        int helps = 0;
        bool isFulfilled() const override { return fulfilled; }
        bool canShowHelp() const override { return true; }
        void showHelp() override { ++helps; }
    } requirement;
    const LibraryItemPtr wheat = Library::instance().getItemById("wheat");
    // Nothing has been shown yet, so no kind of target is accepted, not even the undefined one.
    EXPECT_FALSE(arrow.IsTargetCorrect(Type::UndefinedTarget));

    arrow.ShowOnGui(&requirement, &button.node(), Type::ShopItem, true, RotationEnum::Top, wheat);
    // With two kinds given, one match is enough.
    EXPECT_TRUE(arrow.IsTargetCorrect(Type::ShopTab, Type::ShopItem));
    EXPECT_TRUE(arrow.IsTargetCorrect(wheat, Type::Any));
    // Any is a wildcard only beside an item or a vehicle; alone it matches nothing.
    EXPECT_FALSE(arrow.IsTargetCorrect(Type::Any));
    EXPECT_FALSE(arrow.IsTargetCorrect(wheat, Type::ShopTab));
    EXPECT_FALSE(arrow.IsTargetCorrect(Library::instance().getItemById("corn"), Type::ShopItem));
    EXPECT_FALSE(arrow.IsTargetCorrect(VehicleVOPtr(), Type::Any));

    // The arrow is not suspended yet, so this call must not ask for help; the count of 1 further
    // down includes it.
    arrow.UpdateSuspended();
    arrow.SetSuspended(true);
    EXPECT_FALSE(arrow.IsTargetCorrect(Type::ShopItem));
    EXPECT_TRUE(arrow.Visible() && arrow.Obligatory() && !Drawn());
    arrow.UpdateSuspended();
    EXPECT_EQ(requirement.helps, 1);
    // Once the requirement is fulfilled, the next update ends the arrow and lets go of the
    // requirement instead of helping again.
    requirement.fulfilled = true;
    arrow.UpdateSuspended();
    EXPECT_FALSE(arrow.Visible() || arrow.Obligatory() || arrow.Requirement());
}

TEST_F(TutorialArrowTest, IsOutOfSightWhileItsPlaceInAListIs) {
    const kit::Element last = kit::Element::Create("Last").Size(100);
    // The row is 300 wide and its first element 600, so the last one starts outside the visible
    // part.
    const kit::Element list = kit::ScrollRow(300).Add(kit::Element::Create("Long").Size(600, 100), last);
    auto& view = list.Under(ui.HudLayer()).Get<engine::ScrollView>();
    // Turned into the content's own coordinates below, so that the arrow's place moves with the
    // list as it scrolls.
    const Vec2 top = TutorialArrow::GetPosition(last.widget(), RotationEnum::Top);
    arrow.ShowOnScrollRect(nullptr, view, engine::Widget::Of(view.content()).ToLocal(top), Type::ShopItem,
                           false);
    Step();
    EXPECT_FALSE(Drawn());
    view.SetFraction(1.0f);
    Step();
    EXPECT_TRUE(Drawn());
    // The position is asked for again, because scrolling has moved the element.
    EXPECT_THAT(ArrowAt(), IsNear(TutorialArrow::GetPosition(last.widget(), RotationEnum::Top)));
}

TEST_F(TutorialArrowTest, TheVignetteClosesInOnItsTargetAndAlwaysGoesWhenHidden) {
    auto& vignette = ui.Obtain<RoundVingetteController>(ui.HudLayer());
    const engine::Material& material = *vignette.node().Get<engine::Image>()->material();
    const auto show = [&] {
        vignette.node().SetActive(true);
        vignette.Show(button.node(), 1.0f, false);
    };
    arrow.ShowOnGui(nullptr, &button.node(), Type::ShopButton, false);
    show();
    Step(61);
    ExpectTidy(button.node(), "vignette");
    show();
    Step();
    EXPECT_FLOAT_EQ(material.GetColor("_Color").a, 0.7f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Radius"), 0.15f);
    // Both positions are shares of a 1280 by 720 screen at the button's centre, (200, 330). The
    // vertical one is counted from the top, hence 1 - 330 / 720.
    EXPECT_FLOAT_EQ(material.GetFloat("_PosX"), 200.0f / 1280);
    EXPECT_FLOAT_EQ(material.GetFloat("_PosY"), 1 - 330.0f / 720);
    // The vignette covers the screen but must let a click on its target through.
    EXPECT_EQ(input.HitAt({200, 330}).clicked, &button.node());

    // Hidden after closing in, before its first frame and partway; in all three cases 31 frames
    // must be enough for it to go and to drop its target.
    for (const int framesShown : {61, 0, 5}) {
        show();
        Step(framesShown);
        ui.HideVignette();
        Step(31);
        EXPECT_FALSE(vignette.node().activeSelf() || vignette.Target()) << framesShown;
    }
}

} // namespace
} // namespace brumvale
