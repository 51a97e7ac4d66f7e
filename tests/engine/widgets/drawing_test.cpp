/*
 * Draws widgets into a list of shapes and checks the geometry, colours and textures in it, without
 * looking at pixels. Record takes a fresh list from the renderer each time, so a change to a
 * widget shows in the next call without a frame in between. Sprites are made in memory with just
 * the size and border that a test needs. The last two tests follow glyphs into their atlas, which
 * should grow neither for an animation nor for text that was prepared.
 */
#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/widget_test.h"

namespace brumvale::engine {
namespace {

class WidgetDrawingTest : public WidgetTest {
protected:
    static DrawList Record() {
        // The batcher ends with this call, so the list is handed back by value.
        Batcher batcher(Screen::Get().size());
        Renderer::Get().Record(batcher);
        return batcher.list();
    }

    // The texture's content plays no part; the source size and border decide how the picture is
    // cut up.
    static SpritePtr Picture(Vec2 size, SpriteBorder border = {}) {
        return std::make_shared<Sprite>(
            "picture", Texture::Create(64, 64),
            Sprite::Layout{.source = {Vec2(0), size}, .size = size, .border = border});
    }
};

TEST_F(WidgetDrawingTest, NineSliceCornersKeepTheirSizeOrShrinkInShape) {
    Widget& box = BoxAt({0, 0}, {200, 100});
    box.node().Add<Image>(Picture({60, 60}, {20, 10, 20, 10}));
    // Three rows of three pieces, from the lower left: 0 is a corner and 4 is the middle.
    ASSERT_EQ(Record().shapes.size(), 9u);
    EXPECT_THAT(Record().shapes[0].bounds, IsRect(0, 0, 20, 10));
    EXPECT_THAT(Record().shapes[4].bounds, IsRect(20, 10, 160, 80));
    // Two borders of 20 need 40 where there are 20, so they are halved. The height has room
    // enough, but it is halved as well, which keeps the corners in shape.
    box.SetWidth(20);
    EXPECT_THAT(Record().shapes[0].bounds, IsRect(0, 0, 10, 5));
}

TEST_F(WidgetDrawingTest, AnEvenlyShadedMiddleIsDrawnAsPlainColourWithItsShades) {
    const Color low{0.2f, 0.2f, 0.2f};
    const Color lowRight{0.6f, 0.2f, 0.2f};
    const Color highLeft{0.2f, 0.6f, 0.2f};
    const Color high{0.6f, 0.6f, 0.2f};
    Sprite::Layout layout{.source = {Vec2(0), {60, 60}},
                          .size = {60, 60},
                          .border = {20, 10, 20, 10},
                          .opaqueCentre = true,
                          .centreColors = std::array{low, lowRight, highLeft, high}};
    Image& image = BoxAt({0, 0}, {200, 100})
                       .node()
                       .Add<Image>(std::make_shared<Sprite>("picture", Texture::Create(64, 64), layout));
    image.SetColor(Color{}.WithAlpha(0.5f));
    // Filled to the middle of the centre, which ends there with the shades halfway across.
    image.SetFillAmount(0.5f);
    const DrawList list = Record();
    // The rim right of the fill is left out.
    ASSERT_EQ(list.shapes.size(), 6u);
    // Without the right column each row has two pieces, so the middle comes fourth and not fifth.
    const DrawList::Shape& middle = list.shapes[3];
    EXPECT_EQ(list.states.at(middle.state).texture, nullptr);
    // Half of the whole 200 is 100. The middle runs from 20 to 180, so the fill ends after 80 of
    // its 160.
    EXPECT_THAT(middle.bounds, IsRect(20, 10, 80, 80));
    // Looks for the point that lies exactly on a corner, so the test does not depend on the order
    // of the points.
    const auto colorAt = [&](Vec2 corner) {
        const auto points = std::span(list.points).subspan(middle.firstPoint, middle.pointCount);
        const auto point = std::ranges::find(points, corner, &DrawList::Point::position);
        return point == points.end() ? Rgba{} : point->color;
    };
    // Premultiplied by the image's alpha.
    EXPECT_EQ(colorAt({20, 10}), Rgba::From({0.1f, 0.1f, 0.1f, 0.5f}));
    // Red is halfway between 0.2 and 0.6, which is 0.4, and half of that after the alpha of 0.5.
    EXPECT_EQ(colorAt({100, 10}), Rgba::From({0.2f, 0.1f, 0.1f, 0.5f}));
    EXPECT_EQ(colorAt({100, 90}), Rgba::From({0.2f, 0.3f, 0.1f, 0.5f}));
    EXPECT_EQ(colorAt({20, 90}), Rgba::From({0.1f, 0.3f, 0.1f, 0.5f}));
    // The rim still reads the picture.
    EXPECT_NE(list.states.at(list.shapes.at(0).state).texture, nullptr);

    // A material may grey or tint what it reads, so with one the middle reads the picture too.
    image.SetMaterial(Material::Create());
    const DrawList withMaterial = Record();
    ASSERT_EQ(withMaterial.shapes.size(), 6u);
    EXPECT_NE(withMaterial.states.at(withMaterial.shapes[3].state).texture, nullptr);
}

TEST_F(WidgetDrawingTest, AnImageKeepsItsAspectAndFills) {
    Image& image = BoxAt({0, 0}, {100, 100}).node().Add<Image>(Picture({40, 20}));
    image.SetKeepAspect(true);
    // 40 by 20 fits into 100 by 100 as 100 by 50, with 25 left free above and below.
    EXPECT_THAT(Record().shapes.at(0).bounds, IsRect(0, 25, 100, 50));
    image.SetFillAmount(0.25f);
    EXPECT_THAT(Record().shapes.at(0).bounds, IsRect(0, 25, 25, 50));
    image.SetFillDirection(FillDirection::Clockwise);
    // A quarter turn clockwise from the top covers the upper right quarter of the picture.
    EXPECT_THAT(Record().shapes.at(0).bounds, IsRect(50, 50, 50, 25));
    image.widget().SetSize({kAuto, 60});
    // The free width follows from the height and the aspect: 60 * 40 / 20 = 120.
    EXPECT_EQ(image.widget().size(), Vec2(120, 60));
}

TEST_F(WidgetDrawingTest, GroupsFadeAndClipsCutWhatIsBelowThem) {
    Widget& frame = BoxAt({100, 100}, {50, 50}).SetClips(true);
    frame.node().Add<Group>().SetAlpha(0.5f);
    Node& inner = Box(frame.node(), {500, 500}).node();
    inner.Add<Group>().SetAlpha(0.4f);
    inner.Add<Image>(Color{});
    const DrawList list = Record();
    // The image is 500 wide and high, but its shape ends at the edges of the frame that clips it.
    EXPECT_THAT(list.shapes.at(0).bounds, IsRect(100, 100, 50, 50));
    // The alphas of both groups multiply: 0.5 * 0.4 = 0.2, and 0.2 * 255 = 51.
    EXPECT_EQ(list.points.at(0).color.a, 51);
}

TEST_F(WidgetDrawingTest, AGroupDestroyedThisFrameGivesWayToTheOneThatReplacesIt) {
    Node& node = BoxAt({100, 100}, {50, 50}).node();
    node.Add<Image>(Color{});
    Group& old = node.Add<Group>();
    old.SetAlpha(0.0f);
    // Takes effect at the end of the frame, and none passes here. The old group is still on the
    // node when it is drawn, and its alpha of 0 must not count.
    old.Destroy();
    node.Add<Group>().SetAlpha(0.2f);
    EXPECT_EQ(Record().points.at(0).color.a, 51);
}

TEST_F(WidgetDrawingTest, EachLiveGraphicOfANodeDrawsInTheOrderOfItsComponents) {
    /// Of a type that the drawing has not met before.
    class FramedImage : public Image {
    public:
        using Image::Image;
    };
    Node& node = BoxAt({100, 100}, {50, 50}).node();
    node.Add<Image>(Color{1.0f, 0.0f, 0.0f});
    node.Add<Image>(Color{0.0f, 1.0f, 0.0f}).SetEnabled(false);
    node.Add<Image>(Color{0.0f, 0.0f, 1.0f}).Destroy();
    node.Add<FramedImage>(Color{1.0f, 1.0f, 0.0f});
    const DrawList list = Record();
    // The disabled image and the destroyed one are left out, although neither has gone from the
    // node yet.
    ASSERT_EQ(list.shapes.size(), 2u);
    EXPECT_EQ(list.points.at(list.shapes[0].firstPoint).color, Rgba::From({1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(list.points.at(list.shapes[1].firstPoint).color, Rgba::From({1.0f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(WidgetDrawingTest, GlyphsLieOnScreenPixelsAndAnAnimationMakesNoNewOnes) {
    // A size and a position that put the label on no whole pixel by themselves, so the glyphs have
    // to be moved onto the grid.
    Screen::Get().Resize(1900, 1069);
    Label& label = BoxAt({100.3f, 100.7f}).node().Add<Label>("Wheat", TextStyle{.outlineWidth = 2});
    const DrawList list = Record();
    // Five letters, each drawn once as outline and once as fill.
    ASSERT_EQ(list.shapes.size(), 10u);
    for (const DrawList::Shape& shape : list.shapes) {
        // Points 0 and 2 are opposite corners. Their distance in the texture, in texels, has to be
        // the size on screen, so that one texel covers one pixel. The sign depends on which way
        // the texture runs.
        const Vec2 texels = (list.points[shape.firstPoint + 2].uv - list.points[shape.firstPoint].uv) *
                            list.states[shape.state].texture->size();
        const Vec2 corner = shape.bounds.min;
        EXPECT_THAT(shape.bounds, IsRect(std::round(corner.x), std::round(corner.y), std::abs(texels.x),
                                         std::abs(texels.y)));
    }
    const int glyphs = Scene::Get<GlyphAtlas>().glyphCount();
    // While a node's scale changes, the glyphs at hand are stretched. New ones for each size
    // passed through would fill the atlas.
    label.node().SetLocalScale(1.3f);
    EXPECT_NEAR(Record().shapes.at(0).bounds.width(), list.shapes[0].bounds.width() * 1.3f, 0.01f);
    EXPECT_EQ(Scene::Get<GlyphAtlas>().glyphCount(), glyphs);
}

TEST_F(WidgetDrawingTest, PreparedGlyphsAreTheOnesThatATextDraws) {
    const TextStyle style{.outlineWidth = 2};
    Label& label = BoxAt({100.3f, 100.7f}).node().Add<Label>("Wheat", style);
    GlyphAtlas& atlas = Scene::Get<GlyphAtlas>();
    // The canvas's scale factor is needed because glyphs are made for the size they have on
    // screen, which is not the style's size.
    Label::PrepareGlyphs(U"Wheat", style, label.node().GetAbove<Canvas>()->scaleFactor());
    // Preparation is spread over frames; calling the end of a frame by hand finishes it without
    // running a scene.
    while (atlas.preparing()) {
        atlas.OnFrameEnd();
    }
    // Five letters, with and without the outline, at each phase.
    EXPECT_EQ(atlas.glyphCount(), 5 * 2 * GlyphAtlas::kStepsPerPixel);
    // Drawing the label has to find all its glyphs there. A larger count would mean that other
    // ones had been prepared.
    Record();
    EXPECT_EQ(atlas.glyphCount(), 5 * 2 * GlyphAtlas::kStepsPerPixel);
}

} // namespace
} // namespace brumvale::engine
