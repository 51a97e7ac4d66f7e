/*
 * Checks the path of a picture from its description to the packed atlas. The interpreter turns
 * source text into nodes, DrawSprites makes sprites of them, the cache keeps drawn sprites in a
 * folder, PackPages lays them out on pages and WriteAtlas writes the pages with their index. The
 * fixture holds one interpreter and one folder per test; the packing tests skip the drawing and
 * use blank bitmaps.
 */
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "artgen/pictures/language/interpreter.h"
#include "artgen/pictures/output/atlas.h"
#include "artgen/pictures/output/sprite_cache.h"

namespace brumvale::artgen {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PicturesTest : public testing::Test {
protected:
    // The tests that draw without a cache may never create the folder; remove_all accepts a path
    // that does not exist.
    void TearDown() override { fs::remove_all(folder); }

    /// The last picture that `source` describes.
    Node Describe(std::string_view source) {
        interpreter.Read(source, "test.art", Interpreter::Visibility::Local);
        // Pictures gather in the interpreter over several calls within a test, so the newest is at
        // the back.
        return interpreter.pictures().back();
    }

    std::vector<Sprite> Draw(std::string_view source) { return DrawSprites(Describe(source)); }

    Interpreter interpreter;
    // The process id keeps test programs that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("brumvale-artgen-" + std::to_string(getpid()));
};

TEST_F(PicturesTest, ExpandsTemplatesLoopsAndExpressions) {
    // In the second round i is 2, so dot gets x=2 and its default r becomes 2*2=4. The circle in
    // the block still sees the outer x of 100, and "x -1" is two values, not a subtraction.
    const Node picture = Describe(R"(
        let x = 100
        def dot x r=x*2 { circle x -1 r; children }
        picture "dots/{1 + 2 * 3}" 8,8 { for i in 1..2 { dot i at=i,0 { circle x 0 1 } } })");

    EXPECT_EQ(picture.Text("path", ""), "dots/7");
    ASSERT_EQ(picture.children.size(), 2u);
    const Node& second = picture.children[1];
    EXPECT_EQ(second.Pair("at", {}), glm::vec2(2, 0));
    EXPECT_EQ(second.children.at(0).Number("y"), -1) << "a space ends a value";
    EXPECT_EQ(second.children.at(0).Number("r"), 4);
    EXPECT_EQ(second.children.at(1).Number("x"), 100) << "a block sees its caller's names";
}

TEST_F(PicturesTest, NamesTheFileAndLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"rect 0 0 w 1", "unknown name w"},
        {"rect 0 0 1 1 colour=#fff", "rect has no setting colour"},
        {"rect 0 0 1", "rect needs h"},
        {"rect 0 0 1 1 fill=3", "expected a colour, found 3"},
        {"rect 0 0 1 1 fill=#12345", "#12345 is not a colour"},
        {"rect 0 0 1 1/0", "the result is not a number"},
        {"rect 0 0 1 1 +", "expected a value"},
        {"path \"M0 0 L5\"", "a number is missing"},
        {"box 0 1 #fff", "box is no flat shape"},
        {"model { box 0 1 #fff pattern=\"fur\" }", "unknown pattern fur"},
        {"def again { again }; again", "again calls itself without end"},
    };
    for (const auto& mistake : cases) {
        // A new interpreter for each case keeps definitions and pictures of one mistake away from
        // the next.
        Interpreter fresh;
        const auto draw = [&] {
            fresh.Read("picture \"p\" 8,8 {\n" + mistake.first + "\n}", "bad.art",
                       Interpreter::Visibility::Local);
            DrawSprites(fresh.pictures().back());
        };
        EXPECT_THAT(draw, ThrowsMessage<ArtError>(HasSubstr("bad.art:2: " + mistake.second)));
    }
}

TEST_F(PicturesTest, TrimsAPictureUnlessItIsNineSliced) {
    const Sprite trimmed = Draw(R"(picture "p" 20,30 { rect 4 5 6 10 })").at(0);
    // Two pixels are drawn per unit, so the 6 by 10 rectangle takes 12 by 20, and one spare pixel
    // on each side makes 14 by 22.
    EXPECT_EQ(trimmed.bitmap.size(), glm::ivec2(14, 22));
    // The offset counts from the bottom left: 4 less half a unit of spare edge is 3.5, and 30-15
    // less the same half is 14.5.
    EXPECT_EQ(trimmed.layout.offset, glm::vec2(3.5, 14.5));

    // With a border the full 20 by 30 units are kept, since trimming would move the lines where
    // the picture is sliced.
    EXPECT_EQ(Draw(R"(picture "p" 20,30 border=4 { rect 4 5 6 10 })").at(0).bitmap.size(),
              glm::ivec2(40, 60));
}

