#include "engine/render/batcher.h"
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
        Batcher batcher(Screen::Get().size());
        Renderer::Get().Record(batcher);
        return batcher.list();
    }

    static SpritePtr Picture(Vec2 size, SpriteBorder border = {}) {
        return std::make_shared<Sprite>(
            "picture", Texture::Create(64, 64),
            Sprite::Layout{.source = {Vec2(0), size}, .size = size, .border = border});
    }
};

TEST_F(WidgetDrawingTest, NineSliceCornersKeepTheirSizeOrShrinkInShape) {
    Widget& box = BoxAt({0, 0}, {200, 100});
    box.node().Add<Image>(Picture({60, 60}, {20, 10, 20, 10}));
    ASSERT_EQ(Record().shapes.size(), 9u);
    EXPECT_THAT(Record().shapes[0].bounds, IsRect(0, 0, 20, 10));
    EXPECT_THAT(Record().shapes[4].bounds, IsRect(20, 10, 160, 80));
    box.SetWidth(20);
    EXPECT_THAT(Record().shapes[0].bounds, IsRect(0, 0, 10, 5));
}

TEST_F(WidgetDrawingTest, AnImageKeepsItsAspectAndFills) {
    Image& image = BoxAt({0, 0}, {100, 100}).node().Add<Image>(Picture({40, 20}));
    image.SetKeepAspect(true);
    EXPECT_THAT(Record().shapes.at(0).bounds, IsRect(0, 25, 100, 50));
    image.SetFillAmount(0.25f);
    EXPECT_THAT(Record().shapes.at(0).bounds, IsRect(0, 25, 25, 50));
    image.SetFillDirection(FillDirection::Clockwise);
    EXPECT_THAT(Record().shapes.at(0).bounds, IsRect(50, 50, 50, 25));
    image.widget().SetSize({kAuto, 60});
    EXPECT_EQ(image.widget().size(), Vec2(120, 60));
}

TEST_F(WidgetDrawingTest, GroupsFadeAndClipsCutWhatIsBelowThem) {
    Widget& frame = BoxAt({100, 100}, {50, 50}).SetClips(true);
    frame.node().Add<Group>().SetAlpha(0.5f);
    Node& inner = Box(frame.node(), {500, 500}).node();
    inner.Add<Group>().SetAlpha(0.4f);
    inner.Add<Image>(Color{});
    const DrawList list = Record();
    EXPECT_THAT(list.shapes.at(0).bounds, IsRect(100, 100, 50, 50));
    EXPECT_EQ(list.points.at(0).color.a, 51);
}

TEST_F(WidgetDrawingTest, GlyphsLieOnScreenPixelsAndAnAnimationMakesNoNewOnes) {
    Screen::Get().Resize(1900, 1069);
    Label& label = BoxAt({100.3f, 100.7f}).node().Add<Label>("Wheat", TextStyle{.outlineWidth = 2});
    const DrawList list = Record();
    ASSERT_EQ(list.shapes.size(), 10u);
    for (const DrawList::Shape& shape : list.shapes) {
        const Vec2 texels = (list.points[shape.firstPoint + 2].uv - list.points[shape.firstPoint].uv) *
                            list.states[shape.state].texture->size();
        const Vec2 corner = shape.bounds.min;
        EXPECT_THAT(shape.bounds, IsRect(std::round(corner.x), std::round(corner.y), std::abs(texels.x),
                                         std::abs(texels.y)));
    }
    const int glyphs = Scene::Get<GlyphAtlas>().glyphCount();
    label.node().SetLocalScale(1.3f);
    EXPECT_NEAR(Record().shapes.at(0).bounds.width(), list.shapes[0].bounds.width() * 1.3f, 0.01f);
    EXPECT_EQ(Scene::Get<GlyphAtlas>().glyphCount(), glyphs);
}

TEST_F(WidgetDrawingTest, PreparedGlyphsAreTheOnesThatATextDraws) {
    const TextStyle style{.outlineWidth = 2};
    Label& label = BoxAt({100.3f, 100.7f}).node().Add<Label>("Wheat", style);
    GlyphAtlas& atlas = Scene::Get<GlyphAtlas>();
    Label::PrepareGlyphs(U"Wheat", style, label.node().GetAbove<Canvas>()->scaleFactor());
    while (atlas.preparing()) {
        atlas.OnFrameEnd();
    }
    // Five letters, with and without the outline, at each phase.
    EXPECT_EQ(atlas.glyphCount(), 5 * 2 * GlyphAtlas::kStepsPerPixel);
    Record();
    EXPECT_EQ(atlas.glyphCount(), 5 * 2 * GlyphAtlas::kStepsPerPixel);
}

} // namespace
} // namespace brumvale::engine
