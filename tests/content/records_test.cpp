/*
 * Checks how prices, pending bonuses, news and character names are read from text, XML and JSON,
 * and where each reader forgives bad input or throws.
 */
#include "content/content_test.h"
#include "content/records/news_vo.h"
#include "content/records/value_records.h"
#include "foundation/util/json.h"

#include <pugixml.hpp>

namespace brumvale {
namespace {

using RecordsTest = ContentTest;

TEST_F(RecordsTest, APriceListSurvivesItsTextForm) {
    // These go both ways unchanged: an empty id is legal, repeated ids stay separate, and counts
    // reach the largest 32-bit value.
    const std::pair<std::string, PriceList> cases[] = {
        {"", {}},
        {";5", {{"", 5}}},
        {"item_coin;5;item_coin;4294967295", {{"item_coin", 5}, {"item_coin", 4294967295}}},
    };
    for (const auto& [text, prices] : cases) {
        EXPECT_EQ(PriceVO::Parse(text), prices);
        EXPECT_EQ(PriceVO::encodePriceVectorForRedis(prices), text);
    }
    // A dynamic count is read as 0, and spaces and a plus sign are accepted.
    EXPECT_EQ(PriceVO::Parse("a;{dynamic};b; +2 "), (PriceList{{"a", 0}, {"b", 2}}));
    for (const char* text : {"a", "a;5;", "a;-1", "a;4294967296", "a;x"}) {
        EXPECT_ANY_THROW(PriceVO::Parse(text)) << text;
    }
}

TEST_F(RecordsTest, CommentsAmongPriceRowsArePassedOver) {
    pugi::xml_document document;
    document.load_string("<p><!-- cheap --><row item='a' cnt='1'/>text<line item='b' cnt='2'/></p>",
                         pugi::parse_full);

    EXPECT_EQ(PriceVO::parsePriceNode(document.document_element()), (PriceList{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(log.TakeErrors("Unknown node name in price"), 1);
}

TEST_F(RecordsTest, APendingBonusIsReadFromItsJsonText) {
    const PendingBonusVO bonus(R"("7\/1|sorry||1000|item_coin;100;item_money;5")");
    // The quotes and the escaped slash both vanish from the id, and the empty sender keeps its
    // place between the bars.
    EXPECT_EQ(std::tie(bonus.id, bonus.type, bonus.from, bonus.time), std::tuple("71", "sorry", "", 1000u));
    EXPECT_EQ(bonus.listOfBonuses, (PriceList{{"item_coin", 100}, {"item_money", 5}}));
    // A last id without a count is dropped here, though PriceVO::Parse throws on one.
    EXPECT_EQ(PendingBonusVO("1|a|b|2|item_coin;100;item_oil").listOfBonuses.size(), 1u);
    EXPECT_TRUE(PendingBonusVO(R"("1|a|b|2|")").listOfBonuses.empty());
    for (const char* text : {"1|a|b|2", "1|a|b|soon|", "1|a|b|2|x;{dynamic}"}) {
        EXPECT_ANY_THROW(PendingBonusVO{text}) << text;
    }
}

TEST_F(RecordsTest, NewsIsReadLeniently) {
    const NewsVO news(Json::parse(R"({"id": "abc", "date_start": "12", "network_fb": "1", "network_ok": "1",
                                      "image_url": "\\news//big\\a.png"})"));
    // An id that is no number becomes 0, ok wins over fb, and the path gets single forward slashes
    // with none in front.
    EXPECT_EQ(std::tie(news.id, news.dateStart, news.network, news.imageURL),
              std::tuple(0u, 12u, "ok", "news/big/a.png"));
}

TEST_F(RecordsTest, AnUnknownCharacterIsTheSecretary) {
    EXPECT_EQ(NPC::GetCorrectNPC("villain"), "villain");
    EXPECT_EQ(NPC::GetCorrectNPC("Mayor"), "secretary");
    EXPECT_EQ(NPC::GetCorrectNPC(""), "secretary");
}

} // namespace
} // namespace brumvale
