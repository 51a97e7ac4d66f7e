/*
 * Drives a camera controller frame by frame and checks the position the camera node reaches. The
 * tests feed it drags, bounds, targets or an object to follow, let frames pass with Step or Wait,
 * and compare the result with figures that follow from its rule for one frame. They share a
 * controller added to the main camera, except in lerp mode, where the test builds its own.
 */
#include "fieldview/camera/camera_controller.h"

#include "engine/render/camera.h"
#include "field/geometry/iso_math.h"
#include "support/engine_test.h"

namespace brumvale {
namespace {

using engine::Vec2;
using engine::Vec3;

class CameraControllerTest : public EngineTest {
protected:
    CameraControllerTest() { camera.StopMovement(); }

    Vec2 CellInView() const { return Vec2(IsoMath::ToIso({Vec2(camera.currentPosition()), 0.0f})); }

    CameraController& camera = engine::Camera::Main().node().Add<CameraController>();
};

TEST_F(CameraControllerTest, GlidesOnAfterADragUntilFrictionOrTheNextDragStopsIt) {
    camera.OnDrag({10, 0, 0});
    Step();
    EXPECT_EQ(camera.currentPosition().x, 0);

    camera.OnEndDrag({10, 0, 0});
    camera.StopMovement();
    Step(2);
    // The glide starts at 10 units a frame and keeps nine tenths of its speed each frame: 10 + 9
    // after two frames, 10 / (1 - 0.9) = 100 in the end. StopMovement does not cancel it.
    EXPECT_NEAR(camera.currentPosition().x, 10 + 9, 0.01);
    Wait(3);
    EXPECT_NEAR(camera.currentPosition().x, 100, 0.2);

    camera.OnEndDrag({10, 0, 0});
    camera.OnDrag({0, 0, 0});
    Step();
    EXPECT_NEAR(camera.currentPosition().x, 100, 0.2);
}

TEST_F(CameraControllerTest, AJumpWithinOneFrameGlidesNoFurtherThanAFastDrag) {
    camera.UpdateBounds(-10, -10);
    camera.UpdateBounds(10, 10);
    camera.OnBeginDrag();
    camera.OnEndDrag({2000, 0, 0});
    Wait(3);
    const float glide = camera.currentPosition().x;
    // At the same friction an unlimited 2000 would glide on to about 20000, so the speed has to be
    // capped at roughly 25 to 40 units a frame.
    EXPECT_GT(glide, 250);
    EXPECT_LT(glide, 400);
}

TEST_F(CameraControllerTest, IsDrawnBackToTheMarginAroundTheOpenedLand) {
    camera.Translate(IsoMath::ToWorld(40, 0));
    Step();
    // The margin is 30 cells, so 40 is 10 too far, and the first frame takes back a twentieth of
    // that, 0.5.
    EXPECT_NEAR(CellInView().x, 39.5, 0.001);
    Wait(3);
    EXPECT_NEAR(CellInView().x, 30, 0.32);

    camera.UpdateBounds(-2, 3);
    camera.LookAt(IsoMath::ToWorld(-80, 80));
    Wait(4);
    // Bounds count in blocks of 8 cells: -2 gives -16 and 3 gives 24, with the 30-cell margin
    // outside them.
    EXPECT_NEAR(CellInView().x, -16 - 30, 0.32);
    EXPECT_NEAR(CellInView().y, 24 + 30, 0.32);

    camera.ClearBounds();
    Wait(4);
    EXPECT_NEAR(CellInView().y, 30, 0.32);
}

TEST_F(CameraControllerTest, ScrollsExactlyToItsTargetAndReportsEveryMove) {
    const Vec3 start = camera.currentPosition();
    Vec3 reported(0.0f);
    camera.CameraMove.Add({&camera, [&](Vec3 move) { reported += move; }});
    camera.SmoothLookAt({300, -120, 5});
    Step(6);
    EXPECT_GT(camera.currentPosition().x, 0);
    EXPECT_LT(camera.currentPosition().x, 100);
    Wait(3);
    // The target's z of 5 is ignored: the camera keeps its own depth.
    EXPECT_EQ(camera.currentPosition(), Vec3(300, -120, start.z));
    EXPECT_NEAR(engine::Length(reported - Vec3(300, -120, 0)), 0, 0.01);
}

TEST_F(CameraControllerTest, InLerpModeItClosesInOnItsTargetAndEndsOnIt) {
    auto& lerping = engine::Node::Create("Camera").Add<CameraController>(CameraController::ModeEnum::Lerp);
    lerping.SmoothLookAt({150, 0, 0});
    Step();
    EXPECT_NEAR(lerping.currentPosition().x, 1, 0.001);
    Wait(13);
    EXPECT_EQ(lerping.currentPosition().x, 150);
}

TEST_F(CameraControllerTest, DriftsAUnitAFrameAndTurnsGradually) {
    camera.CameraObserverDirection = {1, 0, 0};
    Step(10);
    EXPECT_NEAR(camera.currentPosition().x, 10, 0.001);
    camera.CameraObserverDirection = {0, 1, 0};
    Step();
    EXPECT_NEAR(camera.currentPosition().y, 1.0 / 30, 0.001);
}

TEST_F(CameraControllerTest, FollowsAnObjectForAsLongAsItExists) {
    engine::Node& target = engine::Node::Create("target");
    target.SetLocalPosition(Vec2(200, 0));
    camera.SetFollowObject(&target);
    camera.SetFollowObjectViscosity(30);
    Step();
    EXPECT_NEAR(camera.currentPosition().x, 100, 0.01);
    // The reference is dead from here on. The controller has to notice that too, and stay where it
    // is.
    target.DestroyNow();
    Step();
    EXPECT_NEAR(camera.currentPosition().x, 100, 0.01);
}

} // namespace
} // namespace brumvale
