// How the drifting cloud moves over the field, with the field's own pictures.

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "fieldview/weather/cloud.h"
#include "support/field_scene_test.h"

#include <cmath>

namespace brumvale {
namespace {

using WeatherTest = FieldSceneTest;

TEST_F(WeatherTest, ACloudSeenFromNearMovesInStepsOfItsOwnPixels) {
    field->setScaleX(1.5);
    field->setScaleY(1.5);
    const auto cloud = field->addChild(std::make_shared<Cloud>());
    cloud->setIsEnabled(true);
    const DisplayObjectPtr picture = cloud->getChildAt(0);
    const double pixelsPerUnit = 1.5 * engine::Camera::Main().PixelsPerUnit();
    // How large one of the picture's own pixels is on the screen.
    const engine::Sprite& sprite = *picture->sprite();
    const double texel =
        sprite.trimmedBounds().width() / (sprite.uv().width() * sprite.texture()->width()) * pixelsPerUnit;
    ASSERT_GT(texel, 1.5) << "the picture is not seen larger than it is drawn";
    const double step = std::round(texel);
    const double startX = picture->x();
    int moves = 0;
    constexpr int kFrames = 48;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double x = picture->x();
        cloud->Translate(static_cast<float>(0.25 / pixelsPerUnit), 0.0f);
        EXPECT_NEAR(std::remainder((picture->x() - startX) * pixelsPerUnit / step, 1.0), 0.0, 1e-3);
        moves += picture->x() != x ? 1 : 0;
    }
    // A quarter of a pixel a frame.
    EXPECT_NEAR(moves, kFrames / 4 / step, 1.0);
}

} // namespace
} // namespace brumvale
