/*
 * Checks how the game's view port stacks its children: one field at a time, the container for
 * carried things above it, and rain that moves with the camera. The view is put on the display
 * stage, and the results are read from its child lists and global points.
 */
#include "engine/render/camera.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/core/game.h"
#include "foundation/display/display_tree.h"
#include "support/field_test.h"

namespace brumvale {
namespace {

class GameViewPortTest : public FieldTest {
protected:
    // This initializer runs after the FieldTest base is constructed, so the stage has to be ready
    // by then.
    std::shared_ptr<GameViewPort> view = DisplayTree::stage()->addChild(std::make_shared<GameViewPort>());
};

TEST_F(GameViewPortTest, ShowsOneFieldAtATimeUnderWhatIsCarried) {
    const auto visited = std::make_shared<GameField>();
    // The repeated field checks that setting it again adds no second copy. The temporary container
    // must stay last, which is what keeps it on top.
    for (const GameFieldPtr& shown : {field, field, visited}) {
        view->setField(shown);
        EXPECT_THAT(view->container()->children(), testing::ElementsAre(shown, view->tempContainer()));
    }
    EXPECT_FALSE(field->node().activeInHierarchy());
    view->setField(nullptr);
    EXPECT_THAT(view->container()->children(), testing::ElementsAre(view->tempContainer()));
}

TEST_F(GameViewPortTest, TheRainFollowsTheCameraOneToOne) {
    CameraController& camera = engine::Camera::Main().node().Add<CameraController>();
    Game::Facade::slots().cameraController = camera;
    camera.Translate({100, 50, 0});
    // Rain is added behind the existing children, so this count is also its index. Creating it
    // twice in a row must still leave one.
    const int dry = view->numChildren();
    view->CreateRainfall();
    view->RemoveRainfall();
    view->CreateRainfall();
    view->CreateRainfall();
    ASSERT_EQ(view->numChildren(), dry + 1);

    camera.Translate({10, -4, 0});
    // The camera's place when the rain was made counts too: 100 + 10 = 110 and 50 - 4 = 46.
    EXPECT_EQ(view->getChildAt(dry)->globalPoint(), Point(110, 46));
}

} // namespace
} // namespace brumvale
