/*
 * Tests repainting only what changed between frames. The damage tests pass marks and rectangles
 * straight to Damage::Next and JoinRects and check which areas come back. The picture tests draw
 * real scenes: each frame moves things, calls Step and then Compare, which captures the picture
 * painted in part and again whole. The counters that Compare raises are judged after the last
 * frame, for equal pixels and for enough frames having been painted only in part.
 */
#include "engine/render/damage.h"
#include "engine/render/render_test.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace brumvale::engine {
namespace {

constexpr Vec2 kTarget(320.0f, 240.0f);

// An area without width or height counts as covered, since no point of it is tried. The points
// start half a unit from the area's own corner: for one that runs from 202.5 to 232.5 they are
// 203, 204 and so on up to 232.
bool Covers(const std::vector<Rect>& rects, const Rect& area) {
    // Checked at the middle of each pixel of the area.
    for (float y = area.min.y + 0.5f; y < area.max.y; ++y) {
        for (float x = area.min.x + 0.5f; x < area.max.x; ++x) {
            if (std::ranges::none_of(rects, [&](const Rect& rect) { return rect.Contains({x, y}); })) {
                return false;
            }
        }
    }
    return true;
}

TEST(DamageTest, PaintsWhereShapesMovedCameGoneOrChangedOrder) {
    const Rect a = Rect::FromCorner({10, 10}, {20, 20});
    const Rect b = Rect::FromCorner({25, 15}, {20, 20});
    const Rect c = Rect::FromCorner({200, 100}, {30, 30});
    const Rect moved = Rect::FromCorner({202.5f, 100}, {30, 30});
    const std::vector<ShapeMark> first{{1, a}, {2, b}, {3, c}};
    struct Case {
        const char* what;
        std::vector<ShapeMark> next;
        std::vector<Rect> painted;
        std::vector<Rect> untouched;
    };
    // Whatever a case lists in neither column may be painted or not. Swapping a and b has to paint
    // at least their overlap, from (25, 15) to (30, 30). When b goes, the part of a left of x = 25
    // must stay untouched although it borders on b, so a shared edge must not count as
    // overlapping.
    const std::vector<Case> cases{
        {"nothing changed", first, {}, {a, b, c}},
        {"one moved", {{1, a}, {2, b}, {4, moved}}, {c, moved}, {a, b}},
        {"one went", {{1, a}, {3, c}}, {b}, {a.Intersection(Rect::FromCorner({0, 0}, {25, 40})), c}},
        {"two changed order", {{2, b}, {1, a}, {3, c}}, {a.Intersection(b)}, {c}},
        {"one came", {{1, a}, {2, b}, {3, c}, {5, moved}}, {moved}, {a, b}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Damage damage;
        // A new Damage has no earlier frame to compare with, so its first answer is the whole
        // picture. The second call gives the answer under test.
        EXPECT_TRUE(damage.Next(first, kTarget, 7, false).whole);
        const Damage::Frame& frame = damage.Next(each.next, kTarget, 7, false);
        ASSERT_FALSE(frame.whole);
        for (const Rect& area : each.painted) {
            EXPECT_TRUE(Covers(frame.picture, area));
        }
        for (const Rect& area : each.untouched) {
            EXPECT_FALSE(
                std::ranges::any_of(frame.picture, [&](const Rect& rect) { return rect.Overlaps(area); }));
        }
        EXPECT_TRUE(damage.Next(each.next, kTarget, 8, false).whole) << "a new background repaints all";
    }
}

TEST(DamageTest, JoinsRectanglesIntoFewThatDoNotOverlap) {
    std::vector<Rect> rects;
    // Five rows of eight, none touching another: in a row they start 36.5 apart and are 12.5 wide.
    // The last ends at x = 297.2, so the bounds cut nothing off, and only joining can bring the
    // number down.
    for (int i = 0; i < 40; ++i) {
        rects.push_back(Rect::FromCorner(Vec2(i * 7.3f, (i % 5) * 40.2f), {12.5f, 9.1f}));
    }
    const Rect bounds{Vec2(0.0f), kTarget};
    const std::vector<Rect> joined = JoinRects(rects, bounds, Damage::kMostRects);
    EXPECT_LE(joined.size(), Damage::kMostRects);
    for (const Rect& rect : rects) {
        EXPECT_TRUE(Covers(joined, rect.Intersection(bounds)));
    }
    for (size_t i = 0; i < joined.size(); ++i) {
        // The sides going in are fractions, such as 7.3 and 19.8, so whole ones show that the
        // joined rectangles were rounded.
        for (const float side : {joined[i].min.x, joined[i].min.y, joined[i].max.x, joined[i].max.y}) {
            EXPECT_EQ(side, std::floor(side)) << "in whole pixels";
        }
        for (size_t j = i + 1; j < joined.size(); ++j) {
            EXPECT_FALSE(joined[i].Overlaps(joined[j]));
        }
    }
}

TEST(DamageTest, KeepsManyBoxesFarApartInRectanglesOfTheirOwn) {
    // The letters of two rows of buttons at opposite corners, as a moved camera leaves them to be painted.
    std::vector<Rect> rects;
    for (int i = 0; i < 60; ++i) {
        // Letters start 4.5 apart and are 5 wide, so neighbours in a row overlap by half a pixel,
        // while rows 9 apart leave a gap of one.
        const Vec2 letter(static_cast<float>(i % 20) * 4.5f, static_cast<float>(i / 20) * 9.0f);
        rects.push_back(Rect::FromCorner(Vec2(6.0f) + letter, {5.0f, 8.0f}));
        rects.push_back(Rect::FromCorner(kTarget - Vec2(100.0f, 40.0f) + letter, {5.0f, 8.0f}));
    }
    const Rect bounds{Vec2(0.0f), kTarget};
    const std::vector<Rect> joined = JoinRects(rects, bounds, Damage::kMostRects);
    EXPECT_LE(joined.size(), Damage::kMostRects);
    for (const Rect& rect : rects) {
        EXPECT_TRUE(Covers(joined, rect));
    }
    // Lies between the two groups, which end at (96.5, 32) and begin at (220, 200). One rectangle
    // around both would cross it.
    const Rect between = Rect::FromCorner({120.0f, 60.0f}, {80.0f, 100.0f});
    EXPECT_FALSE(std::ranges::any_of(joined, [&](const Rect& rect) { return rect.Overlaps(between); }));
    // Adding up areas is right only because the joined rectangles do not overlap, which the inner
    // loop checks. The groups span about 90.5 by 26 each, some 4700 together, against a limit of
    // 19200; one rectangle around both would take about 67000.
    float area = 0.0f;
    for (size_t i = 0; i < joined.size(); ++i) {
        area += joined[i].width() * joined[i].height();
        for (size_t j = i + 1; j < joined.size(); ++j) {
            EXPECT_FALSE(joined[i].Overlaps(joined[j]));
        }
    }
    EXPECT_LT(area, 0.25f * kTarget.x * kTarget.y);
}

/// A still field of overlapping, partly see-through squares under things that move, come and go.
class KeptPictureTest : public RenderTest {
protected:
    KeptPictureTest() {
        Screen::Get().Resize(static_cast<int>(kTarget.x), static_cast<int>(kTarget.y));
        // Half the target's height as size, centred on the target, makes one unit of the scene one
        // pixel, which the steps in the tests below rely on.
        camera.SetSize(kTarget.y / 2);
        camera.node().SetLocalPosition(kTarget / 2.0f);
        for (int i = 0; i < 120; ++i) {
            // Shade stays within 40 to 239, so it and its complement fit a byte; the blue value
            // wraps around. Each square has a sort order of its own, 0 to 119, because with
            // see-through colours the order changes the pixels.
            const auto shade = static_cast<std::uint8_t>(40 + (i * 37) % 200);
            const Rgba color{shade, static_cast<std::uint8_t>(255 - shade), static_cast<std::uint8_t>(i * 11),
                             200};
            Show(Square(color, 30 + i % 4 * 9), Vec2((i * 53) % 300, (i * 29) % 220)).SetSortOrder(i);
        }
    }

    /// Paints only what changed and, beside it, the whole picture, and counts the frames that differ.
    void Compare() {
        // The stats are read before CaptureWhole, so that they tell of the frame painted in part.
        // The pixels must then match exactly, without tolerance.
        const Pixels kept = gameEngine.Capture();
        partial += gameEngine.stats().painted < 1.0f ? 1 : 0;
        layered += gameEngine.stats().layered ? 1 : 0;
        const Pixels whole = gameEngine.CaptureWhole();
        differing += std::ranges::equal(kept.data(), whole.data()) ? 0 : 1;
    }

    int partial = 0;
    int layered = 0;
    int differing = 0;
};

TEST_F(KeptPictureTest, PaintsWhatChangedToTheSamePixelsAsTheWholePicture) {
    // A large see-through square drifts over the field by parts of a pixel, as a cloud does.
    SpriteView& cloud = Show(Square({250, 250, 255, 90}, 150), {10, 20});
    cloud.SetSortOrder(1'000);
    SpriteView& walker = Show(Square(kRed, 6), {40, 40});
    const TexturePtr sign = Texture::Create(8, 8);
    SpriteView& board = Show(Sprite::FromTexture(sign, Vec2(0.0f)), {250, 200});
    board.SetSortOrder(2'000);
    std::vector<SpriteView*> comers;
    for (int frame = 0; frame < 240; ++frame) {
        cloud.node().SetLocalPosition(Vec2(10.0f + frame * 0.37f, 20.0f + frame * 0.21f));
        walker.node().SetLocalPosition(Vec2(40.0f + frame % 90, 40.0f + frame % 30));
        // The walker goes behind some squares of the field and in front of others.
        walker.SetSortOrder(frame % 120);
        // Frame 0 meets this condition and the next, so its square is shown and destroyed before
        // it is ever drawn. After that the oldest goes first, and its pointer leaves the list at
        // once so that nothing uses it again.
        if (frame % 17 == 0) {
            comers.push_back(&Show(Square(kGreen, 12), Vec2((frame * 7) % 280, (frame * 13) % 200)));
        }
        if (frame % 23 == 0 && !comers.empty()) {
            comers.front()->Destroy();
            comers.erase(comers.begin());
        }
        // The sign changes its pixels while its place, size and order stay the same, so comparing
        // positions alone would miss it.
        if (frame % 40 == 0) {
            sign->Update(0, 0, Pixels(8, 8, Rgba{static_cast<std::uint8_t>(frame), 90, 200, 255}));
        }
        // Moves the whole view once, by a part of a pixel, in the middle of the run.
        if (frame == 150) {
            camera.node().SetLocalPosition(kTarget / 2.0f + Vec2(3.5f, 0.0f));
        }
        Step();
        Compare();
    }
    EXPECT_EQ(differing, 0);
    // At most 39 of the 240 frames may be painted whole.
    EXPECT_GT(partial, 200) << "most frames paint less than the whole picture";
    EXPECT_GT(layered, 100) << "the cloud is drawn over a kept copy of the field";
}

TEST_F(KeptPictureTest, PanningPaintsWhatCameIntoViewToTheSamePixelsAsTheWholePicture) {
    SpriteView& cloud = Show(Square({250, 250, 255, 90}, 60), {10, 20});
    cloud.SetSortOrder(1'000);
    SpriteView& walker = Show(Square(kRed, 6), {40, 40});
    // A camera that pans by whole pixels both ways, now and then by parts of one, and so far at times that
    // nothing of the last frame stays in view.
    Vec2 at = kTarget / 2.0f;
    for (int frame = 0; frame < 160; ++frame) {
        // The jump of 400 is wider than the view of 320 and is tested first, so frame 39, also a
        // multiple of 13, jumps. That leaves 4 jumps, 12 steps by parts of a pixel and 144 by
        // whole pixels.
        const Vec2 step = frame % 40 == 39 ? Vec2(400.0f, 0.0f)
                          : frame % 13 == 0
                              ? Vec2(0.4f, -0.3f)
                              : Vec2(frame / 20 % 2 ? -7.0f : 5.0f, frame / 30 % 2 ? 3.0f : -2.0f);
        at += step;
        camera.node().SetLocalPosition(at);
        // The cloud goes along with the camera but falls back half a pixel a frame, so it moves on
        // the screen too, while the walker keeps to its path in the scene.
        cloud.node().SetLocalPosition(at - Vec2(50.0f + frame * 0.5f, 40.0f));
        walker.node().SetLocalPosition(Vec2(40.0f + frame % 90, 40.0f + frame % 30));
        Step();
        Compare();
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(partial, 100) << "most panned frames paint the band that came into view and what moved";
}

} // namespace
} // namespace brumvale::engine
