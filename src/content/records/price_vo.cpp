/*
 * Reads prices from XML rows or from a flat text of alternating items and counts, and writes them
 * back to that text. Both readers share ParseCount.
 */
#include "content/records/price_vo.h"

#include "content/catalogue/xml_attributes.h"
#include "engine/core/log.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <stdexcept>

namespace brumvale {
namespace {

constexpr char kDelimiter = ';';

// A dynamic price has no fixed number, so its count is kept as 0 and a written price does not
// bring the word back.
uint32_t ParseCount(std::string_view text) {
    return text == PriceVO::kDynamic ? 0 : ParseUInt(text);
}

/// A row has only the two attributes that are wanted, so it is searched directly rather than gathered.
PriceVO ReadRow(const pugi::xml_node& row) {
    const pugi::xml_attribute item = row.attribute("item");
    const pugi::xml_attribute count = row.attribute("cnt");
    if (!item) {
        engine::LogError("Item attribute not specified in price");
    }
    if (!count) {
        engine::LogError("Cnt attribute not specified in price");
    }
    // Checked after both messages, so a row that lacks both attributes logs both before it throws.
    if (!item || !count) {
        throw std::invalid_argument("A price row is incomplete");
    }
    return {item.value(), ParseCount(count.value())};
}

} // namespace

PriceList PriceVO::parsePriceNode(const pugi::xml_node& element) {
    PriceList prices;
    ForEachElement(element, [&](const pugi::xml_node& row, std::string_view name) {
        if (name != "row") {
            engine::LogError("Unknown node name in price");
        }
        prices.push_back(ReadRow(row));
    });
    return prices;
}

PriceList PriceVO::Parse(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const std::vector<std::string> fields = StringUtils::Split(text, kDelimiter);
    // Items and counts must pair up: "coins;5;oil" has three fields and throws, while
    // "coins;5;oil;2" gives two prices.
    if (fields.size() % 2 != 0) {
        throw std::out_of_range(fmt::format("The price \"{}\" has an item without a count", text));
    }
    PriceList prices;
    for (size_t i = 0; i < fields.size(); i += 2) {
        prices.emplace_back(fields[i], ParseCount(fields[i + 1]));
    }
    return prices;
}

std::string PriceVO::encodePriceForRedis(const PriceVO& price) {
    // An item must not contain the delimiter, or Parse would split it.
    return fmt::format("{}{}{}", price.item, kDelimiter, price.cnt);
}

std::string PriceVO::encodePriceVectorForRedis(const PriceList& prices) {
    std::string text;
    for (const PriceVO& price : prices) {
        // Puts the delimiter between prices only. An empty list gives an empty text, which Parse
        // turns back into an empty list.
        if (!text.empty()) {
            text += kDelimiter;
        }
        text += encodePriceForRedis(price);
    }
    return text;
}

} // namespace brumvale
