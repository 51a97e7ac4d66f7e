#include "engine/render/batcher.h"
#include "engine/render/flattening.h"
#include "engine/render/material.h"
#include "engine/render/occlusion.h"
#include "engine/render/paint_passes.h"
#include "engine/render/render_test.h"
#include "engine/render/renderer.h"
#include "engine/render/upright_quads.h"

#include <array>
#include <random>
#include <tuple>

namespace brumvale::engine {
namespace {

/// Premultiplied, 0 to 255.
using Mixed = std::array<float, 4>;

Mixed Premultiplied(Color color) {
    return {color.r * color.a * 255, color.g * color.a * 255, color.b * color.a * 255, color.a * 255};
}

Mixed Over(const Mixed& top, const Mixed& under) {
    Mixed out{};
    for (size_t c = 0; c < out.size(); ++c) {
        out[c] = top[c] + (1.0f - top[3] / 255) * under[c];
    }
    return out;
}

/// The pixels that the list's triangles fill, added up.
float AreaOf(const DrawList& list) {
    float area = 0.0f;
    for (const DrawList::Shape& shape : list.shapes) {
        for (std::uint32_t i = shape.firstIndex; i < shape.firstIndex + shape.indexCount; i += 3) {
            const Vec2 a = list.points[list.indices[i]].position;
            const Vec2 b = list.points[list.indices[i + 1]].position;
            const Vec2 c = list.points[list.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
    }
    return area;
}

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr float kPanelAlpha = 0.8f;
/// The panel shades from its bottom to its top.
constexpr Color kPanelBottom{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kPanelTop{0.5f, 0.5f, 0.0f, 1.0f};
constexpr Rect kPanel{{10, 10}, {90, 90}};
constexpr Rect kCard{{20, 20}, {60, 60}};
constexpr Color kCardColor{1.0f, 1.0f, 1.0f, 0.5f};
/// Something that is not plain, drawn over the panel, and a plain rectangle over part of it.
constexpr Rect kPicture{{65, 65}, {75, 75}};
constexpr Rect kOverPicture{{60, 60}, {80, 80}};

/// A dimming layer, a see-through panel on it with a card, and a picture with a plain rectangle over it.
void DrawWindow(Batcher& batcher, Texture* picture) {
    batcher.DrawQuad({}, {{0, 0}, {100, 100}}, {}, {.color = kDim});
    batcher.DrawShadedQuad({}, kPanel, {kPanelBottom, kPanelBottom, kPanelTop, kPanelTop},
                           {.color = Color{}.WithAlpha(kPanelAlpha)});
    batcher.DrawQuad({}, kCard, {}, {.color = kCardColor});
    batcher.DrawQuad({}, kPicture, Batcher::kWholeTexture, {.texture = picture, .opaque = true});
    batcher.DrawQuad({}, kOverPicture, {}, {.color = kCardColor});
}

TEST(FlatteningTest, PaintsEachPixelWherePlainRectanglesLieOnOneAnotherOnce) {
    const TexturePtr picture = Texture::FromPixels(Pixels(4, 4, kGreen));
    Batcher batcher({100, 100});
    DrawWindow(batcher, picture.get());
    Flattening flattening;
    const DrawList& flat = flattening.Apply(batcher.list());
    // The dimming layer keeps its rim, the panel what the card does not cover; the rectangle over the
    // picture is drawn whole, since the picture lies between it and the panel.
    const float rim = 100 * 100 - kPanel.width() * kPanel.height();
    const float panel = kPanel.width() * kPanel.height() - kCard.width() * kCard.height();
    EXPECT_FLOAT_EQ(AreaOf(flat), rim + panel + kCard.width() * kCard.height() + 10 * 10 + 20 * 20);
    // Each rectangle drawn is a shape of its own, which the occlusion after flattening can take as it is.
    for (const DrawList::Shape& shape : flat.shapes) {
        const auto corners = CornersOf(flat, shape);
        ASSERT_TRUE(corners);
        EXPECT_EQ(shape.bounds, (Rect{(*corners)[0]->position, (*corners)[3]->position}));
    }

    // With one plain rectangle there is nothing to take together.
    Batcher single({100, 100});
    single.DrawQuad({}, kPanel, {}, {.color = kDim});
    single.DrawQuad({}, kPicture, Batcher::kWholeTexture, {.texture = picture.get()});
    EXPECT_EQ(&flattening.Apply(single.list()), &single.list());
}

TEST(FlatteningTest, AClippedShadedQuadKeepsTheShadesOfWhereItIsCut) {
    Batcher batcher({100, 100});
    batcher.PushClip({{0, 25}, {100, 75}});
    const Color black{0, 0, 0};
    batcher.DrawShadedQuad({}, {{0, 0}, {100, 100}}, {black, black, Color{}, Color{}}, {});
    const DrawList& list = batcher.list();
    ASSERT_EQ(list.points.size(), 4u);
    for (const DrawList::Point& point : list.points) {
        const auto grey =
            Rgba::From({point.position.y / 100, point.position.y / 100, point.position.y / 100});
        EXPECT_EQ(point.color, grey) << point.position.y;
    }
    EXPECT_EQ(list.states.at(list.shapes.at(0).state).clip, std::nullopt);
}

/// What the list paints at a point on black, layer by layer as a screen does: each layer over what is there,
/// cut at white. Pictures are plain green.
Mixed PaintedAt(const DrawList& list, Vec2 point) {
    Mixed screen{0, 0, 0, 0};
    for (const DrawList::Shape& shape : list.shapes) {
        const DrawList::State& state = list.states[shape.state];
        if (state.clip && !state.clip->Contains(point)) {
            continue;
        }
        for (std::uint32_t i = shape.firstIndex; i < shape.firstIndex + shape.indexCount; i += 3) {
            const DrawList::Point& a = list.points[list.indices[i]];
            const DrawList::Point& b = list.points[list.indices[i + 1]];
            const DrawList::Point& c = list.points[list.indices[i + 2]];
            const auto cross = [](Vec2 from, Vec2 to, Vec2 p) {
                return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
            };
            const float whole = cross(a.position, b.position, c.position);
            const float wa = cross(b.position, c.position, point) / whole;
            const float wb = cross(c.position, a.position, point) / whole;
            const float wc = 1.0f - wa - wb;
            if (whole == 0.0f || wa < 0.0f || wb < 0.0f || wc < 0.0f) {
                continue;
            }
            const auto channel = [&](std::uint8_t Rgba::*byte) {
                return wa * float(a.color.*byte) + wb * float(b.color.*byte) + wc * float(c.color.*byte);
            };
            Mixed top{channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), channel(&Rgba::a)};
            if (state.texture) {
                top = {0, top[1], 0, top[3]};
            }
            for (size_t k = 0; k < screen.size(); ++k) {
                screen[k] = std::min(255.0f, top[k] + (1.0f - top[3] / 255) * screen[k]);
            }
            break;
        }
    }
    return screen;
}

TEST(FlatteningTest, StacksOfRectanglesAndPicturesPaintAsTheyDoLayerByLayer) {
    constexpr int kTarget = 40;
    // Turned rectangles have no edge through the middle of a pixel, where which side it lies on is a toss-up.
    constexpr float kOffCentre = 0.25f;
    const TexturePtr picture = Texture::FromPixels(Pixels(4, 4, kGreen));
    const MaterialPtr glow = Material::Create(Shader::Glow);
    std::mt19937 random(7);
    const auto number = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto share = [&] { return static_cast<float>(number(0, 20)) / 20; };
    const auto colour = [&] { return Color{share(), share(), share(), 0.2f + 0.8f * share()}; };
    Flattening flattening;
    Occlusion occlusion;
    Occlusion flatOcclusion;
    int merged = 0;
    for (int scene = 0; scene < 150; ++scene) {
        Batcher batcher({kTarget, kTarget});
        for (int shape = number(2, 12); shape > 0; --shape) {
            const Vec2 low(number(0, kTarget - 2), number(0, kTarget - 2));
            const Rect area{low, low + Vec2(number(1, kTarget), number(1, kTarget))};
            const bool clipped = number(0, 5) == 0;
            if (clipped) {
                batcher.PushClip({Vec2(number(0, kTarget / 2)), Vec2(number(kTarget / 2, kTarget))});
            }
            switch (number(0, 6)) {
            case 0:
                batcher.DrawQuad({}, area, Batcher::kWholeTexture,
                                 {.texture = picture.get(), .color = colour(), .opaque = true});
                break;
            case 1:
                batcher.DrawQuad(
                    Affine::From(Vec3(kTarget / 2, kTarget / 2, 0), float(number(1, 3) * 30), Vec3(1.0f)),
                    {kOffCentre - low / 2.0f, kOffCentre + low / 2.0f}, {}, {.color = colour()});
                break;
            case 2:
                batcher.DrawQuad({}, area, {}, {.color = colour(), .material = glow.get()});
                break;
            case 3:
            case 4: {
                const Color from = colour();
                const Color to = Color{share(), share(), share(), number(0, 3) == 0 ? share() : from.a};
                batcher.DrawShadedQuad({}, area, {from, to, from, to}, {});
                break;
            }
            default:
                batcher.DrawQuad({}, area, {},
                                 {.color = number(0, 3) == 0 ? colour().WithAlpha(1) : colour()});
            }
            if (clipped) {
                batcher.PopClip();
            }
        }
        const DrawList& recorded = batcher.list();
        const DrawList& visible = occlusion.Apply(recorded);
        const DrawList& flat = flattening.Apply(visible);
        merged += &flat != &visible;
        const DrawList& painted = &flat == &visible ? flat : flatOcclusion.Apply(flat);
        for (int y = 0; y < kTarget; ++y) {
            for (int x = 0; x < kTarget; ++x) {
                const Vec2 point(float(x) + 0.5f, float(y) + 0.5f);
                const Mixed expected = PaintedAt(recorded, point);
                const Mixed got = PaintedAt(painted, point);
                for (size_t k = 0; k < got.size(); ++k) {
                    ASSERT_NEAR(got[k], expected[k], 2.0f) << "scene " << scene << " at " << x << ", " << y;
                }
            }
        }
    }
    // Many scenes have something to take together.
    EXPECT_GT(merged, 50);
}

TEST(FlatteningTest, LayersThatAddUpToOpaqueHideWhatLiesUnderThem) {
    // A window near the end of its fade: its frame and the panel on it each let a little through, together
    // nothing, so the picture under them need only be drawn around them.
    constexpr Rect kField{{0, 0}, {100, 100}};
    constexpr Rect kFrame{{10, 10}, {90, 90}};
    constexpr Rect kInside{{20, 20}, {80, 80}};
    const TexturePtr picture = Texture::FromPixels(Pixels(4, 4, kGreen));
    Batcher batcher({100, 100});
    batcher.DrawQuad({}, kField, Batcher::kWholeTexture, {.texture = picture.get(), .opaque = true});
    batcher.DrawQuad({}, kFrame, {}, {.color = Color{0.5f, 0.25f, 0.0f, 0.95f}});
    batcher.DrawQuad({}, kInside, {}, {.color = Color{1.0f, 1.0f, 0.5f, 0.99f}});
    // Nearly but not quite opaque: what lies under it still shows, by a level.
    batcher.DrawQuad({}, {{0, 0}, {10, 100}}, {}, {.color = Color{0.0f, 0.0f, 1.0f, 0.5f}});
    batcher.DrawQuad({}, {{0, 0}, {10, 100}}, {}, {.color = Color{0.0f, 0.0f, 1.0f, 0.99f}});

    Occlusion occlusion;
    Flattening flattening;
    Occlusion flatOcclusion;
    const DrawList& visible = occlusion.Apply(batcher.list());
    const DrawList& flat = flattening.Apply(visible);
    const DrawList& painted = flatOcclusion.Apply(flat);
    ASSERT_NE(&painted, &flat);

    DrawList pictureOnly = painted;
    std::erase_if(pictureOnly.shapes,
                  [&](const DrawList::Shape& shape) { return !painted.states[shape.state].texture; });
    EXPECT_FLOAT_EQ(AreaOf(pictureOnly),
                    kField.width() * kField.height() - kInside.width() * kInside.height());
    for (const Vec2 point : {Vec2(50, 50), Vec2(15, 50), Vec2(5, 50), Vec2(95, 95)}) {
        const Mixed expected = PaintedAt(batcher.list(), point);
        const Mixed got = PaintedAt(painted, point);
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k], expected[k], 1.0f) << point.x << ", " << point.y;
        }
    }
}

/// What a list draws: each shape's state, needs and page with its triangles' points, in order.
using Drawn =
    std::vector<std::tuple<int, unsigned, Texture*, std::vector<std::tuple<Vec2, Vec2, Rgba, float>>>>;

Drawn DrawnBy(const DrawList& list) {
    Drawn drawn;
    for (const DrawList::Shape& shape : list.shapes) {
        std::vector<std::tuple<Vec2, Vec2, Rgba, float>> points;
        for (std::uint32_t i = shape.firstIndex; i < shape.firstIndex + shape.indexCount; ++i) {
            const DrawList::Point& point = list.points[list.indices[i]];
            points.emplace_back(point.position, point.uv, point.color, point.desaturation);
        }
        drawn.emplace_back(shape.state, shape.needs, shape.page, std::move(points));
    }
    return drawn;
}

/// A shop over the field, `shown` as far as it has faded in: the field's tiles and what stands on them, a
/// dimming layer, the window's frame and panel, cards with pictures and a line of text on each.
DrawList ShopOverField(Texture& picture, float shown) {
    constexpr Vec2 kTarget{200, 120};
    constexpr float kTile = 20;
    Batcher batcher(kTarget);
    for (float x = 0; x < kTarget.x; x += kTile) {
        for (float y = 0; y < kTarget.y; y += kTile) {
            batcher.DrawQuad({}, Rect::FromCorner({x, y}, Vec2(kTile)), Batcher::kWholeTexture,
                             {.texture = &picture, .opaque = true});
            batcher.DrawQuad({}, Rect::FromCorner({x + 5, y + 5}, Vec2(8)), Batcher::kWholeTexture,
                             {.texture = &picture});
        }
    }
    batcher.DrawQuad({}, {{0, 0}, kTarget}, {}, {.color = Color{0, 0, 0, 0.5f * shown}});
    batcher.DrawQuad({}, {{30, 10}, {170, 110}}, {}, {.color = Color{0.6f, 0.4f, 0.2f, shown}});
    const Color light{1.0f, 0.9f, 0.7f};
    const Color dark{0.9f, 0.8f, 0.6f};
    batcher.DrawShadedQuad({}, {{40, 20}, {160, 100}}, {light, light, dark, dark},
                           {.color = Color{}.WithAlpha(0.9f * shown)});
    for (float left = 45; left < 150; left += 28) {
        const Rect card = Rect::FromCorner({left, 40}, {24, 50});
        batcher.DrawQuad({}, card, {}, {.color = Color{1, 1, 1, 0.8f * shown}});
        batcher.DrawQuad({}, Rect::FromCorner(card.min + Vec2(4, 20), Vec2(16)), Batcher::kWholeTexture,
                         {.texture = &picture, .color = Color{}.WithAlpha(shown)});
        for (float letter = 0; letter < 3; ++letter) {
            batcher.DrawQuad({}, Rect::FromCorner(card.min + Vec2(3 + 6 * letter, 4), {5, 8}),
                             Batcher::kWholeTexture, {.texture = &picture, .color = Color{0, 0, 0, shown}});
        }
    }
    return batcher.list();
}

TEST(FlatteningTest, PassesOverOneCopyInPlaceDrawWhatEachPassOverItsOwnCopyDraws) {
    // As the painter goes over a window's frames: shown, fading out while its layers add up to opaque, and
    // further on, with the same passes from frame to frame.
    const TexturePtr picture = Texture::FromPixels(Pixels(4, 4, kGreen));
    PaintPasses passes;
    for (const float shown : {1.0f, 0.999f, 0.6f, 1.0f}) {
        const DrawList recorded = ShopOverField(*picture, shown);
        Occlusion oneOcclusion;
        Flattening oneFlattening;
        Occlusion oneFlatOcclusion;
        const DrawList& visible = oneOcclusion.Apply(recorded);
        const DrawList& flat = oneFlattening.Apply(visible);
        const DrawList& expected = &flat == &visible ? flat : oneFlatOcclusion.Apply(flat);
        ASSERT_NE(&expected, &recorded) << shown;

        EXPECT_EQ(DrawnBy(passes.Apply(recorded)), DrawnBy(expected)) << shown;
    }
}

using FlatteningDrawingTest = RenderTest;

TEST_F(FlatteningDrawingTest, TheWindowLooksAsItDoesLayerByLayer) {
    Show(Square(kBlue, kSide));
    const TexturePtr picture = Texture::FromPixels(Pixels(4, 4, kGreen));
    Renderer::Get().overlay.Add([&](Batcher& batcher) { DrawWindow(batcher, picture.get()); });

    const Mixed dimmed = Over(Premultiplied(kDim), {0, 0, 255, 255});
    const auto panelAt = [&](int y) {
        const float t = (static_cast<float>(y) + 0.5f - kPanel.min.y) / kPanel.height();
        return Over(Premultiplied(Lerp(kPanelBottom, kPanelTop, t).WithAlpha(kPanelAlpha)), dimmed);
    };
    const Mixed green{0, 255, 0, 255};
    struct Case {
        int x;
        int y;
        Mixed expected;
    };
    for (const Case& c : {
             Case{5, 5, dimmed},
             Case{15, 12, panelAt(12)},
             Case{50, 85, panelAt(85)},
             Case{30, 25, Over(Premultiplied(kCardColor), panelAt(25))},
             Case{40, 55, Over(Premultiplied(kCardColor), panelAt(55))},
             Case{70, 70, Over(Premultiplied(kCardColor), green)},
             Case{62, 78, Over(Premultiplied(kCardColor), panelAt(78))},
         }) {
        EXPECT_THAT(At(c.x, c.y), IsAbout(c.expected[0], c.expected[1], c.expected[2])) << c.x << ", " << c.y;
    }
}

TEST_F(FlatteningDrawingTest, LayersThatAddUpToOpaqueLookTheSameAndWhatTheyHideCostsNothing) {
    // A window at the first step of its fade-out: its frame and the panel on it each let a little through,
    // together nothing, so the red square under the panel need not be drawn.
    Show(Square(kBlue, kSide));
    Show(Square(kRed), {40, 40});
    gameEngine.Draw();
    const float uncovered = gameEngine.stats().overdraw;

    constexpr Rect kFrame{{10, 10}, {90, 90}};
    constexpr Rect kInside{{20, 20}, {80, 80}};
    constexpr Color kFrameColor = Color{1.0f, 0.5f, 0.0f}.WithAlpha(0.95f);
    constexpr Color kInsideColor = Color{1.0f, 1.0f, 0.5f}.WithAlpha(0.99f);
    Renderer::Get().overlay.Add([&](Batcher& batcher) {
        batcher.DrawQuad({}, kFrame, {}, {.color = kFrameColor});
        batcher.DrawQuad({}, kInside, {}, {.color = kInsideColor});
    });
    const auto window = [&](Mixed under) {
        const Mixed frame = Over(Premultiplied(kFrameColor), under);
        return std::array{frame, Over(Premultiplied(kInsideColor), frame)};
    };
    const Mixed blue{0, 0, 255, 255};
    const Mixed red{255, 0, 0, 255};
    for (const auto& [x, y, expected] :
         {std::tuple{5, 5, blue}, std::tuple{15, 50, window(blue)[0]}, std::tuple{50, 85, window(blue)[0]},
          std::tuple{30, 50, window(blue)[1]}, std::tuple{45, 45, window(red)[1]}}) {
        EXPECT_THAT(At(x, y), IsAbout(expected[0], expected[1], expected[2])) << x << ", " << y;
    }
    // The frame's rim and the inside are drawn once each, and the square under the inside not at all.
    EXPECT_NEAR(gameEngine.stats().overdraw,
                uncovered + (kFrame.width() * kFrame.height() - 10 * 10) / (kSide * kSide), 1e-3f);
}

TEST_F(FlatteningDrawingTest, LightThatAddsUpPastWhiteIsCutAtWhiteBeforeWhatLiesOverIt) {
    // Each layer is painted into the screen's bytes, so white plus light stays white, and the dimming
    // layer over it halves that white.
    const MaterialPtr glow = Material::Create(Shader::Glow);
    struct Case {
        const char* name;
        Brush light;
    };
    for (const Case& c : {
             Case{"glow", {.color = Color{0.5f, 0.5f, 0.5f}, .material = glow.get()}},
             Case{"brighter than white", {.color = Color{2.0f, 2.0f, 2.0f, 0.5f}}},
         }) {
        Renderer::Get().overlay.Clear();
        Renderer::Get().overlay.Add([&](Batcher& batcher) {
            batcher.DrawQuad({}, {{0, 0}, {100, 100}}, {}, {.color = Color{}});
            batcher.DrawQuad({}, {{0, 0}, {100, 100}}, {}, c.light);
            batcher.DrawQuad({}, {{0, 0}, {100, 100}}, {}, {.color = kDim});
        });
        EXPECT_THAT(At(50, 50), IsAbout(128, 128, 128)) << c.name;
    }
}

TEST_F(FlatteningDrawingTest, ATexturePaintedWhileAFrameIsPaintedLeavesThatFramesPassesAlone) {
    // Both lists have something to hide and layers to take together, and the texture's is painted through
    // the same passes when the frame's list is found to read it.
    constexpr Color kWhiteHalf = Color{}.WithAlpha(0.5f);
    const TexturePtr painted = Texture::Create(20, 20);
    painted->Paint(Color::Hex(0x0000FF), [&](Batcher& batcher) {
        batcher.DrawQuad({}, {{0, 0}, {20, 20}}, {}, {.color = Color::Hex(0xFF0000)});
        batcher.DrawQuad({}, {{0, 0}, {10, 20}}, {}, {.color = Color::Hex(0x00FF00)});
        batcher.DrawQuad({}, {{10, 0}, {20, 20}}, {}, {.color = kWhiteHalf});
        batcher.DrawQuad({}, {{10, 0}, {20, 20}}, {}, {.color = kDim});
    });
    Show(Square(kBlue, kSide));
    Show(Sprite::FromTexture(painted, Vec2(0.0f)), {40, 40});
    Renderer::Get().overlay.Add([&](Batcher& batcher) {
        batcher.DrawQuad({}, {{0, 0}, {30, 100}}, {}, {.color = Color::Hex(0xFFFF00)});
        batcher.DrawQuad({}, {{70, 0}, {100, 100}}, {}, {.color = kWhiteHalf});
        batcher.DrawQuad({}, {{70, 0}, {100, 100}}, {}, {.color = kDim});
    });

    const Mixed twoLayersOverRed =
        Over(Premultiplied(kDim), Over(Premultiplied(kWhiteHalf), {255, 0, 0, 255}));
    const Mixed twoLayersOverBlue =
        Over(Premultiplied(kDim), Over(Premultiplied(kWhiteHalf), {0, 0, 255, 255}));
    for (const auto& [x, y, expected] : {
             std::tuple{15, 50, Mixed{255, 255, 0, 255}},
             std::tuple{35, 50, Mixed{0, 0, 255, 255}},
             std::tuple{45, 50, Mixed{0, 255, 0, 255}},
             std::tuple{55, 50, twoLayersOverRed},
             std::tuple{85, 50, twoLayersOverBlue},
         }) {
        EXPECT_THAT(At(x, y), IsAbout(expected[0], expected[1], expected[2])) << x << ", " << y;
    }
}
} // namespace
} // namespace brumvale::engine
