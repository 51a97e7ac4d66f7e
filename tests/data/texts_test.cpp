/*
 * Compares the text tables with what uses them: the ids named in the source code, the other
 * languages, the items and missions, and the generated XML. Each test reads its tables afresh
 * through Table, and English is the yardstick that the other languages are measured by. Markers
 * and TextIds turn raw text into sets and lists that can be compared, while Wording hides whether
 * an id has one text or a numbered list. The last test parses into the static fields of
 * VantrelTexts, so each language overwrites the one before it.
 */
#include "content/texts/vantrel_texts.h"
#include "contentgen/string_table.h"
#include "data/game_data.h"
#include "data/sources.h"
#include "foundation/util/string_utils.h"

#include <pugixml.hpp>

#include <set>

namespace brumvale {

namespace {

using contentgen::StringTable;
using Texts = GameDataTest;

StringTable Table(const std::string& language) {
    return contentgen::ReadStringTable(BRUMVALE_DATA_FOLDER "/texts/" + language + ".txt");
}

// Cuts three characters at each opening brace, the length of "{1}". As a set it ignores order and
// repetition, so a translation may move a marker or use it twice.
std::set<std::string> Markers(const std::string& text) {
    std::set<std::string> markers;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        markers.insert(text.substr(at, std::string_view("{1}").size()));
    }
    return markers;
}

// Cuts each id from its prefix up to the first character that cannot belong to one. An id that
// ends the code works too: npos minus the position is still longer than the rest, and substr stops
// at the end.
std::vector<std::string> TextIds(const std::string& code) {
    constexpr std::string_view kPrefix = "TXT_";
    std::vector<std::string> ids;
    for (size_t at = code.find(kPrefix); at != std::string::npos; at = code.find(kPrefix, at + 1)) {
        ids.push_back(
            code.substr(at, code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", at) - at));
    }
    // A bare prefix, as in "TXT_" followed by a quote or a small letter, names no text.
    std::erase(ids, kPrefix);
    return ids;
}

/// The text of an id, or the first wording of a list; null when the table has neither.
const std::string* Wording(const StringTable& table, const std::string& id) {
    // Lists are numbered from 1, so "[1]" is enough to show that a list exists.
    const auto found = table.find(table.contains(id) ? id : id + "[1]");
    return found == table.end() ? nullptr : &found->second;
}

TEST_F(Texts, EveryIdInTheCodeHasAText) {
    const StringTable english = Table("en");
    const std::vector<std::string> ids = TextIds(ReadSources());
    // Without a known id here, a search that found no sources would pass the loop below unnoticed.
    ASSERT_THAT(ids, testing::Contains("TXT_BTN_OK"));
    for (const std::string& id : ids) {
        EXPECT_TRUE(Wording(english, id)) << id;
    }
}

TEST_F(Texts, ATextHasMarkersExactlyWhereTheCodeFillsThem) {
    const StringTable english = Table("en");
    for (const char* folder : {"gameplay", "server", "shop", "transport", "ui", "windows"}) {
        for (const std::string& statement : StringUtils::Split(ReadSources(folder), ';')) {
            const size_t filling = statement.find("FillText(");
            const bool fills = filling != std::string::npos;
            // Of the texts in a statement that fills, the first after the call is the one it fills.
            std::vector<std::string> ids = TextIds(statement.substr(fills ? filling : 0));
            // At most one id is kept when the statement fills, and none stays none; otherwise all
            // of them are checked.
            ids.resize(fills ? std::min<size_t>(ids.size(), 1) : ids.size());
            for (const std::string& id : ids) {
                const std::string* text = Wording(english, id);
                // Fails both ways: a filled text without "{1}" and an unfilled text with it. An id
                // without a text counts as having no marker.
                EXPECT_EQ(text && Markers(*text).contains("{1}"), fills) << id << " in" << statement;
            }
        }
    }
}

TEST_F(Texts, EveryLanguageHasEveryLineWithTheSameMarkers) {
    const StringTable english = Table("en");
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        StringTable table = Table(language);
        for (const auto& [id, text] : english) {
            // Taking each line out of the table leaves behind only those that English lacks, which
            // the check after the loop reports.
            const auto line = table.extract(id);
            if (!line || line.mapped().empty() != text.empty()) {
                ADD_FAILURE() << id << " is not translated";
                // The handle may be empty here, and an empty one has no mapped text to compare.
                continue;
            }
            EXPECT_EQ(Markers(line.mapped()), Markers(text)) << id;
        }
        EXPECT_THAT(table, testing::IsEmpty()) << "these lines are not in English";
    }
}

TEST_F(Texts, ItemAndMissionTextsBelongToItemsAndMissions) {
    pugi::xml_document missions;
    ASSERT_TRUE(missions.load_file(BRUMVALE_DATA_FOLDER "/missions.xml"));
    std::set<std::string> missionIds;
    for (const pugi::xml_node mission : missions.document_element().children("mission")) {
        missionIds.insert(mission.attribute("id").value());
    }
    for (const auto& [id, text] : Table("en")) {
        // "wheat.title" belongs to "wheat"; ids without a dot have no owner to look up.
        if (const size_t dot = id.find('.'); dot != std::string::npos) {
            const std::string owner = id.substr(0, dot);
            EXPECT_TRUE(_library.getItemById(owner) || missionIds.contains(owner)) << id;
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
        // The blank at the end has to survive the parsing of the XML.
        EXPECT_THAT(VantrelTexts::TXT_CONNECTION_LOST, testing::EndsWith(" "));

        Library library;
        library.Load(ReadGenerated("content/" + language + "/library.xml"));
        // Stops here on a difference, before the lookup of an item that may not have loaded is
        // dereferenced.
        ASSERT_EQ(library.items().size(), _library.items().size());
        EXPECT_EQ(library.getItemById("wheat")->title, table.at("wheat.title"));
        // The marks of where a long name may break arrive as soft hyphens.
        for (const LibraryItemPtr& item : library.items()) {
            EXPECT_THAT(item->title, testing::Not(testing::HasSubstr("\\-"))) << item->id;
        }
    }
    // Shows that at least one name really carries a soft hyphen, since the loop above would also
    // pass if the marks were simply dropped.
    EXPECT_THAT(Table("de").at("item_parcel.title"), testing::HasSubstr("\u00AD"));
    EXPECT_EQ(ReadGenerated("resources/default_text.xml"), ReadGenerated("content/en/texts.xml"));
}

} // namespace

} // namespace brumvale
