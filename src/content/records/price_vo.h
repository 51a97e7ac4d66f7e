#pragma once

#include "content/fwd.h"
#include "content/static_id.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// An amount of one catalogue item. Every price, reward and load is a PriceList of these, in written order
/// and unmerged. It is a plain value: to single out one entry of a list, use its position or address.
struct PriceVO {
    /// Stands for an item or a count that is chosen at run time; as a count it reads as 0.
    static constexpr StaticId kDynamic = "{dynamic}";

    std::string item;
    uint32_t cnt = 0;

    PriceVO() = default;
    PriceVO(std::string_view itemId, uint32_t count) : item(itemId), cnt(count) {}

    PriceVO clone() const { return *this; }
    bool isEquals(const PriceVO& other) const { return *this == other; }
    bool operator==(const PriceVO&) const = default;

    /// Reads the `<row item="" cnt=""/>` children of an element. Throws when a row cannot be read.
    static PriceList parsePriceNode(const pugi::xml_node& element);

    /// Reads the text form, "item_coin;5;item_oil;2". Throws on an unpaired field or a bad count.
    static PriceList Parse(std::string_view text);
    static std::string encodePriceForRedis(const PriceVO& price);
    static std::string encodePriceVectorForRedis(const PriceList& prices);
};

} // namespace brumvale
