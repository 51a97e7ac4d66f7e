/*
 * Checks how sprites get from the pages of an atlas to the screen: lookup, placement, batching,
 * sampling near and far, and the reading and releasing of pages. Fixtures write small pages of
 * flat colours with a JSON description, show sprites from them, and read back single pixels whose
 * colour tells which page and which part was drawn. Pages may be read ahead over several frames,
 * on first use, or only while shown, so some tests depend on how many frames are drawn before a
 * pixel is read. The sheet layout is tested as plain arithmetic at the end.
 */
#include "engine/platform/files.h"
#include "engine/render/gl/sheet_layout.h"
#include "engine/render/material.h"
#include "engine/render/render_test.h"

#include <chrono>
#include <thread>

namespace brumvale::engine {
namespace {

/// Three small pages: red with a white corner, green, and thin black and white stripes.
class AtlasTest : public RenderTest {
protected:
    AtlasTest() {
        std::vector pages{Pixels(64, 64, kRed), Pixels(64, 64, kGreen), Pixels(64, 64, kBlack)};
        // The barn's rect starts at 2, so 10 of these 12 texels fall inside it. At two texels to a
        // unit that is a white corner of 5 units at the top left.
        pages[0].Paste(Pixels(12, 12, kWhite), 0, 0);
        // Every other column is white, so the stripes average to middle grey.
        for (int x = 0; x < 64; x += 2) {
            pages[2].Paste(Pixels(1, 64, kWhite), x, 0);
        }
        InstallAtlas(pages, R"(
            "Farm/Barn": {"page": 0, "rect": [2,2,20,20], "scale": 2, "size": [30,20], "offset": [10,4],
                          "pivot": [0.5,0], "border": [1,2,3,4]},
            "farm/grass": {"page": 1, "rect": [2,2,14,14], "scale": 2, "size": [7,7], "offset": [0,0],
                           "pivot": [0,0], "opaque": true},
            "stripes": {"page": 2, "rect": [2,2,60,60], "scale": 1, "size": [60,60], "offset": [0,0],
                        "pivot": [0,0]})");
    }
};

TEST_F(AtlasTest, FindsSpritesInAnyCaseAndMissesInSilence) {
    ASSERT_NE(Sprite::Find("FARM\\barn"), nullptr);
    EXPECT_EQ(Sprite::Find("farm/barn")->border(), (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(Sprite::Find("farm/mill"), nullptr);
    // Names come back in lower case and in order, however the atlas spells them.
    EXPECT_THAT(Sprite::List("Farm/"), testing::ElementsAre("farm/barn", "farm/grass"));
}

TEST_F(AtlasTest, PlacesATrimmedPictureByItsPivotAndOffset) {
    SpriteView& barn = Show(Sprite::Find("farm/barn"), {50, 50});
    // The untrimmed picture is 30 wide with its pivot in the middle, so it starts at 50 - 15 = 35.
    // The offset (10, 4) puts the visible part at 45 to 55 across and 54 to 64 up, and the two
    // black pixels lie just outside it.
    EXPECT_EQ(At(45, 54), kRed);
    EXPECT_EQ(At(44, 54), kBlack);
    EXPECT_EQ(At(45, 53), kBlack);
    EXPECT_EQ(At(46, 62), kWhite);
    barn.SetFlipX(true);
    // Flipping mirrors about x = 50, which leaves the red area where it was and moves the white
    // corner from 45-50 to 50-55.
    EXPECT_EQ(At(53, 62), kWhite);
}

TEST_F(AtlasTest, InterleavedPagesAndMaterialsTakeOneCall) {
    const MaterialPtr glow = Material::Create(Shader::Glow);
    // Page and material change at different intervals, so sprites that share both are seldom
    // neighbours. One call is possible only if neither change breaks the batch.
    for (int i = 0; i < 30; ++i) {
        Show(Sprite::Find(i % 2 ? "farm/grass" : "farm/barn"), {20 + i, 20})
            .SetMaterial(i % 3 ? nullptr : glow);
    }
    // The last sprite, grass without glow, starts at 49 and lies on top here.
    EXPECT_EQ(At(52, 22), kGreen);
    EXPECT_EQ(gameEngine.stats().drawCalls, 1);
}

TEST_F(AtlasTest, AbuttingTilesShowNoSeamsAtAnyZoom) {
    for (int i = 0; i < 30 * 30; ++i) {
        // The integer division picks the row. The 30 by 30 tiles of 7 units reach from -55 to 155,
        // beyond the view at the largest size.
        Show(Sprite::Find("farm/grass"), Vec2(i % 30, i / 30) * 7.0f - 55.0f);
    }
    for (const float size : {25.0f, 33.3f, 50.0f, 61.7f, 75.0f}) {
        camera.SetSize(size);
        // The uneven position and sizes put tile edges between pixel centres, where a gap or a
        // neighbouring texel would show as another colour.
        camera.node().SetLocalPosition(Vec2(50.5f, 49.37f));
        const Pixels pixels = gameEngine.Capture();
        EXPECT_EQ(std::ranges::count(pixels.data(), kGreen), kSide * kSide) << size;
    }
}

TEST_F(AtlasTest, FineDetailAveragesOutWhenZoomedOut) {
    Show(Sprite::Find("stripes"), {20, 20});
    // A pixel now spans three units and so several stripes. Reading a single texel would give
    // black or white, while the smaller copies give the grey.
    camera.SetSize(kSide * 1.5f);
    for (int x = 45; x < 55; ++x) {
        EXPECT_THAT(At(x, 50), IsAbout(128, 128, 128));
    }
}

TEST_F(RenderTest, AFirstFrameDrawsFromMorePagesThanAreReadAtOnce) {
    const std::vector<Rgba> colors{
        kRed, kGreen, kBlue, kWhite, {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};
    std::vector<Pixels> pages;
    std::string sprites;
    for (size_t page = 0; page < colors.size(); ++page) {
        pages.emplace_back(16, 16, colors[page]);
        // Doubled braces are literal ones for fmt. The comma goes before each entry but the first,
        // as JSON allows none after the last.
        sprites += fmt::format(R"({}"page{}": {{"page": {}, "rect": [2,2,12,12], "scale": 1, "size": [12,12],
                                   "offset": [0,0], "pivot": [0,0]}})",
                               page ? "," : "", page, page);
    }
    InstallAtlas(pages, sprites);
    for (size_t page = 0; page < colors.size(); ++page) {
        Show(Sprite::Find(fmt::format("page{}", page)), {12.0f * static_cast<float>(page), 0});
    }
    // All pages are checked in one captured frame, so a page that arrived only with the next would
    // fail.
    const Pixels frame = gameEngine.Capture();
    for (size_t page = 0; page < colors.size(); ++page) {
        // Captured rows count from the top, so height 6 is row kSide - 1 - 6. Each sprite is 12
        // wide and is read at its middle.
        EXPECT_EQ(frame.At(12 * static_cast<int>(page) + 6, kSide - 1 - 6), colors[page]) << page;
    }
}

/// A page that the start reads, green, and two whose pictures only windows show: blue with a white corner,
/// and red.
class PagesShownAloneTest : public RenderTest {
protected:
    static constexpr int kFramesInASecond = 60;

