#pragma once

#include "content/records/price_vo.h"

#include <optional>

namespace brumvale {

/// An item's price and its place in the shop.
struct LibraryItemShopData {
    /// After a purchase the next copy is offered at once.
    bool serialPurchase = false;
    PriceList price;
    /// Tells an item without any price from one whose price has no rows.
    bool hasPrice = false;
    int minLevel = 0;

    // The position in each tab; 0 where it is not listed.
    int tabTransport = 0;
    int tabSpecial = 0;
    int tabProduction = 0;
    int tabHouses = 0;
    int tabFarm = 0;
    int tabCommerce = 0;
    int tabElectricity = 0;
    int tabMunicipal = 0;
    int tabDecor = 0;
    int tabMisc = 0;

    /// It is marked new before this unix time.
    uint32_t newTill = 0;
    /// Above 0 it is offered only while the event `eventId` runs.
    int hiddenFlag = 0;
    std::string eventId;
    std::optional<std::string> hiddenBeforeMissionComplete;

    LibraryItemShopData& parseFromXMLNode(const pugi::xml_node& element);

    bool hidden() const;
    /// The sort key in the tab "farm", "houses", "production", "transport", "special", "commerce",
    /// "electricity", "municipal", "decoration" or "misc"; 0 when the item is not in it.
    int positionInsideTab(std::string_view tab) const;
    /// The first tab, in that order, that lists the item.
    std::optional<std::string> getDefaultTab() const;
};

} // namespace brumvale