TEST_F(PicturesTest, TellsWhetherTheMiddleOfANineSliceIsSolid) {
    struct Case {
        const char* source;
        bool opaqueCentre;
    };
    // A border of 12 leaves the middle from 12 to 28. The first rectangle's round corners stay
    // outside it, the third is half transparent, and the last has no border and so no middle to
    // report.
    for (const Case& c : {
             Case{R"(picture "p" 40,40 border=12 { rect 2 2 36 36 radius=8 fill=#ffffff })", true},
             // Filtering at the middle's edge reaches a pixel that lets the light through.
             Case{R"(picture "p" 40,40 border=12 { rect 11.5 11.5 17 17 fill=#ffffff })", false},
             Case{R"(picture "p" 40,40 border=12 { rect 2 2 36 36 fill=#ffffff80 })", false},
             Case{R"(picture "p" 40,40 { rect 0 0 40 40 fill=#ffffff })", false},
         }) {
        EXPECT_EQ(Draw(c.source).at(0).layout.opaqueCentre, c.opaqueCentre) << c.source;
    }
}

TEST_F(PicturesTest, GivesTheCornerColoursOfAnEvenlyShadedMiddle) {
    const auto coloursOf = [&](const char* source) { return Draw(source).at(0).layout.centreColours; };
    const auto plain = coloursOf(R"(picture "p" 40,40 border=12 { rect 2 2 36 36 radius=8 fill=#336699 })");
    ASSERT_TRUE(plain);
    // The tolerance of 1 is one step of an eight-bit colour channel.
    for (const glm::vec3& corner : *plain) {
        EXPECT_NEAR(corner.r * 255, 0x33, 1);
        EXPECT_NEAR(corner.g * 255, 0x66, 1);
        EXPECT_NEAR(corner.b * 255, 0x99, 1);
    }
    // Shaded from top to bottom: the bottom corners come first, and each pair is alike.
    const auto shaded = coloursOf(R"(picture "p" 40,40 border=12 { rect 0 0 40 40 fill=#ffffff,#000000 })");
    ASSERT_TRUE(shaded);
    EXPECT_LT((*shaded)[0].r, (*shaded)[2].r);
    EXPECT_NEAR((*shaded)[0].r, (*shaded)[1].r, 1e-3f);
    EXPECT_NEAR((*shaded)[2].g, (*shaded)[3].g, 1e-3f);
    // The middle spans 16 of 40 pixels, so its edges lie 12 and 28 pixels down.
    EXPECT_NEAR((*shaded)[2].r, 1.0f - 12.0f / 40, 2.0f / 255);
    EXPECT_NEAR((*shaded)[0].r, 1.0f - 28.0f / 40, 2.0f / 255);

    // Four corner colours can stand for the middle only if blending them gives it back. A radial
    // fill, a dot in an even middle and a see-through middle each rule that out.
    EXPECT_FALSE(coloursOf(R"(picture "p" 40,40 border=12 { rect 0 0 40 40 fill=radial(#ffffff,#000000) })"));
    EXPECT_FALSE(coloursOf(
        R"(picture "p" 40,40 border=12 { rect 0 0 40 40 fill=#ffffff; circle 20 20 3 fill=#000 })"));
    EXPECT_FALSE(coloursOf(R"(picture "p" 40,40 border=12 { rect 2 2 36 36 fill=#ffffff80 })"));
}

TEST_F(PicturesTest, StandsAnObjectOnItsFootprint) {
    const Sprite block = Draw(R"(object "o" 2,3 shadow=false { box 0 2,3,2 #fff outline=0 })").at(0);

    // For a footprint of 2 by 3 this is 128 wide and 32+24+62=118 high. The 62 belongs to the
    // box's height of 2, which makes 31 per unit of height.
    EXPECT_EQ(block.layout.size, glm::vec2(16 * 2 + 32 * 3, 16 * 2 + 8 * 3 + 62));
    EXPECT_NEAR(block.layout.offset.x, 0, 0.5);
    EXPECT_NEAR(block.layout.offset.y, 0, 0.5);
    // The bitmap is in drawn pixels, so its width is divided by the scale before it is compared
    // with the layout.
    EXPECT_NEAR(block.bitmap.width / block.layout.scale, block.layout.size.x, 1);
}

