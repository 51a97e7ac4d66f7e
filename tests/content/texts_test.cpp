/*
 * Feeds small XML snippets to the static text table through Parse and compares its fields, its
 * lookup by id and the logged warnings with what is expected. Parsing changes the shared table in
 * place and Reset puts the built-in texts back, so a second parse starts from the leftovers of the
 * first.
 */
#include "content/content_test.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"

namespace brumvale {
namespace {

using TextsTest = ContentTest;

void Parse(const std::string& rows, bool showWarnings = false) {
    VantrelTexts::ParseTexts("<texts>" + rows + "</texts>", showWarnings);
}

TEST_F(TextsTest, TheTableStartsWithBuiltInTexts) {
    EXPECT_EQ(VantrelTexts::TXT_BTN_CANCEL, "Отмена");
    EXPECT_EQ(VantrelTexts::TXT_NPC001_LAST_NAME, "");
    EXPECT_NE(VantrelTexts::TXT_NO_POPULATION, "");
    EXPECT_EQ(VantrelTexts::TXT_SHARE_MISSION.size(), 6u);
}

TEST_F(TextsTest, WhatCountsAsTheTextOfARow) {
    // Blanks stay when the row holds other text, but a row of nothing else counts as empty. A
    // later piece of text replaces an earlier one, and a row that is self-closed or has no id
    // changes nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"<row id='TXT_BTN_OK'> A &amp; B\n</row>", " A & B\n"},
        {"<row id='TXT_BTN_OK'></row>", ""},
        {"<row id='TXT_BTN_OK'> \n </row>", ""},
        {"<row id='TXT_BTN_OK'/>", "OK"},
        {"<row>text</row>", "OK"},
        {"<row id='TXT_BTN_OK'>first<!-- -->second</row>", "second"},
        {"<row id='TXT_BTN_OK'>text<![CDATA[raw]]></row>", "text"},
        {"<row id='TXT_BTN_OK'><b>bold</b></row>", "bold"},
    };
    for (const auto& [row, expected] : cases) {
        // Without this the empty text of the third case would still stand where the fourth expects
        // the built-in "OK".
        VantrelTexts::Reset();
        Parse(row);
        EXPECT_EQ(VantrelTexts::TXT_BTN_OK, expected) << row;
    }
}

TEST_F(TextsTest, EntriesKeepTheirKind) {
    // Options push out the plain text beside them, and the blank between two options is no entry.
    Parse("<row id='TXT_SHARE_MISSION'>plain<option>a</option> <option>b</option></row>"
          "<row id='TXT_SHARE_ON_START'>alone</row><row id='TXT_BTN_OK'><option>yes</option></row>");
    EXPECT_THAT(VantrelTexts::TXT_SHARE_MISSION, testing::ElementsAre("a", "b"));
    EXPECT_THAT(VantrelTexts::TXT_SHARE_ON_START, testing::ElementsAre("alone"));
    EXPECT_EQ(VantrelTexts::TXT_BTN_OK, "yes");
}

TEST_F(TextsTest, RowsBeforeAFaultAreKept) {
    // Parse closes the outer element while the second row is still open, hence the throw.
    EXPECT_ANY_THROW(Parse("<row id='TXT_BTN_OK'>Fine</row><row id='TXT_BTN_PLAY'>Cut"));
    EXPECT_EQ(VantrelTexts::TXT_BTN_OK, "Fine");
    EXPECT_EQ(VantrelTexts::TXT_BTN_PLAY, "Play");
}

TEST_F(TextsTest, WarnsOfUnknownAndUnfilledIdsOnlyWhenAsked) {
    const std::string rows = "<row id='NOVEL'>New</row><row id='TXT_BTN_OK'>Fine</row>";
    Parse(rows);
    EXPECT_EQ(log.TakeWarnings(""), 0);
    Parse(rows, true);
    EXPECT_EQ(log.TakeWarnings("String id not found in VantrelTexts: NOVEL"), 1);
    EXPECT_EQ(log.TakeWarnings("List of not filled texts ids: TXT_PROMO_TEXT;TXT_BTN_CANCEL;"), 1);
}

TEST_F(TextsTest, AnyLabelIsFoundByItsId) {
    Parse("<row id='NOVEL'>New</row><row id='TXT_BTN_OK'>Fine</row>");
    EXPECT_EQ(VantrelTexts::Get("NOVEL"), "New");
    EXPECT_EQ(VantrelTexts::Get("TXT_BTN_OK"), "Fine");
    // Reset also drops labels that have no field of their own; Get then hands back the id.
    VantrelTexts::Reset();
    EXPECT_EQ(VantrelTexts::Get("NOVEL"), "NOVEL");
}

TEST_F(TextsTest, FillsMarkersOnce) {
    // {1} becomes "{2}", which is not filled again with 7. Markers count from 1, so {0} stays.
    EXPECT_EQ(FillText("{2}/{1}/{1} {3} {0} {", "{2}", 7), "7/{2}/{2} {3} {0} {");
}

TEST_F(TextsTest, StartUpTextsFollowTheLanguage) {
    for (const auto& [locale, language] :
         {std::pair{"pt_BR.UTF-8", "pt"}, {"DE", "de"}, {"uk", "en"}, {"", "en"}}) {
        EXPECT_EQ(LocalTexts::LanguageOfLocale(locale), language);
    }
    EXPECT_EQ(LocalTexts::Offer1stBuy(), "Twice More#On First Buy!");
    LocalTexts::Language = LocalTexts::Turkish;
    EXPECT_EQ(LocalTexts::BtnOk(), "TAMAM");
    LocalTexts::Language = "it";
    EXPECT_EQ(LocalTexts::OfString(), "of");
}

} // namespace
} // namespace brumvale
