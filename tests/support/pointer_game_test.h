#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "gameplay/input/input_event_manager.h"
#include "server/session/vantrel.h"
#include "support/game_test.h"

namespace brumvale {

/// A game whose camera stands still over the farm, played with the mouse.
class PointerGameTest : public GameTest {
protected:
    using Vec2 = engine::Vec2;
    using Globals = VantrelGlobals;

    static constexpr int kFramesToLoadPictures = 20;

    PointerGameTest() {
        game().UpdateInputEventMode();
        InputEventManager::Instance().SetStartZoom(false);
        engine::Camera::Main().SetSize(360.0f);
        LookAt({10, 12});
        Step(kFramesToLoadPictures);
    }

    static Vantrel& root() { return *Vantrel::instance(); }
    static engine::Input& mouse() { return engine::Scene::Get<engine::Input>(); }

    void LookAt(Cell cell) {
        Game::Facade::GetCameraController()->StopMovement();
        Game::Facade::GetCameraController()->LookAt(IsoMath::ToWorld(cell));
        Step();
    }

    /// The screen point of the cell's middle, that many levels above the ground.
    static Vec2 Over(Cell cell, float height = 0.0f) {
        return Vec2(IsoMath::WorldToScreen(IsoMath::ToWorld(cell.x + 0.5f, cell.y + 0.5f, height)));
    }

    void Tap(Vec2 point) { Drag({point}); }

    /// Takes one frame from each point to the next, and comes to rest before letting go.
    void Drag(const std::vector<Vec2>& points) {
        mouse().PressMouse(points.front());
        for (const Vec2 point : points) {
            mouse().MoveMouse(point);
            Step();
        }
        Step();
        mouse().ReleaseMouse(points.back());
        Step();
    }

    static void Lift(const GameFieldObjectPtr& object) {
        game().setGameMode(Globals::MODE_BUILD);
        ASSERT_TRUE(game().takeObjectInHandFromField(object));
    }

    static bool Buy(std::string_view itemId) {
        return root().handlerShopBuyItem(Item(itemId), {}, "default");
    }
    static void CarryTo(Cell cell) { game().UpdatePositionObjectInHand(IsoMath::ToVector3(cell)); }

    static bool IsIdle() {
        return !game().objectInHand() && game().gameMode() == Globals::MODE_USE &&
               game().buildMode() == Globals::BUILD_MODE_NONE;
    }
};

} // namespace brumvale