    PagesShownAloneTest() {
        std::vector pages{Pixels(64, 64, kGreen), Pixels(64, 64, kBlue), Pixels(64, 64, kRed)};
        // The white square starts exactly at the portrait's rect, so it is the top left 16 units
        // of the picture.
        pages[1].Paste(Pixels(16, 16, kWhite), 2, 2);
        InstallAtlas(pages, R"(
            "grass": {"page": 0, "rect": [2,2,20,20], "scale": 1, "size": [20,20], "offset": [0,0], "pivot": [0,0]},
            "portrait": {"page": 1, "rect": [2,2,40,40], "scale": 1, "size": [40,40], "offset": [0,0],
                         "pivot": [0,0]},
            "comic": {"page": 2, "rect": [2,2,20,20], "scale": 1, "size": [20,20], "offset": [0,0],
                      "pivot": [0,0]})",
                     "1, 2");
    }

    // The figure belongs to the frames already drawn, so a test must draw, or read a pixel, before
    // asking.
    int Held() const { return gameEngine.stats().pagesShownAlone; }
};

TEST_F(PagesShownAloneTest, AreReadOnlyWhenDrawnAndDrawnAsThoseThatTheStartReads) {
    Show(Sprite::Find("grass"), {0, 0});
    for (int frame = 0; frame < kFramesInASecond; ++frame) {
        gameEngine.Draw();
    }
    // A whole second of frames has passed, so reading ahead would have reached these pages if it
    // included them.
    EXPECT_EQ(Held(), 0);
    Show(Sprite::Find("portrait"), {50, 50});
    EXPECT_EQ(At(10, 10), kGreen);
    // The portrait covers 50 to 90 both ways, and its white corner 50 to 66 across and 74 to 90
    // up.
    EXPECT_EQ(At(52, 88), kWhite);
    EXPECT_EQ(At(70, 70), kBlue);
    EXPECT_EQ(Held(), 1);
    // The page shown alone takes a call of its own beside the one for the shared pages.
    EXPECT_EQ(gameEngine.stats().drawCalls, 2);
    // A third of the size draws from its copy at half size.
    camera.SetSize(kSide * 1.5f);
    // Distances from the middle shrink to a third, so the white corner now lies at 50 to 55 across
    // and 58 to 63 up.
    EXPECT_EQ(At(52, 60), kWhite);
    EXPECT_EQ(At(60, 51), kBlue);
}

TEST_F(PagesShownAloneTest, AreGivenBackSoonAfterNothingDrawnReadsThemAndReadAgainWhenShownAgain) {
    SpriteView& portrait = Show(Sprite::Find("portrait"), {50, 50});
    SpriteView& comic = Show(Sprite::Find("comic"), {10, 50});
    EXPECT_EQ(At(70, 70), kBlue);
    EXPECT_EQ(Held(), 2);
    portrait.node().SetActive(false);
    // A window that closes as the next opens with the same picture does not read its page twice.
    for (int frame = 0; frame < kFramesInASecond / 4; ++frame) {
        gameEngine.Draw();
    }
    EXPECT_EQ(Held(), 2);
    for (int frame = 0; frame < kFramesInASecond; ++frame) {
        gameEngine.Draw();
    }
    // After 75 hidden frames in all the portrait's page has been given back. The comic is still
    // drawn, so its page must stay.
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(At(70, 70), kBlack);
    EXPECT_EQ(At(20, 60), kRed);
    portrait.node().SetActive(true);
    comic.node().SetActive(false);
    // The page was released, so this first frame has to read it again before it can show blue.
    EXPECT_EQ(At(70, 70), kBlue);
    for (int frame = 0; frame < kFramesInASecond; ++frame) {
        gameEngine.Draw();
    }
    EXPECT_EQ(Held(), 1);
    // The white corner shows that the picture came back whole and in its place, not just with the
    // right main colour.
    EXPECT_EQ(At(52, 88), kWhite);
    EXPECT_EQ(At(20, 60), kBlack);
}

/// A page taller than the rows read at once, red above and green below, and a second page.
class TallPageTest : public RenderTest {
protected:
    static constexpr int kRows = 600;
    static constexpr std::chrono::milliseconds kReadingPause{30};

