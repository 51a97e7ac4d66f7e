#include "engine/render/sprite_view.h"
#include "engine/widgets/widget.h"
#include "support/pointer_game_test.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/home_hud.h"

#include <glm/common.hpp>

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

    static Rect OnScreen(const Rect& world) {
        const Vec2 a(IsoMath::WorldToScreen(engine::Vec3(world.min, 0.0f)));
        const Vec2 b(IsoMath::WorldToScreen(engine::Vec3(world.max, 0.0f)));
        return {glm::min(a, b), glm::max(a, b)};
    }

    /// Where each move arrow is drawn, in screen points.
    static std::vector<Rect> ArrowsOnScreen() {
        std::vector<Rect> arrows;
        const engine::Node* shown = game().objectInHand()->node().FindByName("InHandArrows");
        for (const engine::SpriteView* arrow :
             shown->GetAllBelow<engine::SpriteView>(engine::Search::ActiveOnly)) {
            arrows.push_back(OnScreen(arrow->WorldBounds()));
        }
        return arrows;
    }

    /// The highest point of what is drawn of the object in hand and of its bubble, but not of its move
    /// arrows or of the glow behind its bubble. Screen points go up.
    static float TopOfObjectInHand() {
        float top = -1e9f;
        for (const engine::SpriteView* picture :
             game().objectInHand()->node().GetAllBelow<engine::SpriteView>(engine::Search::ActiveOnly)) {
            bool beside = false;
            for (const engine::Node* node = &picture->node(); node; node = node->parent()) {
                beside = beside || node->name() == "InHandArrows" || node->name() == "StatePopupHilight";
            }
            if (picture->sprite() && !beside) {
                top = std::max(top, OnScreen(picture->WorldBounds()).max.y);
            }
        }
        return top;
    }
};

TEST_F(BuildBarTest, TheBarStandsJustOverThePictureAndItsBubbleAndKeepsStillWhileTheObjectBobs) {
    // In the middle of the screen, with room above; the house has no road there, and says so.
    const Cell middle = IsoMath::Floor(Vec2(IsoMath::ToIso(IsoMath::ScreenToWorld(Vec2(640, 300)))));
    constexpr float kBobSeconds = 3.2f;
    // The bar keeps a margin under its buttons, so that the object stays free to be grabbed there.
    constexpr float kMostRoomAbove = 30.0f;
    for (const char* item : {"well", "house_1"}) {
        Lift(Find(item));
        CarryTo(middle);
        Step(kArrowsSpreadFrames);
        SCOPED_TRACE(item);
        if (std::string_view(item) == "house_1") {
            ASSERT_TRUE(game().objectInHand()->statePopUpIcon());
        }
        const Rect first = ScreenRectOf("BuildingModeBar/ActionsPanel");
        float highest = TopOfObjectInHand();
        for (float seconds = 0.0f; seconds < kBobSeconds; seconds += 0.1f) {
            Wait(0.1f);
            const Rect now = ScreenRectOf("BuildingModeBar/ActionsPanel");
            EXPECT_NEAR(now.min.y, first.min.y, 0.5f) << "after " << seconds << " s";
            EXPECT_NEAR(now.min.x, first.min.x, 0.5f);
            highest = std::max(highest, TopOfObjectInHand());
        }
        EXPECT_GT(first.min.y, highest) << "the buttons come down over the object";
        EXPECT_LT(first.min.y, highest + kMostRoomAbove) << "the buttons float far above the object";
        root().BuildCancelClick();
        Step();
    }
}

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
