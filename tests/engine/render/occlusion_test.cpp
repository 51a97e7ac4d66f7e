/*
 * Tests leaving out what later opaque rectangles hide. Most record quads in a Batcher, pass its
 * list through Occlusion::Apply and compare the shapes that remain with the recorded ones, using
 * PiecesOf to turn triangles back into rectangles. The last draws a scene with windows over it and
 * checks both the pixels and the overdraw.
 */
#include "engine/render/batcher.h"
#include "engine/render/occlusion.h"
#include "engine/render/render_test.h"
#include "engine/render/renderer.h"

namespace brumvale::engine {
namespace {

constexpr Rect kCover{{5, 5}, {50, 95}};
const Brush kSolid{.color = Color::Hex(0x336699)};

/// The rectangles that the shape's triangles fill, two triangles a rectangle, with the texture coordinates
/// at their lower left corners.
std::vector<std::pair<Rect, Vec2>> PiecesOf(const DrawList& list, const DrawList::Shape& shape) {
    // Holds only for shapes whose indices come in sixes, one rectangle each; a lone triangle would
    // be read past its end. A rectangle with no corner exactly at its lower left yields no piece,
    // so a comparison with the expected pieces fails.
    std::vector<std::pair<Rect, Vec2>> pieces;
    for (std::uint32_t i = shape.firstIndex; i < shape.firstIndex + shape.indexCount; i += 6) {
        // Starts from the first corner and not from an empty box, which would pull the origin into
        // the union.
        Rect box{list.points[list.indices[i]].position, list.points[list.indices[i]].position};
        for (std::uint32_t corner = i; corner < i + 6; ++corner) {
            const Vec2 position = list.points[list.indices[corner]].position;
            box = box.Union({position, position});
        }
        for (std::uint32_t corner = i; corner < i + 6; ++corner) {
            if (const DrawList::Point& point = list.points[list.indices[corner]]; point.position == box.min) {
                pieces.emplace_back(box, point.uv);
                break;
            }
        }
    }
    return pieces;
}

TEST(OcclusionTest, DropsWhatALaterOpaqueRectangleHidesAndCutsWhatItHidesInPart) {
    Batcher batcher({100, 100});
    // Lies wholly inside kCover, which is recorded last, and is the one shape that goes. The band
    // after it sticks out on both sides.
    batcher.DrawQuad({}, {{10, 10}, {30, 30}}, {}, kSolid);
    batcher.DrawQuad({}, {{0, 40}, {100, 60}}, {{0, 0}, {1, 1}}, kSolid);
    const std::vector<Vertex> triangle{{{0, 70}}, {{90, 70}}, {{0, 90}}};
    batcher.DrawTriangles({}, triangle, std::vector<std::uint16_t>{0, 1, 2}, kSolid);
    // Neither lets it hide what lies under them: one is see-through, the other too small to be worth it.
    batcher.DrawQuad({}, {{60, 10}, {70, 20}}, {}, kSolid);
    batcher.DrawQuad({}, {{58, 8}, {72, 22}}, {}, {.color = Color{}.WithAlpha(0.5f)});
    batcher.DrawQuad({}, {{60, 60}, {90, 90}}, {}, kSolid);
    batcher.DrawQuad({}, {{62, 62}, {68, 68}}, {}, kSolid);
    batcher.DrawQuad({}, kCover, {}, kSolid);

    Occlusion occlusion;
    const DrawList& shown = occlusion.Apply(batcher.list());
    // With the first shape gone, every later one moves down a place: the band is now 0, the
    // triangle 1, and shape i was recorded as i + 1.
    ASSERT_EQ(shown.shapes.size(), batcher.list().shapes.size() - 1);

    const DrawList::Shape& band = shown.shapes[0];
    // The bounds stay those of the whole band although its middle is cut out. The right piece
    // starts at x = 50 of 100, hence the texture coordinate 0.5 there.
    EXPECT_EQ(band.bounds, (Rect{{0, 40}, {100, 60}}));
    EXPECT_THAT(PiecesOf(shown, band),
                testing::UnorderedElementsAre(std::pair(Rect{{0, 40}, {5, 60}}, Vec2(0, 0)),
                                              std::pair(Rect{{50, 40}, {100, 60}}, Vec2(0.5f, 0))));
    // A shape that is not a rectangle is drawn whole, unless it is hidden whole.
    EXPECT_EQ(shown.shapes[1].indexCount, 3u);
    for (size_t i = 2; i < shown.shapes.size(); ++i) {
        EXPECT_EQ(shown.shapes[i].bounds, batcher.list().shapes[i + 1].bounds);
        EXPECT_EQ(shown.shapes[i].indexCount, 6u);
    }
}

TEST(OcclusionTest, LeavesAListAloneWhenNothingInItCanHideAnything) {
    Batcher batcher({100, 100});
    batcher.DrawQuad({}, {{10, 10}, {20, 20}}, {}, kSolid);
    batcher.DrawQuad({}, {{0, 0}, {100, 100}}, {}, {.color = Color{}.WithAlpha(0.9f)});
    batcher.DrawQuad({}, {{12, 12}, {18, 18}}, {}, kSolid);
    Occlusion occlusion;
    // Compares addresses: with nothing to hide, Apply hands back the very list it was given and
    // not an equal copy.
    EXPECT_EQ(&occlusion.Apply(batcher.list()), &batcher.list());
}

TEST(OcclusionTest, AFrameOverARectangleLeavesItsStripsWhateverLiesInsideTheFrame) {
    Batcher batcher({100, 100});
    // The frame spans y from 20 to 90 and is wider than this rectangle, so a strip is left below
    // and one above. The upper starts 80 units up a height of 85, hence its texture coordinate of
    // 80 / 85.
    batcher.DrawQuad({}, {{10, 10}, {90, 95}}, {{0, 0}, {1, 1}}, kSolid);
    batcher.DrawQuad({}, {{5, 20}, {95, 90}}, {}, kSolid);
    // Cards on the frame, which one by one would cut the rectangle under it into too many pieces to trim.
    for (int card = 0; card < 8; ++card) {
        const float left = 10.0f + 10.0f * card;
        batcher.DrawQuad({}, {{left, 30}, {left + 8, 50}}, {}, kSolid);
    }
    Occlusion occlusion;
    const DrawList& shown = occlusion.Apply(batcher.list());
    ASSERT_EQ(shown.shapes.size(), batcher.list().shapes.size());
    EXPECT_THAT(PiecesOf(shown, shown.shapes[0]),
                testing::UnorderedElementsAre(std::pair(Rect{{10, 10}, {90, 20}}, Vec2(0, 0)),
                                              std::pair(Rect{{10, 90}, {90, 95}}, Vec2(0, 80 / 85.0f))));
}

using OcclusionDrawingTest = RenderTest;

TEST_F(OcclusionDrawingTest, WhatShowsBesideAWindowIsTheSameAndWhatItHidesCostsNothing) {
    Pixels halves(40, 20, kRed);
    halves.Paste(Pixels(20, 20, kGreen), 20, 0);
    Show(Sprite::FromTexture(Texture::FromPixels(halves), Vec2(0.0f)), {0, 10});
    Show(Square(kBlue), {20, 60});
    gameEngine.Draw();
    // The base for the last check. The windows add 15 * 100 and 85 * 50 pixels and save 15 * 20 of
    // the picture and 10 * 10 of the square, 5350 in all, which is then divided by the screen's
    // area.
    const float uncovered = gameEngine.stats().overdraw;

    Renderer::Get().overlay.Add([](Batcher& batcher) {
        batcher.DrawQuad({}, {{0, 0}, {15, 100}}, {}, {.color = Color{}});
        batcher.DrawQuad({}, {{15, 50}, {100, 100}}, {}, {.color = Color{}});
    });
    EXPECT_EQ(At(14, 15), kWhite);
    EXPECT_EQ(At(15, 15), kRed);
    EXPECT_EQ(At(19, 15), kRed);
    // The colours must still meet at x = 20 once the left 15 columns are cut off. Were the whole
    // texture stretched over the remaining 25, they would meet at 27.5 and this pixel would be
    // red.
    EXPECT_EQ(At(20, 15), kGreen);
    EXPECT_EQ(At(39, 29), kGreen);
    EXPECT_EQ(At(25, 65), kWhite);
    EXPECT_EQ(At(40, 15), kBlack);
    // The square lies wholly under the window, the picture a little.
    EXPECT_NEAR(gameEngine.stats().overdraw,
                uncovered + (15.0f * 100 + 85 * 50 - 15 * 20 - 10 * 10) / (kSide * kSide), 1e-3f);
}

} // namespace
} // namespace brumvale::engine
