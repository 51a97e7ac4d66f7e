/*
 * Runs the engine's main loop until a component asks it to quit, then sends one SDL click through
 * DeliverEvent and Step to see where the pointer ends up.
 */
#include "engine/input/input.h"
#include "engine/window/window_events.h"
#include "support/engine_test.h"

#include <SDL2/SDL_events.h>

namespace brumvale::engine {
namespace {

using EngineRunTest = EngineTest;

TEST_F(EngineRunTest, RunsUntilAskedToQuitAndThenAnnouncesIt) {
    struct Quitter : Component {
        void OnFrame() override { Scene::Current().RequestQuit(); }
        void OnQuit() override { ++quits; }
        int quits = 0;
    };
    const Quitter& quitter = Node::Create("quitter").Add<Quitter>();
    gameEngine.Run();
    EXPECT_EQ(quitter.quits, 1);
    EXPECT_EQ(Time().frame, 1);
}

TEST_F(EngineRunTest, AClickOnADenseMonitorArrivesInPixelsFromTheBottom) {
    SDL_Event event{};
    event.button = {
        .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 10};
    DeliverEvent(event, {640, 360});
    Step();
    EXPECT_TRUE(gameEngine.input().WasPressed(MouseButton::Left));
    // The expected point is the centre of the clicked unit at two pixels per unit: 100.5 * 2 = 201
    // across, and 720 - 10.5 * 2 = 699 up from the bottom.
    EXPECT_LT(Length(gameEngine.input().pointerPosition() - Vec2(201, 699)), 0.01f);
}

} // namespace
} // namespace brumvale::engine