    /// Frames drawn before the sprites are shown read the pages ahead, with a pause after each so that the
    /// reading thread has bands waiting for the next.
    void InstallPages(bool damageSecond, int framesReadAhead = 0) {
        Pixels tall(16, kRows, kRed);
        tall.Paste(Pixels(16, kRows / 2, kGreen), 0, kRows / 2);
        // Noise below its picture, so that most of the file is image data.
        Pixels noisy(64, kRows, kBlue);
        std::uint32_t state = 1;
        for (int y = 16; y < kRows; ++y) {
            // The fixed starting state makes the same noise on each run, and unsigned arithmetic
            // wraps without harm. Noise hardly compresses, whereas flat colour would shrink to
            // almost nothing. Rows above 16 stay blue for the sprite that is read from them.
            for (Rgba& pixel : noisy.Row(y)) {
                state = state * 1664525u + 1013904223u;
                pixel = {std::uint8_t(state >> 24), std::uint8_t(state >> 16), std::uint8_t(state >> 8), 255};
            }
        }
        InstallAtlas({tall, noisy}, R"(
            "top": {"page": 0, "rect": [2,2,12,12], "scale": 1, "size": [12,12], "offset": [0,0], "pivot": [0,0]},
            "low": {"page": 0, "rect": [2,580,12,12], "scale": 1, "size": [12,12], "offset": [0,0], "pivot": [0,0]},
            "blue": {"page": 1, "rect": [2,2,12,12], "scale": 1, "size": [12,12], "offset": [0,0],
                     "pivot": [0,0]})");
        if (damageSecond) {
            const std::filesystem::path file = homeFolder.path() / "resources/sprites/1.png";
            std::string bytes = ReadFile(file).value();
            // Cutting off the last quarter leaves the start of the file readable. The rows of the
            // blue sprite can be decoded before the damage is met, which is the case the damage
            // test needs.
            bytes.resize(bytes.size() * 3 / 4);
            // A failed ASSERT leaves only this helper and not the test that called it.
            ASSERT_TRUE(WritePrivateFile(file, bytes));
        }
        for (int frame = 0; frame < framesReadAhead; ++frame) {
            gameEngine.Draw();
            std::this_thread::sleep_for(kReadingPause);
        }
        Show(Sprite::Find("top"), {20, 20});
        // Its rect starts at row 580, in the green half, so it shows only if the page was read to
        // near its end.
        Show(Sprite::Find("low"), {60, 20});
        Show(Sprite::Find("blue"), {20, 60});
    }

