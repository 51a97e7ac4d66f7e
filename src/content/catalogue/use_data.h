#pragma once

#include "content/records/price_vo.h"

namespace brumvale {

/// What using an item from the inventory does: it opens like a pack, or starts a booster.
struct LibraryItemUseData {
    static constexpr int MODE_UNKNOWN = 0;
    static constexpr int MODE_PACK = 1;
    static constexpr int MODE_BOOSTER = 2;

    /// The items that the use gives.
    PriceList slots;
    int mode = MODE_UNKNOWN;
    /// Seconds that a booster runs.
    uint32_t duration = 0;

    LibraryItemUseData& parseFromXMLNode(const pugi::xml_node& element);

    bool isBooster() const { return mode == MODE_BOOSTER; }
};

} // namespace brumvale
