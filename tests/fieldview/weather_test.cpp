// How the drifting cloud moves over the field, with the field's own pictures.

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "fieldview/weather/cloud.h"
#include "support/field_scene_test.h"

#include <algorithm>
#include <cmath>

namespace brumvale {
namespace {

using WeatherTest = FieldSceneTest;

TEST_F(WeatherTest, ACloudSeenFromNearMovesInStepsOfItsOwnPixels) {
    // At 1.5 a pixel of the picture is about four of the screen; at 3 it is more, and the step stays at four.
    for (const double scale : {1.5, 3.0}) {
        field->setScaleX(scale);
        field->setScaleY(scale);
        const auto cloud = field->addChild(std::make_shared<Cloud>());
        cloud->setIsEnabled(true);
        const DisplayObjectPtr picture = cloud->getChildAt(0);
        ASSERT_TRUE(picture->sprite()) << "the cloud has no picture";
        const double pixelsPerUnit = scale * engine::Camera::Main().PixelsPerUnit();
        // How large one of the picture's own pixels is on the screen.
        const engine::Sprite& sprite = *picture->sprite();
        const double texel = sprite.trimmedBounds().width() /
                             (sprite.uv().width() * sprite.texture()->width()) * pixelsPerUnit;
        ASSERT_GT(texel, 1.5) << "the picture is not seen larger than it is drawn";
        const double step = std::min(std::round(texel), 4.0);
        const double startX = picture->x();
        int moves = 0;
        constexpr int kFrames = 48;
        // A quarter of a pixel a frame.
        constexpr double kDrift = 0.25;
        for (int frame = 0; frame < kFrames; ++frame) {
            const double x = picture->x();
            cloud->Translate(static_cast<float>(kDrift / pixelsPerUnit), 0.0f);
            EXPECT_NEAR(std::remainder((picture->x() - startX) * pixelsPerUnit / step, 1.0), 0.0, 1e-3)
                << "at scale " << scale;
            moves += picture->x() != x ? 1 : 0;
        }
        EXPECT_NEAR(moves, kFrames * kDrift / step, 1.0) << "at scale " << scale;
        // It keeps up with where the cloud is.
        EXPECT_LE(std::abs((picture->x() - startX) * pixelsPerUnit - kFrames * kDrift), step / 2 + 1e-3);
        field->removeChild(cloud);
    }
}

} // namespace
} // namespace brumvale
