#pragma once

#include "content/records/price_vo.h"

namespace brumvale {

/// The picture of one stage of growth.
struct LibraryItemGrowDataRow {
    std::string url;
};

/// How a crop or a tree grows, and what its harvest gives.
struct LibraryItemGrowData {
    /// TYPE_PLANT_FIELD or TYPE_PLANT_TREE.
    int plantType = 0;
    /// Seconds to ripen, and seconds that it then lasts.
    double growTime = 0;
    double witherTime = 0;
    /// The stages in order, then the withered picture.
    std::vector<LibraryItemGrowDataRow> states;
    PriceList bonus;

    LibraryItemGrowData& parseFromXMLNode(const pugi::xml_node& element);

    /// The stage for a growth from 0 to 1; null below 0 and when pictures are lacking.
    const LibraryItemGrowDataRow* getRowByPercent(double growth, bool regrowing) const;
    const LibraryItemGrowDataRow* getFullyGrownState() const { return getRowByPercent(1, false); }
};

} // namespace brumvale
