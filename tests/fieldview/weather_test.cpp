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
    struct Case {
        double scale;
        /// In pixels of the screen a frame.
        engine::Vec2 drift;
    };
    // At 1.5 a pixel of the picture is about four of the screen; at 3 it is more, and the step stays at four.
    // Aslant, it steps as often as along its longer way.
    for (const Case& test : {Case{1.5, {0.25f, 0.0f}}, Case{3.0, {0.25f, 0.0f}}, Case{1.5, {0.25f, -0.2f}}}) {
        field->setScaleX(test.scale);
        field->setScaleY(test.scale);
        const auto cloud = field->addChild(std::make_shared<Cloud>());
        cloud->setIsEnabled(true);
        const DisplayObjectPtr picture = cloud->getChildAt(0);
        ASSERT_TRUE(picture->sprite()) << "the cloud has no picture";
        const double pixelsPerUnit = test.scale * engine::Camera::Main().PixelsPerUnit();
        // How large one of the picture's own pixels is on the screen.
        const engine::Sprite& sprite = *picture->sprite();
        const double texel = sprite.trimmedBounds().width() /
                             (sprite.uv().width() * sprite.texture()->width()) * pixelsPerUnit;
        ASSERT_GT(texel, 1.5) << "the picture is not seen larger than it is drawn";
        const double step = std::min(std::round(texel), 4.0);
        const engine::Vec2 start(static_cast<float>(picture->x()), static_cast<float>(picture->y()));
        int moves = 0;
        constexpr int kFrames = 48;
        for (int frame = 0; frame < kFrames; ++frame) {
            const double x = picture->x();
            const double y = picture->y();
            cloud->Translate(test.drift.x / static_cast<float>(pixelsPerUnit),
                             test.drift.y / static_cast<float>(pixelsPerUnit));
            moves += picture->x() != x || picture->y() != y ? 1 : 0;
            // Never a step behind the cloud, either way.
            const double behindX = (frame + 1) * test.drift.x - (picture->x() - start.x) * pixelsPerUnit;
            const double behindY = (frame + 1) * test.drift.y - (picture->y() - start.y) * pixelsPerUnit;
            EXPECT_LT(std::max(std::abs(behindX), std::abs(behindY)), step + 1e-3)
                << "at scale " << test.scale;
        }
        EXPECT_NEAR(moves, kFrames * test.drift.x / step, 1.0) << "at scale " << test.scale;
        field->removeChild(cloud);
    }
}

} // namespace
} // namespace brumvale