    void ExpectEveryPartNearAndFar() {
        // Sprites are 12 units wide and are read at their middle, so one placed at 20 is read at
        // 26.
        EXPECT_EQ(At(26, 26), kRed);
        EXPECT_EQ(At(66, 26), kGreen);
        EXPECT_EQ(At(26, 66), kBlue);
        // A third of the size draws from the copies at half size.
        camera.SetSize(kSide * 1.5f);
        // The same middles at a third of the distance from 50: 26 becomes 50 - 24 / 3 = 42, and 66
        // becomes 50 + 16 / 3, about 55.
        EXPECT_EQ(At(42, 42), kRed);
        EXPECT_EQ(At(55, 42), kGreen);
        EXPECT_EQ(At(42, 55), kBlue);
    }
};

TEST_F(TallPageTest, ShowsEveryPartOfTheTallPageNearAndFar) {
    InstallPages(false);
    ExpectEveryPartNearAndFar();
}

TEST_F(TallPageTest, APageReadAheadInPartShowsAsOneReadWhenFirstDrawn) {
    // The first frame starts reading the tall page and the second uploads what is waiting of it, which is
    // not yet all; drawing it then has to read the rest.
    InstallPages(false, 2);
    ExpectEveryPartNearAndFar();
}

TEST_F(TallPageTest, APageDamagedPartWayShowsNothingOfItAndIsLogged) {
    InstallPages(true);
    // The undamaged page must not suffer from the failure of the other.
    EXPECT_EQ(At(26, 26), kRed);
    EXPECT_EQ(At(26, 66), kBlack);
    camera.SetSize(kSide * 1.5f);
    // The smaller copy of the damaged page has to stay empty as well, and drawing again must not
    // log the error a second time.
    EXPECT_EQ(At(42, 55), kBlack);
    EXPECT_EQ(log.TakeErrors("1.png cannot be read"), 1);
}

TEST(SheetLayoutTest, EveryPageAndCopyHasRoomOfItsOwn) {
    for (const int maxSide : {8192, 16384}) {
        std::vector<int> rowsInUse;
        for (int count = 1; count <= 12; ++count) {
            // The list grows by one page each round. Every third page uses few rows, such as 303
            // for the third, so full and short pages have to be packed together.
            rowsInUse.push_back(count % 3 ? Texture::kPageSide : count * 101);
            const SheetLayout layout(rowsInUse, maxSide);
            EXPECT_LE(std::max(layout.width(), layout.height()), maxSide);
            const Rect sheet{Vec2(0), Vec2(layout.width(), layout.height())};
            std::vector<Rect> taken;
            for (int i = 0; i < 2 * count; ++i) {
                // Each page has two places: even i is its full size, and odd i its copy at half
                // size.
                const SheetLayout::Place place = layout.PlaceOf(i / 2, i % 2);
                const int shrink = i % 2 + 1;
                // Rows of the half copy must be rounded up. A page of 303 rows needs 152, since
                // 151 * 2 = 302 would lose the last one.
                EXPECT_GE(place.rows * shrink, rowsInUse[i / 2]);
                const Rect rect =
                    Rect::FromCorner(Vec2(place.x, place.y), Vec2(Texture::kPageSide / shrink, place.rows));
                // A rect that equals its own intersection with the sheet lies wholly inside it.
                EXPECT_EQ(rect.Intersection(sheet), rect);
                EXPECT_TRUE(
                    std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(rect); }));
                taken.push_back(rect);
            }
        }
    }
    // Four full pages with their copies do not fit this side, and the constructor has to say so by
    // throwing. The round brackets make a vector of four equal entries.
    EXPECT_THROW(SheetLayout(std::vector(4, Texture::kPageSide), 4096), std::runtime_error);
}

} // namespace
} // namespace brumvale::engine
