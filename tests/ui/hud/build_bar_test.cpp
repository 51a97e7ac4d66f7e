#include "engine/render/sprite_view.h"
#include "engine/widgets/widget.h"
#include "support/pointer_game_test.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/home_hud.h"

#include <optional>

namespace brumvale {
namespace {

using engine::Rect;

/// The bar that goes with an object in hand: its name and its buttons, beside the object's move arrows.
class BuildBarTest : public PointerGameTest {
protected:
    static constexpr int kArrowsSpreadFrames = 30;

    static Rect ScreenRectOf(std::string_view path) {
        engine::Node& hud = UserInterface::Instance().Find<HomeHud>()->node();
        return engine::Widget::Of(*engine::Handle(hud.Find(path))).ScreenRect();
    }

    static Rect OnScreen(const engine::SpriteView& sprite) {
        const Rect world = sprite.WorldBounds();
        const Vec2 a(IsoMath::WorldToScreen(engine::Vec3(world.min, 0.0f)));
        const Vec2 b(IsoMath::WorldToScreen(engine::Vec3(world.max, 0.0f)));
        return {Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Vec2(std::max(a.x, b.x), std::max(a.y, b.y))};
    }

    /// Where each move arrow is drawn, in screen points.
    static std::vector<Rect> ArrowsOnScreen() {
        std::vector<Rect> arrows;
        const engine::Node* shown = game().objectInHand()->node().FindByName("InHandArrows");
        for (const engine::SpriteView* arrow :
             shown->GetAllBelow<engine::SpriteView>(engine::Search::ActiveOnly)) {
            arrows.push_back(OnScreen(*arrow));
        }
        return arrows;
    }

