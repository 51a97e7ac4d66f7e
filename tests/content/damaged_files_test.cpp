// Cut and scrambled content files must never crash or hang a reader. These find most under the sanitizers.

#include "content/catalogue/library.h"
#include "content/reset.h"
#include "content/texts/vantrel_texts.h"

#include <gtest/gtest.h>

#include <random>

namespace brumvale {
namespace {

// The items form one chain in which each names the one before it as parent, from d up to a. An
// edit can close it into a ring: with parent_id="d" on b, the way up runs b, d, c and back to b.
constexpr std::string_view kCatalogue = R"(<library>
<item id="a" url="u" title="t" tags="x,y" limit="1"><field sizeX="2" sizeY="2" tags="water"/>
  <shop tabFarm="1" minLevel="2"><price><row item="b" cnt="5"/></price></shop></item>
<item id="b" url="u" title="t" parent_id="a"><modifierData population="3" modWarehouse="4"/>
  <building type="4"><refill refillRate="2"><row item="a" cnt="1"/></refill><production>
  <row idx="1" ingredient1="a" ingredient1_cnt="1" product1="c" product1_cnt="2"/></production></building></item>
<item id="c" url="u" title="t" parent_id="b"><growData type="1" growTime="9" url_1="p" url_2="q" url_3="r"/>
  <car engine="1"><cargo id="a" cnt="1" time="2" fuel="3"/><recipe id="1"><products/></recipe></car></item>
<item id="d" url="u" title="t" parent_id="c"><collection item1="a" item2="d"><row item="b" cnt="1"/></collection>
  <connectable url_h="h" siblings="a"/><person><animation target="a">s</animation></person></item>
</library>)";

constexpr std::string_view kTexts = R"(<texts><row id="TXT_BTN_OK">A &amp; B<!-- c --></row><row id="X"/>
<row id="TXT_SHARE_MISSION"><option>один</option><option><![CDATA[two]]></option></row></texts>)";

class DamagedFilesTest : public testing::Test {
protected:
    static constexpr int kRounds = 1500;

    // Hundreds of damaged copies would flood the console with complaints. The level is global, so
    // the destructor has to set it back for the tests that follow.
    DamagedFilesTest() { engine::SetConsoleLogLevel(engine::LogLevel::Exception); }
    ~DamagedFilesTest() override {
        engine::SetConsoleLogLevel(engine::LogLevel::Warning);
        ResetContent();
    }

    /// Gives `read` many damaged copies. Some must get through and some be refused, or the run shows little.
    template <class Read>
    void ReadDamagedCopies(std::string_view file, Read read) {
        int refused = 0;
        for (int round = 0; round < kRounds; ++round) {
            try {
                // Each round starts from a new copy of the intact text, so damage does not add up.
                read(Damaged(std::string(file)));
            } catch (const std::runtime_error&) {
                ++refused;
            }
        }
        // With 1500 rounds, between 151 and 1349 copies must be refused.
        EXPECT_GT(refused, kRounds / 10);
        EXPECT_LT(refused, kRounds - kRounds / 10);
    }

private:
    std::string Damaged(std::string file) {
        // The ids can link items in wrong ways, the whole numbers sit at the limits of 32 bits,
        // and 1e999 is too large for a double.
        static constexpr std::string_view kValues[] = {"",   "a",          "b",           "c",    "d",
                                                       "-1", "2147483647", "-2147483648", "1e999"};
        // One to three edits are made. A cut at position 0 empties the text, and the loop must
        // then stop, as the next line would divide by a size of zero.
        for (size_t edits = 1 + _random() % 3; edits > 0 && !file.empty(); --edits) {
            const size_t at = _random() % file.size();
            // Of eight kinds, one cuts the file, two overwrite a byte and five replace the next
            // attribute value. When no attribute follows, the edit changes nothing.
            const size_t kind = _random() % 8;
            if (kind == 0) {
                file.resize(at);
            } else if (kind < 3) {
                file[at] = static_cast<char>(_random());
            } else if (const size_t quote = file.find("=\"", at); quote != std::string::npos) {
                const size_t value = quote + 2;
                // If an earlier cut took the closing quote, the length becomes huge and replace
                // limits it to the rest of the text.
                file.replace(value, file.find('"', value) - value, kValues[_random() % std::size(kValues)]);
            }
        }
        return file;
    }

    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 _random{4};
};

TEST_F(DamagedFilesTest, Catalogue) {
    ReadDamagedCopies(kCatalogue, [](const std::string& xml) {
        Library library;
        library.Load(xml);
        for (const LibraryItemPtr& item : library.items()) {
            item->counter = 1;
        }
        for (const LibraryItemPtr& item : library.items()) {
            const LibraryItemPtr first = library.getMostParentObject(item->id);
            // The top of a chain may name a parent, but not one that the library holds.
            EXPECT_EQ(library.getItemById(first->parent_id), nullptr) << xml;
            EXPECT_EQ(library.GetMostChildObject(item)->child_id, std::nullopt) << xml;
            // A chain that went round would count some level twice.
            const size_t levels = 1 + item->counterParents() + item->counterChilds();
            EXPECT_LE(levels, library.items().size()) << xml;
        }
    });
}

TEST_F(DamagedFilesTest, Texts) {
    ReadDamagedCopies(kTexts, [](const std::string& xml) { VantrelTexts::ParseTexts(xml, false); });
}

} // namespace
} // namespace brumvale
