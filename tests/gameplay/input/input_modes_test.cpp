/*
 * Feeds mouse, wheel, key and touch input to a running farm and checks the camera, what was
 * picked, the game mode and the commands sent. Positions come from Over, which turns a cell into a
 * point on the screen, so a press lands on known ground or on a known object. Input is followed by
 * Step or Wait, which gives the game frames in which to act on it. The tests show how one press
 * can become a click, a pan, a pinch or a lift.
 */
#include "engine/render/screen.h"
#include "fieldview/camera/camera_controller.h"
#include "gameplay/picking/field_picking.h"
#include "support/pointer_game_test.h"

namespace brumvale {
namespace {

using engine::Camera;
using testing::ElementsAre;
using testing::IsEmpty;

using InputModes = PointerGameTest;

TEST_F(InputModes, TheGrabbedSpotStaysUnderThePointerAtAnyWindowSizeAndNoClickFollows) {
    for (const Vec2 size : {Vec2(1280, 720), Vec2(800, 500), Vec2(2560, 1440)}) {
        engine::Screen::Get().Resize(size.x, size.y);
        LookAt({10, 12});
        const Vec2 from = Over({13, 13});
        const Vec2 grabbed = Camera::Main().ScreenToWorld(from);
        const Vec2 to = from + Vec2(90, -40);

        mouse().PressMouse(from);
        // Moves of 4 and 8 pixels come before the long ones, so that any distance lost before the
        // drag is recognised would remain as an offset at the end.
        for (const Vec2 point : {from, from + Vec2(4, 0), from + Vec2(8, 0), from + Vec2(40, 5), to}) {
            mouse().MoveMouse(point);
            Step();
        }
        EXPECT_LT(engine::Length(Camera::Main().ScreenToWorld(to) - grabbed), 0.01f);
        mouse().ReleaseMouse(to);
        Step();
        // The release after a drag must not count as a click as well.
        EXPECT_TRUE(IsIdle());
    }
}

TEST_F(InputModes, TheWheelZoomsWithinItsRangeAndTheKeysCannotLockIt) {
    const auto turn = [&](float notches) {
        mouse().MoveMouse(Over({13, 13}));
        mouse().TurnWheel(notches);
        // Gives the zoom time to settle before the size is read. A smaller size is a closer view.
        Step(30);
        return Camera::Main().size();
    };
    // From 360, a notch is worth 36, so two give 288. Fifty notches either way stop at the limits
    // of 180 and 540.
    EXPECT_NEAR(turn(2), 288.0f, 0.1f);
    EXPECT_NEAR(turn(50), 180.0f, 0.1f);
    EXPECT_NEAR(turn(-50), 540.0f, 0.1f);

    mouse().PressKey(engine::Key::Z);
    Step(2);
    // One notch in from 540 gives 504, so the wheel still works after the key.
    EXPECT_NEAR(turn(1), 504.0f, 0.1f);
}

TEST_F(InputModes, APinchScalesUnlessTheFingersStartOnOneSpotAndIsNoTap) {
    const Vec2 middle = Over({13, 13});
    // With both fingers on one spot their distance is zero and gives no ratio to scale by. The 5
    // pixels of the next move only become the base.
    mouse().PressTouch(0, middle);
    mouse().PressTouch(1, middle);
    Step();
    mouse().MoveTouch(1, middle + Vec2(5, 0));
    Step();
    EXPECT_FLOAT_EQ(Camera::Main().size(), 360.0f);

    mouse().MoveTouch(1, middle + Vec2(6, 0));
    Step();
    // The distance grows from 5 to 6 pixels, a fifth, and the size falls by a fifth of 360, which
    // is 72.
    EXPECT_NEAR(Camera::Main().size(), 288.0f, 0.1f);

    mouse().ReleaseTouch(0, middle);
    mouse().ReleaseTouch(1, middle + Vec2(6, 0));
    Step();
    EXPECT_TRUE(IsIdle());
}

TEST_F(InputModes, ATapMeansWhatIsDrawnOnTop) {
    const GameFieldObjectPtr warehouse = Find("warehouse_l1");
    const Vec2 roof = Over({8, 6}, 1.5f);
    EXPECT_EQ(PickForClick(roof).object, warehouse);
    EXPECT_EQ(PickForPress(Over({10, 13})), game().field().Mask().GetObjectAt({10, 13}));
    EXPECT_EQ(PickForClick(Over({13, 13})).kind, ClickPick::Kind::Ground);

    // In edit mode the tap takes in hand the same object that the picking named for that point.
    root().EditClickHandler();
    Tap(roof);
    EXPECT_EQ(game().objectInHand(), warehouse);
}

TEST_F(InputModes, ATapOnOwnGroundOffersABed) {
    const Vec2 unbought = Over({17, 13});
    // Ground outside the player's land is picked as Ground too, so only the mode and the missing
    // bed show the difference.
    ASSERT_EQ(PickForClick(unbought).kind, ClickPick::Kind::Ground);
    Tap(unbought);
    EXPECT_EQ(game().gameMode(), Globals::MODE_USE);
    EXPECT_TRUE(game().PlantBedCursor.expired());
    // Whatever the first tap opened is closed, so that the next tap reaches the field.
    WindowsManager::Instance().CloseAllWindows();
    Wait(1);

    Tap(Over({13, 13}));
    ASSERT_EQ(game().gameMode(), Globals::MODE_QUICKPLANT);
    EXPECT_EQ(game().PlantBedCursor.lock()->cell(), (Cell{12, 12}));
}

TEST_F(InputModes, AHoldLiftsAfterATapInTheLockedParkAndTheSamePressCarriesTheObject) {
    game().handlerViewPortSectorUnderCursorChanged({-40, 48});
    ASSERT_TRUE(game().cityParkLock);
    const GameFieldObjectPtr mill = Find("wheat_mill_l1");

    mouse().PressMouse(Over({14, 6}, 1.0f));
    // Holding still this long lifts the mill, with the button still down.
    Step(70);
    ASSERT_EQ(game().objectInHand(), mill);

    // One jump, far beyond the picture.
    mouse().MoveMouse(Over({13, 13}, 1.0f));
    Step();
    mouse().ReleaseMouse(Over({13, 13}, 1.0f));
    Step();
    // The mill stood at 13,5 and was gripped at 14,6, one cell further each way. The grip is kept,
    // so a drop at 13,13 puts it at 12,12.
    EXPECT_EQ(mill->cell(), (Cell{12, 12}));
    // Setting it down is only a proposal, and the move is sent with the confirmation.
    EXPECT_THAT(Sent(), IsEmpty());

    root().BuildConfirmClick();
    EXPECT_THAT(Sent(), ElementsAre("move oid=30 x=12 y=12"));
    EXPECT_TRUE(IsIdle());
}

TEST_F(InputModes, CarryingToTheEdgeScrollsAndADragElsewherePans) {
    const GameFieldObjectPtr mill = Find("wheat_mill_l1");
    Lift(mill);
    const Vec2 ground = Over({4, 18});
    Drag({ground, ground + Vec2(0, 50)});
    // The drag began away from the mill, so it moved the view and left the mill in its cell.
    EXPECT_EQ(mill->cell(), (Cell{13, 5}));

    // Lets the pan run out, so that it does not add to the scrolling measured below.
    Step(120);
    LookAt({10, 12});
    mouse().PressMouse(Over({14, 6}, 1.0f));
    mouse().MoveMouse({1270, 360});
    Step();
    const float before = Camera::Main().View().min.x;
    const Cell atEdge = mill->cell();
    Step(30);
    EXPECT_NEAR(Camera::Main().View().min.x - before, 100.0f, 1.0f);
    // The pointer stands still while the land moves beneath it, so the carried mill has to change
    // its cell as well.
    EXPECT_NE(mill->cell(), atEdge);

    // Held there, the middle of the view stops at the end of the opened land, though the camera's bounds
    // take in far more.
    Step(1200);
    const engine::Vec3 view = Game::Facade::GetCameraController()->currentPosition();
    // Turns a point of the world into its cell and asks whether that one cell is opened land.
    const auto opened = [&](engine::Vec3 world) {
        const Cell cell = IsoMath::Floor(IsoMath::ToVector2(IsoMath::ToIso({world.x, world.y, 0.0f})));
        return game().field().Mask().IsNotEmpty(cell.x, cell.y, 1, 1, GameFieldLayer::Legal);
    };
    EXPECT_TRUE(opened(view));
    EXPECT_FALSE(opened(view + engine::Vec3(20, 0, 0)));

    // A view panned off the land is not pulled further off, but may be pulled back.
    Game::Facade::GetCameraController()->Translate({300, 0, 0});
    Step();
    const engine::Vec3 off = Game::Facade::GetCameraController()->currentPosition();
    ASSERT_FALSE(opened(off));
    mouse().MoveMouse({1270, 360});
    Step(30);
    EXPECT_NEAR(Game::Facade::GetCameraController()->currentPosition().x, off.x, 1.0f);
    mouse().MoveMouse({10, 360});
    Step(30);
    // The same 100 units in 30 frames as before, now to the left and back towards the land.
    EXPECT_NEAR(Game::Facade::GetCameraController()->currentPosition().x - off.x, -100.0f, 1.0f);
}

} // namespace
} // namespace brumvale