    /// What is drawn of the object in hand but its move arrows: its picture and any bubble over it.
    static Rect PictureOnScreen() {
        const engine::Node& object = game().objectInHand()->node();
        const engine::Node* arrows = object.FindByName("InHandArrows");
        std::optional<Rect> picture;
        for (const engine::SpriteView* sprite :
             object.GetAllBelow<engine::SpriteView>(engine::Search::ActiveOnly)) {
            if (!arrows || !sprite->node().IsInside(*arrows)) {
                picture = picture ? picture->Union(OnScreen(*sprite)) : OnScreen(*sprite);
            }
        }
        return picture.value_or(Rect{});
    }
};

TEST_F(BuildBarTest, TheNameAndButtonsOfAnObjectInHandLeaveItsMoveArrowsFree) {
    ASSERT_TRUE(Buy("fence"));
    // Screen points go up: the middle, near the top, where the bar hangs below the object, and near the
    // sides.
    for (const Vec2 screen : {Vec2(640, 360), Vec2(640, 690), Vec2(640, 630), Vec2(80, 680), Vec2(1200, 680),
                              Vec2(80, 200), Vec2(1200, 200)}) {
        const Cell cell = IsoMath::Floor(Vec2(IsoMath::ToIso(IsoMath::ScreenToWorld(screen))));
        CarryTo(cell);
        Step(kArrowsSpreadFrames);
        const std::vector<Rect> arrows = ArrowsOnScreen();
        ASSERT_EQ(arrows.size(), 4u);
        for (const char* part : {"BuildingModeBar/Name", "BuildingModeBar/ActionsPanel"}) {
            for (const Rect& arrow : arrows) {
                EXPECT_FALSE(ScreenRectOf(part).Overlaps(arrow))
                    << part << " covers an arrow with the object at " << cell.x << " " << cell.y
                    << ", shown at " << screen.x << " " << screen.y;
            }
        }
    }
}

TEST_F(BuildBarTest, TheBarStandsJustAboveABuildingInHandAndItsNoRoadBubble) {
    // A little further above it would seem to belong to something else.
    constexpr float kMostGap = 50.0f;
    ASSERT_TRUE(Buy("house_1"));
    bool bubbleSeen = false;
    // Screen points go up: low on the screen, where there is room above.
    for (const Vec2 screen : {Vec2(640, 200), Vec2(300, 160), Vec2(950, 160), Vec2(640, 300)}) {
        CarryTo(IsoMath::Floor(Vec2(IsoMath::ToIso(IsoMath::ScreenToWorld(screen)))));
        Step(kArrowsSpreadFrames);
        bubbleSeen = bubbleSeen || game().objectInHand()->statePopUpIcon() != nullptr;
        const Rect picture = PictureOnScreen();
        const Rect buttons = ScreenRectOf("BuildingModeBar/ActionsPanel");
        EXPECT_FALSE(buttons.Overlaps(picture)) << "at " << screen.x << " " << screen.y;
        EXPECT_FALSE(ScreenRectOf("BuildingModeBar/Name").Overlaps(picture))
            << "at " << screen.x << " " << screen.y;
        EXPECT_GE(buttons.min.y, picture.max.y) << "at " << screen.x << " " << screen.y;
        EXPECT_LT(buttons.min.y - picture.max.y, kMostGap) << "at " << screen.x << " " << screen.y;
    }
    EXPECT_TRUE(bubbleSeen) << "no place without a road was tried";
}

TEST_F(BuildBarTest, TheBarStandsStillWhileTheObjectInHandBounces) {
    // At most the few pixels that a bubble over the object, on which it may stand, hovers up and down.
    constexpr float kMostSwing = 8.0f;
    // Longer than the bounce takes to rise and fall, at sixty frames a second.
    constexpr int kFrames = 240;
    constexpr int kFramesBetweenLooks = 8;
    ASSERT_TRUE(Buy("house_1"));
    // Low on the screen, so that the bar stands above the object; and once any bubble over it has come up.
    constexpr int kBubbleShownFrames = 90;
    CarryTo(IsoMath::Floor(Vec2(IsoMath::ToIso(IsoMath::ScreenToWorld(Vec2(640, 200))))));
    Step(kBubbleShownFrames);
    float lowest = ScreenRectOf("BuildingModeBar/ActionsPanel").min.y;
    float highest = lowest;
    const Rect picture = PictureOnScreen();
    ASSERT_GE(lowest, picture.max.y) << "the bar does not stand above the object";
    for (int frame = 0; frame < kFrames; frame += kFramesBetweenLooks) {
        Step(kFramesBetweenLooks);
        const float bottom = ScreenRectOf("BuildingModeBar/ActionsPanel").min.y;
        lowest = std::min(lowest, bottom);
        highest = std::max(highest, bottom);
    }
    EXPECT_LT(highest - lowest, kMostSwing);
}

TEST_F(BuildBarTest, TheBarKeepsWithTheObjectWhereverTheCameraGoes) {
    ASSERT_TRUE(Buy("fence"));
    CarryTo(IsoMath::Floor(Vec2(IsoMath::ToIso(IsoMath::ScreenToWorld(Vec2(640, 360))))));
    Step(kArrowsSpreadFrames);
    const auto gap = [] {
        const Vec2 object(IsoMath::WorldToScreen(IsoMath::ObjectCenterWorld(*game().objectInHand())));
        return ScreenRectOf("BuildingModeBar/ActionsPanel").center() - object;
    };
    const auto objectOnScreen = [] {
        return Vec2(IsoMath::WorldToScreen(IsoMath::ObjectCenterWorld(*game().objectInHand())));
    };
    const Vec2 before = gap();
    const Vec2 start = objectOnScreen();
    // As when it drifts back inside the farm's bounds: nothing else tells the bar.
    CameraController& camera = *Game::Facade::GetCameraController();
    camera.StopMovement();
    camera.LookAt(camera.currentPosition() + engine::Vec3(48, -24, 0));
    Step();
    ASSERT_GT(engine::Length(objectOnScreen() - start), 10.0f) << "the camera did not move";
    EXPECT_NEAR(gap().x, before.x, 1.0f);
    EXPECT_NEAR(gap().y, before.y, 1.0f);
}

} // namespace
} // namespace brumvale
