/*
 * Checks that a plain see-through layer over the whole target is removed from a draw list and
 * worked into the colours of what lies under it. Dimming reads the list that a Batcher recorded
 * and returns either a changed list or, when there is nothing to remove, the very same one. The
 * first tests compare lists and numbers, and the last draws the same scene both ways and compares
 * pixels.
 */
#include "engine/render/batcher.h"
#include "engine/render/dimming.h"
#include "engine/render/material.h"
#include "engine/render/render_test.h"
#include "engine/render/renderer.h"

namespace brumvale::engine {
namespace {

constexpr Rect kWhole{{0, 0}, {100, 100}};
const Brush kSolid{.color = Color::Hex(0x336699)};
// Expected values use 128 / 255 for this alpha and not 0.5, because colours are kept in bytes.
const Brush kHalfDark{.color = Color{0, 0, 0, 0.5f}};

TEST(DimmingTest, TakesOutLayersOverTheWholeTargetAndDimsWhatLiesUnderThem) {
    Batcher batcher({100, 100});
    batcher.DrawQuad({}, {{10, 10}, {30, 30}}, {}, kSolid);
    batcher.DrawQuad({}, kWhole, {}, kHalfDark);
    batcher.DrawQuad({}, {{20, 20}, {40, 40}}, {}, kSolid);
    // Larger than the target is as good; a quarter of white over it, on top of the half of black.
    batcher.DrawQuad({}, {{-5, -5}, {120, 130}}, {}, {.color = Color{1, 1, 1, 0.25f}});
    batcher.DrawQuad({}, {{30, 30}, {50, 50}}, {}, kSolid);

    Dimming dimming;
    const DrawList& dimmed = dimming.Apply(batcher.list());
    // Of the five quads the two layers are gone, and the other three keep their order.
    ASSERT_EQ(dimmed.shapes.size(), 3u);
    const auto dimOf = [&](size_t shape) { return dimmed.states[dimmed.shapes[shape].state].dim; };
    const float quarter = 64.0f / 255.0f;
    ASSERT_TRUE(dimOf(0) && dimOf(1));
    // A layer turns a colour c into c * keep + tint. Under the white quarter alone, keep is 1 -
    // 64/255, about 0.749, and tint is about 0.251.
    EXPECT_NEAR(dimOf(1)->keep, 1 - quarter, 1e-6f);
    EXPECT_NEAR(dimOf(1)->tint.x, quarter, 1e-6f);
    // Under both layers the keeps multiply, 0.498 * 0.749 or about 0.373. Black adds no tint, so
    // only that of the white layer above it remains.
    EXPECT_NEAR(dimOf(0)->keep, (1 - 128 / 255.0f) * (1 - quarter), 1e-6f);
    EXPECT_NEAR(dimOf(0)->tint.x, quarter, 1e-6f);
    EXPECT_FALSE(dimOf(2));
    EXPECT_EQ(dimmed.shapes[2].bounds, (Rect{{30, 30}, {50, 50}}));
    // The recorded list must stay as it was, since the dimming goes into a list of its own.
    EXPECT_FALSE(batcher.list().states[batcher.list().shapes[0].state].dim);

    // Black cleared under it all: white shows only where the quarter of white is laid.
    EXPECT_NEAR(dimming.Dimmed(Color{0, 0, 0}).r, quarter, 1e-6f);
    EXPECT_NEAR(dimming.Dimmed(Color{1, 1, 1}).g, 1 - (128 / 255.0f) * (1 - quarter), 1e-6f);
}

TEST(DimmingTest, LeavesAloneWhatIsNoLayerOverTheWholeTarget) {
    const TexturePtr picture = Texture::FromPixels(Pixels(4, 4, kWhite));
    const Material vignette(Shader::Vignette);
    // The triangle covers the whole target, with the corner (100, 100) just on its long side, so
    // it is refused for its form and not for its size.
    const std::vector<Vertex> triangle{{{-100, -100}}, {{300, -100}}, {{-100, 300}}};
    const std::vector<std::function<void(Batcher&)>> notLayers{
        [](Batcher& batcher) {
            batcher.DrawQuad({}, {{0, 0}, {99, 100}}, {}, kHalfDark);
        },
        [](Batcher& batcher) { batcher.DrawQuad({}, kWhole, {}, kSolid); },
        [&](Batcher& batcher) {
            batcher.DrawQuad({}, kWhole, {}, {.texture = picture.get(), .color = Color{1, 1, 1, 0.5f}});
        },
        [&](Batcher& batcher) {
            batcher.DrawQuad({}, kWhole, {}, {.color = Color{1, 1, 1, 0.5f}, .material = &vignette});
        },
        [&](Batcher& batcher) {
            batcher.DrawTriangles({}, triangle, std::vector<std::uint16_t>{0, 1, 2}, kHalfDark);
        },
        [](Batcher& batcher) {
            batcher.PushClip({{0, 0}, {100, 50}});
            // The quad itself is large enough, but the clip leaves only half of the target
            // covered.
            batcher.DrawQuad({}, kWhole, {}, kHalfDark);
            batcher.PopClip();
        },
    };
    for (size_t i = 0; i < notLayers.size(); ++i) {
        Batcher batcher({100, 100});
        batcher.DrawQuad({}, {{10, 10}, {30, 30}}, {}, kSolid);
        notLayers[i](batcher);
        Dimming dimming;
        // The addresses are compared, so an equal copy would not do: with nothing to remove, the
        // input list itself comes back.
        EXPECT_EQ(&dimming.Apply(batcher.list()), &batcher.list()) << "case " << i;
        EXPECT_EQ(dimming.Dimmed(Color{0.2f, 0.4f, 0.6f}), (Color{0.2f, 0.4f, 0.6f})) << "case " << i;
    }
}

using DimmingDrawingTest = RenderTest;

TEST_F(DimmingDrawingTest, ADimmingLayerTakenIntoWhatItCoversLooksTheSameAndCostsNoScreen) {
    Show(Square(kRed, 40), {5, 5});
    Show(Square({0, 200, 100, 128}, 40), {25, 25});
    SpriteView& faded = Show(Square({250, 250, 0, 255}, 30), {50, 10});
    faded.SetAlpha(0.4f);
    Show(Square({90, 60, 255, 160}, 20), {60, 60}).SetMaterial(Material::Create(Shader::Glow));
    // The overlay handler captures this by reference, so changing it later alters what the next
    // capture draws.
    Rect layer = kWhole;
    Renderer::Get().overlay.Add([&](Batcher& batcher) {
        batcher.DrawQuad({}, layer, {}, {.color = Color{0.1f, 0.2f, 0.05f, 0.55f}});
        batcher.DrawQuad({}, {{40, 40}, {70, 70}}, {}, {.color = Color{0.9f, 0.8f, 0.7f, 0.5f}});
    });
    const Pixels taken = gameEngine.Capture();
    const float takenOverdraw = gameEngine.stats().overdraw;
    // A pixel short of the right edge, the layer is drawn as a layer.
    layer.max.x = kSide - 1;
    const Pixels drawn = gameEngine.Capture();
    // The layer drawn the ordinary way covers 99 of 100 columns, so it costs 0.99 of a screen more
    // than the one taken out.
    EXPECT_NEAR(takenOverdraw, gameEngine.stats().overdraw - (kSide - 1.0f) / kSide, 1e-3f);

    int worst = 0;
    for (int y = 0; y < kSide; ++y) {
        // The last column is left out, as the narrower layer does not dim it.
        for (int x = 0; x < kSide - 1; ++x) {
            const Rgba a = taken.At(x, y);
            const Rgba b = drawn.At(x, y);
            worst = std::max(
                {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    }
    // One step of 255 is allowed, because the two ways round their colours at different points.
    EXPECT_LE(worst, 1);
    // The background too is dimmed, and what is drawn over the layer is not.
    EXPECT_THAT(taken.At(95, 50), IsAbout(14, 28, 7));
    // Green as an example: 200 at half alpha over black is 100, the layer makes it 100 * 0.45 + 28
    // = 73, and the quad above, 204 at half alpha, gives about 138. Dimming that quad too would
    // make it darker.
    EXPECT_THAT(taken.At(55, 45), IsAbout(122, 138, 104));
}

} // namespace
} // namespace brumvale::engine