TEST_F(PicturesTest, SplitsAnAnimatedObjectIntoLayersWithOneFrame) {
    const std::vector<Sprite> sprites = Draw(R"(
        object "content/mill" 1,1 { box 0 1 #fff glow=true; moving 2 { ball 0,0,2+phase .2 #f00 } })");

    std::vector<std::string> paths;
    for (const Sprite& sprite : sprites) {
        paths.push_back(sprite.path);
        // The layers are laid over each other, so they must agree on one size even though their
        // trimmed bitmaps differ.
        EXPECT_EQ(sprite.layout.size, sprites[0].layout.size);
    }
    ASSERT_THAT(paths, ElementsAre("content/mill", "templates/mill/lights", "templates/mill/base",
                                   "templates/mill/move_0", "templates/mill/move_1"));
    // The ball climbs with the phase. Between the two frames it rises by half a unit, which at 31
    // per unit is 15.5.
    EXPECT_NEAR(sprites[4].layout.offset.y - sprites[3].layout.offset.y, 15.5, 0.5);
}

TEST_F(PicturesTest, CacheFollowsTheDescriptionAndSurvivesADamagedEntry) {
    const SpriteCache cache(folder);
    const char* scattered = R"(picture "p" 9,9 { circle rand(2,7) 4 2 })";
    const Sprite first = cache.Get(Describe(scattered)).at(0);
    // The extra line pushes the picture down a line and draws a random number before it. Neither
    // may change the circle's own random place, or an edit at the top of a file would redraw what
    // follows.
    const Node moved = Describe(std::string("let earlier = rand(0,1)\n") + scattered);

    EXPECT_EQ(cache.Get(moved).at(0).version, first.version);
    EXPECT_EQ(cache.Get(moved).at(0).bitmap.cells, first.bitmap.cells);
    const fs::path entry = *fs::directory_iterator(folder);
    // Cutting off the last 40 bytes leaves an entry that exists but is incomplete. Get has to
    // notice this and still return the full bitmap.
    fs::resize_file(entry, fs::file_size(entry) - 40);
    EXPECT_EQ(cache.Get(moved).at(0).bitmap.cells, first.bitmap.cells);
    EXPECT_NE(cache.Get(Describe(R"(picture "p" 9,9 { circle 4 4 3 })")).at(0).version, first.version);
}

/// Sprites of random sizes, each in the next of these atlases in turn.
std::vector<Sprite> RandomSprites(const std::vector<std::string>& atlases) {
    // The fixed seed gives the same sizes on each call, so two calls with different atlas lists
    // return sprites that differ only in their atlas. The picking test compares such a pair.
    Random random(1);
    std::vector<Sprite> sprites;
    for (int i = 0; i < 150; ++i) {
        sprites.push_back({"s" + std::to_string(i),
                           atlases[i % atlases.size()],
                           {},
                           Bitmap(glm::ivec2(random.Between(1, 400), random.Between(1, 400)))});
    }
    return sprites;
}

/// Every sprite on a page of its atlas, padding included, with no two overlapping.
void ExpectPackedApart(const std::vector<Page>& pages, const std::vector<Sprite>& sprites) {
    std::size_t packed = 0;
    for (const Page& page : pages) {
        Grid<char> used({kPageSize, kPageSize});
        for (const auto& [sprite, corner] : page.entries) {
            ASSERT_EQ(sprite->atlas, page.entries.front().sprite->atlas) << page.fileName;
            // The corner is that of the picture itself; its padding reaches further out on all
            // four sides, so the occupied area starts before it and is two paddings larger each
            // way.
            const glm::ivec2 low = corner - kPadding;
            const glm::ivec2 size = sprite->bitmap.size() + 2 * kPadding;
            // This has to come before the loop, which reads and writes whole rows through pointers
            // and would run out of the grid for a sprite that sticks out.
            ASSERT_TRUE(used.Contains(low.x, low.y) && used.Contains(low.x + size.x - 1, low.y + size.y - 1));
            for (int y = low.y; y < low.y + size.y; ++y) {
                // A 1 already in the row means that an earlier sprite, or its padding, took that
                // cell.
                ASSERT_EQ(std::count(&used.at(low.x, y), &used.at(low.x, y) + size.x, 1), 0);
                std::fill_n(&used.at(low.x, y), size.x, 1);
            }
            ++packed;
        }
    }
    // Counting the entries catches a sprite that was left out or placed twice.
    EXPECT_EQ(packed, sprites.size());
}

TEST_F(PicturesTest, PacksWithoutOverlapAndRefusesWhatCannotBePacked) {
    const std::vector<Sprite> sprites = RandomSprites({"field"});
    ExpectPackedApart(PackPages(sprites), sprites);

    // A bitmap as wide as the page leaves no room for padding.
    EXPECT_THROW(PackPages({{"a", "ui", {}, Bitmap({kPageSize, 1})}}), std::runtime_error);
    // Two paths that differ only in case are refused, even in different atlases.
    EXPECT_THROW(PackPages({{"a", "ui", {}, Bitmap({1, 1})}, {"A", "field", {}, Bitmap({1, 1})}}),
                 std::runtime_error);
}

/// Taps test a picture's pixels in cells of picking and its half-size copy halves its page, so each picture,
/// moved to a part's pages or staying, lies as it would with them all together, modulo those cells.
TEST_F(PicturesTest, APartOfAnAtlasIsShownAloneAndEveryPictureKeepsItsCellsOfPicking) {
    const std::vector<Sprite> together = RandomSprites({"ui"});
    const std::vector<Sprite> apart = RandomSprites({"ui", "ui/comics", "ui", "ui/loading"});
    std::map<std::string, glm::ivec2> cornerOf;
    // The corners from the single atlas are the reference. Paths, sizes and order are the same in
    // both lists, so a path finds its partner.
    for (const Page& page : PackPages(together)) {
        for (const auto& [sprite, corner] : page.entries) {
            cornerOf[sprite->path] = corner;
        }
    }
    const std::vector<Page> pages = PackPages(apart);
    ExpectPackedApart(pages, apart);
    for (const Page& page : pages) {
        EXPECT_EQ(page.shownAlone, page.entries.front().sprite->atlas != "ui") << page.fileName;
        for (const auto& [sprite, corner] : page.entries) {
            // Only the remainder by 4 must agree: a picture may move from x=6 to x=10, as both
            // leave 2, but not to x=8.
            EXPECT_EQ(corner % 4, cornerOf.at(sprite->path) % 4) << sprite->path;
        }
    }
    // The slash in the atlas name becomes an underscore in the file name, so the pages need no
    // subfolders.
    EXPECT_TRUE(
        std::ranges::any_of(pages, [](const Page& page) { return page.fileName == "ui_comics_0.png"; }));
}

TEST_F(PicturesTest, RewritesOnlyChangedPagesAndDropsOldOnes) {
    std::vector<Sprite> sprites{{"a", "field", {}, Bitmap({3, 4})},
                                {"b", "ui", {}, Bitmap({1, 1})},
                                {"c", "old", {}, Bitmap({1, 1})}};
    WriteAtlas(PackPages(sprites), folder);
    // Emptying the files marks them: a page that is still empty after the second write was left
    // alone, and one with content was written again.
    fs::resize_file(folder / "field_0.png", 0);
    fs::resize_file(folder / "ui_0.png", 0);
    sprites.pop_back();
    // Only the version of "b" rises while its bitmap stays the same, so the version alone must be
    // enough to have its page rewritten.
    ++sprites[1].version;
    WriteAtlas(PackPages(sprites), folder);

    EXPECT_EQ(fs::file_size(folder / "field_0.png"), 0u);
    EXPECT_GT(fs::file_size(folder / "ui_0.png"), 0u);
    EXPECT_FALSE(fs::exists(folder / "old_0.png"));
    const auto index = nlohmann::json::parse(std::ifstream(folder / "index.json"));
    EXPECT_EQ(index["pages"].dump(), R"(["field_0.png","ui_0.png"])");
    EXPECT_EQ(index["pages_shown_alone"].dump(), "[]");
    // The only picture on its page starts 2 pixels in from both edges; its size of 3 by 4 follows
    // without the padding.
    EXPECT_EQ(index["sprites"]["a"]["rect"].dump(), "[2,2,3,4]");
}

} // namespace
} // namespace brumvale::artgen
