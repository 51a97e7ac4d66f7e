#pragma once

#include "content/records/price_vo.h"

#include <array>
#include <optional>

namespace brumvale {

/// Five items that earn a reward when all have been gathered.
struct LibraryItemCollectionData {
    std::array<std::optional<std::string>, 5> elements;
    /// Coins, experience and oil canisters; any other item is the special reward.
    PriceList rewards;
    std::optional<PriceVO> rewardSpecial;
    bool disabled = false;

    static LibraryItemCollectionData createFromXMLNode(const pugi::xml_node& element);
};

} // namespace brumvale
