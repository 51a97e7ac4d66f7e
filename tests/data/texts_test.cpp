#include "content/texts/vantrel_texts.h"
#include "contentgen/string_table.h"
#include "data/game_data.h"

#include <set>

namespace brumvale {

namespace {

using contentgen::StringTable;
using Texts = GameDataTest;

StringTable Table(const std::string& language) {
    return contentgen::ReadStringTable(BRUMVALE_DATA_FOLDER "/texts/" + language + ".txt");
}

std::set<std::string> Markers(const std::string& text) {
    std::set<std::string> markers;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        markers.insert(text.substr(at, std::string_view("{1}").size()));
    }
    return markers;
}

TEST_F(Texts, EveryLanguageHasEveryLineWithTheSameMarkers) {
    const StringTable english = Table("en");
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        StringTable table = Table(language);
        for (const auto& [id, text] : english) {
            const auto line = table.extract(id);
            if (!line || line.mapped().empty() != text.empty()) {
                ADD_FAILURE() << id << " is not translated";
                continue;
            }
            EXPECT_EQ(Markers(line.mapped()), Markers(text)) << id;
        }
        EXPECT_THAT(table, testing::IsEmpty()) << "these lines are not in English";
    }
}

TEST_F(Texts, ItemTextsBelongToItems) {
    for (const auto& [id, text] : Table("en")) {
        if (const size_t dot = id.find('.'); dot != std::string::npos) {
            EXPECT_TRUE(_library.getItemById(id.substr(0, dot))) << id;
        }
    }
}

TEST_F(Texts, TheServedFilesOfEveryLanguageLoadWithoutComplaint) {
    for (const std::string language : kLanguages) {
        SCOPED_TRACE(language);
        const StringTable table = Table(language);
        VantrelTexts::ParseTexts(ReadGenerated("content/" + language + "/texts.xml"), true);
        EXPECT_EQ(VantrelTexts::TXT_BTN_CANCEL, table.at("TXT_BTN_CANCEL"));
        EXPECT_THAT(VantrelTexts::TXT_SHARE_MISSION, testing::Contains(table.at("TXT_SHARE_MISSION[2]")));
        EXPECT_THAT(VantrelTexts::TXT_CONNECTION_LOST, testing::EndsWith(" "));

        Library library;
        library.Load(ReadGenerated("content/" + language + "/library.xml"));
        ASSERT_EQ(library.items().size(), _library.items().size());
        EXPECT_EQ(library.getItemById("wheat")->title, table.at("wheat.title"));
    }
    EXPECT_EQ(ReadGenerated("resources/default_text.xml"), ReadGenerated("content/en/texts.xml"));
}

} // namespace

} // namespace brumvale
