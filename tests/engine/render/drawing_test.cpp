/*
 * Puts sprites, meshes, masks and screen fills into a small scene, has the engine draw it and
 * compares single pixels of the picture with expected colours. At shows the scene as it stands
 * when it is called, so a test changes a node, material or texture and simply asks again. Its y
 * runs upwards from the bottom, while rows of Pixels and Texture::Update run downwards from the
 * top. Exact colours are checked with EXPECT_EQ, and blended, tinted or compressed ones with
 * IsAbout, which leaves room for rounding.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_view.h"
#include "engine/render/render_test.h"
#include "engine/render/renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

namespace brumvale::engine {
namespace {

using DrawingTest = RenderTest;

// Each step sets a stronger rule against the one before it. With all else equal the later sprite
// wins, a lower z then brings red forward, the sort order overrules that depth, and the layer
// overrules even an order 200,000 lower.
TEST_F(DrawingTest, OrdersByLayerThenOrderThenDepth) {
    SpriteView& red = Show(Square(kRed));
    SpriteView& green = Show(Square(kGreen));
    EXPECT_EQ(At(5, 5), kGreen);
    red.node().SetLocalPosition(Vec3(0, 0, -1));
    EXPECT_EQ(At(5, 5), kRed);
    green.SetSortOrder(100'000);
    red.SetSortOrder(-100'000);
    EXPECT_EQ(At(5, 5), kGreen);
    red.SetSortLayer(SortLayerNamed("Hud"));
    EXPECT_EQ(At(5, 5), kRed);
}

TEST_F(DrawingTest, MaterialPropertiesRecolourWhatSharesThem) {
    const MaterialPtr material = Material::Create();
    Show(Square({200, 100, 0, 255})).SetMaterial(material);
    EXPECT_THAT(At(5, 5), IsAbout(200, 100, 0));
    // The material is changed after the sprite has it, so the next picture must read it afresh.
    // The colour multiplies: 200 * 0.5 = 100, while green and blue stay.
    material->SetColor("_Color", {0.5f, 1, 1});
    EXPECT_THAT(At(5, 5), IsAbout(100, 100, 0));
    // The grey, about 119, comes from the untinted 200, 100, 0, and the tint then halves its red
    // to 60. Tinting first would have left three equal channels.
    material->SetFloat("_DesaturationValue", 1);
    EXPECT_THAT(At(5, 5), IsAbout(60, 119, 119));
    // Brings all three channels down to about 0.35 of what they were: 60 to 21 and 119 to 42.
    material->SetFloat("_Progress", 1);
    EXPECT_THAT(At(5, 5), IsAbout(21, 42, 42));
}

TEST_F(DrawingTest, AWashGivesTheOppositeColourItsHueWithoutDarkeningIt) {
    SpriteView& roof = Show(Square({200, 50, 40, 255}));
    // A plain tint multiplies, so a reddish sprite under pure green keeps nothing but its own
    // green of 50. The wash has to get past 100 from the same two colours.
    roof.SetColor({0, 1, 0});
    EXPECT_THAT(At(5, 5), IsAbout(0, 50, 0));
    roof.SetWashed(true);
    const Rgba washed = At(5, 5);
    EXPECT_GT(washed.g, 100);
    EXPECT_GT(washed.g, 1.5 * std::max(washed.r, washed.b));
}

TEST_F(DrawingTest, BlendsOverOrAddsToWhatIsBehind) {
    Show(Square(kBlue));
    SpriteView& top = Show(Square({255, 0, 0, 128}));
    EXPECT_THAT(At(5, 5), IsAbout(128, 0, 127));
    // The view's alpha multiplies the sprite's own: 128 * 0.5 = 64, which leaves 255 - 64 = 191 of
    // the blue behind.
    top.SetAlpha(0.5f);
    EXPECT_THAT(At(5, 5), IsAbout(64, 0, 191));
    // Glow adds the same 64 of red but takes nothing from what is behind, so blue stays at 255.
    top.SetMaterial(Material::Create(Shader::Glow));
    EXPECT_THAT(At(5, 5), IsAbout(64, 0, 255));
}

TEST_F(DrawingTest, FollowsMovesOfAncestorsIntoAndOutOfView) {
    Node& parent = Node::Create("parent");
    SpriteView& view = Show(nullptr, {5000, 0}, &parent);
    // This frame is drawn while the view has no sprite, so the sprite arrives at a view that has
    // already been through a frame out of sight.
    gameEngine.Draw();
    view.SetSprite(Square(kRed));
    gameEngine.Draw();
    EXPECT_EQ(gameEngine.stats().drawables, 0);

    // Only the parent moves, and its -5000 cancels the child's 5000. The view itself is not
    // touched, yet has to be found in view again.
    parent.SetLocalPosition(Vec2(-5000, 0));
    EXPECT_EQ(At(5, 5), kRed);
    parent.SetActive(false);
    EXPECT_EQ(At(5, 5), kBlack);
    parent.SetActive(true);
    // The view stands at world x 0 and the camera is about to look at 8000, so only the stretched
    // width reaches into the picture. Judging by position or unscaled size would drop it.
    view.node().SetLocalScale(Vec2(900, 1));
    camera.node().SetLocalPosition(Vec2(8000, 50));
    EXPECT_EQ(At(5, 5), kRed);
    view.Destroy();
    Step();
    EXPECT_EQ(At(5, 5), kBlack);
}

TEST_F(DrawingTest, AMaskConfinesOnlyWhatNamesIt) {
    Pixels shape(20, 20);
    // The mask is centred on its node at 20, 20 and spans 10 to 30 both ways. The white patch
    // starts at the top row, so it covers x 10 to 20 and y 20 to 30: 15, 25 shows red, and 15, 15
    // falls in the transparent part.
    shape.Paste(Pixels(10, 10, kWhite), 0, 0);
    Node& node = Node::Create("mask");
    node.SetLocalPosition(Vec2(20, 20));
    Show(Square(kRed, 40)).SetMask(&node.Add<SpriteMask>(Sprite::FromTexture(Texture::FromPixels(shape))));
    Show(Square(kGreen), {60, 60});
    EXPECT_EQ(At(15, 25), kRed);
    EXPECT_EQ(At(15, 15), kBlack);
    EXPECT_EQ(At(5, 25), kBlack);
    EXPECT_EQ(At(65, 65), kGreen);
}

TEST_F(DrawingTest, TheOverlayIsOnTopAndClipped) {
    Show(Square(kBlue, kSide));
    const TexturePtr texture = Texture::FromPixels(Pixels(40, 40, kRed));
    texture->Update(20, 0, Pixels(20, 40, kGreen));
    Renderer::Get().overlay.Add([&](Batcher& batcher) {
        batcher.PushClip({{15, 10}, {90, 30}});
        batcher.DrawQuad({}, {{0, 0}, {40, 40}}, Batcher::kWholeTexture, {texture.get()});
        // Turned by 45 degrees, the square's corners lie 9 * 1.414 = 12.7 from its centre and
        // would reach y 42.7; the clip cuts it at 30.
        batcher.DrawQuad(Affine::From({70, 30, 0}, 45, Vec3(1)), {{-9, -9}, {9, 9}}, {}, {});
        batcher.PopClip();
    });
    EXPECT_EQ(At(14, 20), kBlue);
    EXPECT_EQ(At(19, 20), kRed);
    EXPECT_EQ(At(20, 20), kGreen);
    EXPECT_EQ(At(20, 30), kBlue);
    EXPECT_EQ(At(70, 29), kWhite);
    EXPECT_EQ(At(70, 30), kBlue);

    // The texture has been drawn by now, so the patch must reach what is already in use. Row 19 of
    // 40 from the top is y 20 on the quad.
    texture->Update(18, 19, Pixels(2, 1, kWhite));
    EXPECT_EQ(At(19, 20), kWhite);
}

TEST_F(DrawingTest, ACreatedTextureShowsItsPatchesBeforeAndAfterItIsFirstDrawn) {
    Show(Square(kBlue, kSide));
    const TexturePtr texture = Texture::Create(40, 40);
    texture->Update(0, 0, Pixels(10, 40, kRed));
    texture->Update(5, 0, Pixels(10, 40, {0, 255, 0, 128}));
    Renderer::Get().overlay.Add([&](Batcher& batcher) {
        batcher.DrawQuad({}, {{0, 0}, {40, 40}}, Batcher::kWholeTexture, {texture.get()});
    });
    EXPECT_EQ(At(2, 20), kRed);
    // x 12 lies past the red patch's ten columns, so the half-transparent green mixes with the
    // blue square alone.
    EXPECT_THAT(At(12, 20), IsAbout(0, 128, 127));
    EXPECT_EQ(At(30, 20), kBlue);

    texture->Update(28, 10, Pixels(2, 2, kRed));
    // Covers the smaller patch at the same corner, and the later one must win. Rows 10 to 13 are y
    // 26 to 29, so 30, 28 is white and 30, 20 still lets blue through.
    texture->Update(28, 10, Pixels(4, 4, kWhite));
    EXPECT_EQ(At(30, 20), kBlue);
    EXPECT_EQ(At(30, 28), kWhite);
    EXPECT_EQ(At(2, 20), kRed);
    // Columns 38 to 41 run past the width of 40.
    EXPECT_THROW(texture->Update(38, 0, Pixels(4, 4, kWhite)), std::out_of_range);
}

TEST_F(DrawingTest, ShapesShareCallsOnlyWhereThePictureStaysTheSame) {
    const SpritePtr back = Square(kRed);
    const SpritePtr front = Square(kGreen, 6);
    for (int i = 0; i < 8; ++i) {
        Show(back, {i * 12, 0});
        Show(front, {i * 12, 0});
    }
    EXPECT_EQ(At(86, 2), kGreen);
    // The pairs stand 12 apart and do not touch one another, so all reds can go before all greens
    // although they were added in turns.
    EXPECT_EQ(gameEngine.stats().drawCalls, 2);
    // This red lies over the first green. Joining it to the earlier reds would save a call but put
    // it underneath.
    Show(back);
    EXPECT_EQ(At(2, 2), kRed);
}

TEST_F(DrawingTest, TryingForeseenDrawingLeavesThisFrameAndTheNextAlone) {
    Show(Square(kBlue, kSide));
    Show(Square({255, 0, 0, 128}, 40), {20, 20});
    const auto pixels = [this] {
        const Pixels captured = gameEngine.Capture();
        return std::vector<Rgba>(captured.data().begin(), captured.data().end());
    };
    const std::vector<Rgba> plain = pixels();
    // The trials run between two captures of an unchanged scene, so anything they left behind
    // would show as a difference.
    Renderer::Get().ForeseePlainColor(DrawList::kBlending | DrawList::kTinting);
    Renderer::Get().ForeseePlainColor(DrawList::kTinting);
    EXPECT_EQ(pixels(), plain);
    EXPECT_TRUE(Renderer::Get().TakeForeseen().empty());
    // What the next frame draws goes where it belongs, and a shape is added to it.
    Show(Square(kGreen), {70, 70});
    EXPECT_EQ(At(75, 75), kGreen);
    EXPECT_THAT(At(30, 30), IsAbout(128, 0, 127));
    EXPECT_EQ(At(5, 5), kBlue);
}

TEST_F(DrawingTest, KindsOfDrawingTriedAheadLeaveEveryFrameAlone) {
    // The painter tries one kind of drawing not met yet after each frame, until it has met them all.
    Show(Square(kBlue, kSide));
    Show(Square({255, 0, 0, 128}, 40), {20, 20});
    const Pixels first = gameEngine.Capture();
    constexpr int kFrames = 20;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Pixels again = gameEngine.Capture();
        // Stops at the first frame that differs, so the number printed tells after how many
        // captures the picture changed.
        ASSERT_TRUE(std::ranges::equal(again.data(), first.data())) << "frame " << frame;
    }
}

TEST_F(DrawingTest, ACameraPaintsATextureThatOutlastsItsSubject) {
    Node& subject = Node::Create("subject");
    Mesh mesh;
    mesh.AddQuad({{0, 0}, {10, 10}}, Batcher::kWholeTexture, Color::Hex(0x00FF00));
    subject.Add<MeshView>().SetMesh(mesh);
    Camera& second = subject.Add<Camera>();
    // The size is half the visible height: 20 units on 20 pixels. With the camera at the quad's
    // lower left corner, the quad fills the upper right quarter of the target.
    second.SetSize(10);
    second.SetBackground(Color::Hex(0x0000FF));
    const TexturePtr target = Texture::Create(20, 20);
    second.RenderOnce(*target, subject);
    // The mesh and the camera go before the target is first shown, so the picture must live in the
    // texture itself.
    subject.DestroyNow();

    Show(Sprite::FromTexture(target), {50, 50});
    EXPECT_EQ(At(55, 55), kGreen);
    EXPECT_EQ(At(55, 45), kBlue);
}

TEST_F(DrawingTest, TheVignetteSparesItsHole) {
    camera.SetBackground({});
    const MaterialPtr material = Material::Create(Shader::Vignette);
    material->SetColor("_Color", Color{}.WithAlpha(0.7f));
    material->SetFloat("_PosX", 0.25f);
    material->SetFloat("_PosY", 0.25f);
    material->SetFloat("_Aspect", 1);
    material->SetFloat("_Radius", 0.15f);
    Node::Create("vignette").Add<ScreenFill>().SetMaterial(material);
    // _PosY counts from the top, so 0.25 is y 75 here. The point at 25, 25 is half the screen away
    // from the hole, well beyond its radius of 0.15.
    EXPECT_EQ(At(25, 75), kWhite);
    EXPECT_LT(At(25, 25).g, 100);
}

TEST_F(DrawingTest, RainThickensWithItsDensity) {
    Screen::Get().Resize(400, 400);
    const MaterialPtr material = Material::Create(Shader::Rain);
    material->SetFloat("_brightness", 0.15f);
    material->SetFloat("_lineLength", 0.01f);
    material->SetFloat("_lineWidth", 0.005f);
    Node::Create("rain").Add<ScreenFill>().SetMaterial(material);
    const auto wetPixels = [&](float density) {
        material->SetFloat("_rainDensity", density);
        const Pixels pixels = gameEngine.Capture();
        return std::ranges::count_if(pixels.data(), [](Rgba pixel) { return pixel != kBlack; });
    };
    EXPECT_GT(wetPixels(0.2f), 0);
    // A loose bound: five times the density need only wet more than twice the pixels.
    EXPECT_GT(wetPixels(1), 2 * wetPixels(0.2f));
}

TEST_F(DrawingTest, ScreenAndWorldAgreeAfterAZoomAndAResize) {
    int resizes = 0;
    Screen::Get().resized.Add([&] { ++resizes; });
    Show(Square(kRed), {80, 20});
    gameEngine.Draw();
    Screen::Get().Resize(300, 200);
    // The same size again must not be announced, hence a single call of the callback.
    Screen::Get().Resize(300, 200);
    camera.SetSize(200);
    EXPECT_EQ(resizes, 1);
    // 200 pixels show 2 * 200 units, half a pixel each. From the camera's centre at 50, 50: 150 +
    // 34 * 0.5 = 167 and 100 - 26 * 0.5 = 87.
    EXPECT_EQ(camera.WorldToScreen({84, 24}), Vec2(167, 87));
    EXPECT_EQ(camera.ScreenToWorld({167, 87}), Vec2(84, 24));
    EXPECT_EQ(At(167, 87), kRed);
}

TEST_F(DrawingTest, AScreenshotDecodesToWhatWasDrawn) {
    Show(Square(kRed));
    Shot(homeFolder.path() / "shot.png");
    const std::string bytes = ReadFile(homeFolder.path() / "shot.png").value();
    EXPECT_EQ(Pixels::Decode(bytes).value().At(5, kSide - 5), kRed);
    // Data cut off in the middle, like data that is no picture, gives null instead of throwing.
    EXPECT_EQ(Texture::Decode(bytes.substr(0, 20)), nullptr);
    EXPECT_EQ(Texture::Decode("<html>Not found</html>"), nullptr);
    EXPECT_THROW(Shot(homeFolder.path() / "no/such/folder.png"), std::runtime_error);
}

TEST_F(DrawingTest, ShowsAJpegFile) {
    const std::string file = homeFolder.path() / "photo.jpg";
    // Fifteen pixels of three bytes make 45 bytes a row, which SDL pads to 48, so rows cannot be
    // read as if they followed one another directly.
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 15, 15, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(photo, nullptr, SDL_MapRGB(photo->format, 200, 100, 50));
    IMG_SaveJPG(photo, file.c_str(), 100);
    SDL_FreeSurface(photo);
    Show(Sprite::FromTexture(Texture::Load(file)));
    EXPECT_THAT(At(3, 3), IsAbout(200, 100, 50));
}

} // namespace
} // namespace brumvale::engine
