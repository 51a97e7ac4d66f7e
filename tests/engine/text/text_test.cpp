/*
 * Checks the way of a text from bytes to lines: decoding, colour tags, line breaks, the size that
 * fits a box, and the font's kerning and letters. The fixture's helpers tie the wrapping tests
 * together: WidthOf measures a sample in the font itself, and Wrapped breaks a text at such a
 * width, so the tests need no widths written out as numbers.
 */
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text_block.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace brumvale::engine {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    static float WidthOf(std::string_view text) {
        // The natural width is that of a text of size 1, so it is multiplied by the default size,
        // at which Wrapped starts too.
        return TextBlock(text, {}).NaturalWidth() * TextStyle{}.size;
    }

    static std::vector<std::string> Wrapped(std::string_view text, float width) {
        const TextBlock block(text, {.wrap = true});
        std::vector<std::string> lines;
        // The height of 1000 is ample, so the width alone decides the breaks. A line is a range of
        // letters whose end is excluded.
        for (const TextBlock::Line& line : block.Fit({width, 1000}).lines) {
            std::u32string characters;
            for (size_t i = line.begin; i < line.end; ++i) {
                characters.push_back(block.letters()[i].code);
            }
            lines.push_back(EncodeUtf8(characters));
        }
        return lines;
    }
};

TEST_F(TextTest, Utf8RoundTripsAndBadBytesAreReplaced) {
    EXPECT_EQ(DecodeUtf8("aжİ€🌾"), U"aжİ€🌾");
    EXPECT_EQ(EncodeUtf8(U"aжİ€🌾"), "aжİ€🌾");
    // Each bad sequence, one to four bytes long, gives a single replacement character, and the z
    // after it must survive.
    for (const std::string bad :
         {"\x80", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(bad + "z"), U"\uFFFDz");
    }
}

TEST_F(TextTest, ColorTagsNestAndAnythingElseIsText) {
    const auto runs = SplitColorTags("a<color=#ff0000>b<color=#00ff0000>c</color>d</color>e");
    ASSERT_EQ(runs.size(), 5u);
    // The runs are a, b, c, d and e. A closing tag returns to the colour around it, so d is red
    // again and e has none.
    EXPECT_EQ(runs[2].color, Color::Hex(0x00FF00, 0));
    EXPECT_EQ(runs[3].color, Color::Hex(0xFF0000));
    EXPECT_EQ(runs[4].color, std::nullopt);
    for (const char* text : {"1 < 2", "</color>", "<color=#12>", "<color=#12345g>", "<color=red"}) {
        EXPECT_EQ(SplitColorTags(text).at(0).text, text);
    }
}

TEST_F(TextTest, LinesBreakAtSpacesHyphensAndLineEnds) {
    // Both spaces at the break belong to neither line.
    EXPECT_THAT(Wrapped("one two  three", WidthOf("one two")), ElementsAre("one two", "three"));
    // A carriage return with a line feed is one line end; the line feed after it leaves an empty
    // line.
    EXPECT_THAT(Wrapped("a\r\n\nb", 500), ElementsAre("a", "", "b"));
    EXPECT_THAT(Wrapped("Sofort-Ernte", WidthOf("Sofort-Ern")), ElementsAre("Sofort-", "Ernte"));
    // A hyphen before a number is a minus sign and no place to break, though "cost -" would have
    // fitted.
    EXPECT_THAT(Wrapped("cost -500", WidthOf("cost -5")), ElementsAre("cost", "-500"));
    EXPECT_THAT(Wrapped("ooooo", WidthOf("oo")), ElementsAre("oo", "oo", "o"));
    // Even without any width a line takes one letter, so the breaking comes to an end.
    EXPECT_THAT(Wrapped("a b", 0), ElementsAre("a", "b"));
    EXPECT_THAT(Wrapped("", 0), ElementsAre(""));
}

TEST_F(TextTest, ASoftHyphenTakesNoRoomUnlessALineEndsThereAndThenShowsAHyphen) {
    const std::string marked = "Lebensmittel\u00ADpaket";
    EXPECT_FLOAT_EQ(WidthOf(marked), WidthOf("Lebensmittelpaket"));
    EXPECT_THAT(Wrapped(marked, WidthOf("Lebensmittel-")), ElementsAre("Lebensmittel\u00AD", "paket"));
    // Of the two places the later one is taken, since "Getreide" fits with its hyphen. The soft
    // hyphen stays in the line's range.
    EXPECT_THAT(Wrapped("Ge\u00ADtreide\u00ADsilo", WidthOf("Getreide-")),
                ElementsAre("Ge\u00ADtreide\u00AD", "silo"));
    // Without room for the hyphen the word stays whole, and the text shrinks instead.
    const TextBlock block(marked, {.minSize = 12, .wrap = true});
    const TextBlock::Setting setting = block.Fit({WidthOf("Lebensmittel"), 100});
    EXPECT_LT(setting.size, 24);
    EXPECT_EQ(setting.lines.size(), 2u);
}

TEST_F(TextTest, ATextShrinksBeforeItBreaksAWordAndThenSaysThatItOverflows) {
    const std::string word = "Lagerhauserweiterung";
    for (const bool wrap : {false, true}) {
        const TextBlock block(word, {.minSize = 12, .wrap = wrap});
        EXPECT_EQ(block.Fit({WidthOf(word), 100}).size, 24);
        const TextBlock::Setting shrunk = block.Fit({WidthOf(word) * 0.75f, 100});
        // Three quarters of the width give three quarters of the size: 24 * 0.75 = 18.
        EXPECT_EQ(shrunk.size, 18);
        EXPECT_FALSE(shrunk.overflows);
        EXPECT_EQ(block.Fit({1000, 15}).size, 15);
        // This would need 24 * 0.4 = 9.6, which is below the smallest size of 12.
        EXPECT_TRUE(block.Fit({WidthOf(word) * 0.4f, 100}).overflows);
    }
}

// Pairs worked out ahead, over the frames after they are named, measure what a pair asked for at once does.
TEST_F(TextTest, KerningWorkedOutAheadIsWhatItIsWhenAskedFor) {
    const std::vector<Font::Pair> pairs{{'A', 'V'},   {'T', 'o'}, {'1', '/'},
                                        {U'Г', U'о'}, {'|', '|'}, {' ', 'W'}};
    Font& ahead = Scene::Get<Font>();
    ahead.PrepareKerning(pairs);
    Step();
    // A second font that was told of no pairs, so it has to work out each one when asked.
    Font asked;
    for (const auto& [left, right] : pairs) {
        EXPECT_EQ(ahead.Kerning(left, right), asked.Kerning(left, right))
            << EncodeUtf8(std::u32string{left, right});
    }
    // The bars that each pair is measured between add nothing of their own.
    EXPECT_NEAR(asked.Kerning('|', '|'), 0.0f, 1e-6f);
    EXPECT_LT(asked.Kerning('A', 'V'), 0.0f);
}

TEST_F(TextTest, TheFontHasTheLettersOfEveryLanguage) {
    Font& font = Scene::Get<Font>();
    // The picture drawn for a letter that the font lacks. A letter that gives the same values has
    // no glyph of its own.
    const Coverage missing = font.Rasterise(U'🌾', 30, 0);
    ASSERT_FALSE(missing.values.empty());
    for (const char32_t code : std::u32string_view(U"ğĞışŞİçöüßéèêœñ¿¡ãõЁёЖщъЯ№«»„“’…–—×€")) {
        EXPECT_NE(font.Rasterise(code, 30, 0).values, missing.values) << EncodeUtf8({&code, 1});
    }
}

} // namespace
} // namespace brumvale::engine
