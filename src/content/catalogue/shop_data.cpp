/*
 * Reads an item's shop entry and answers where it is listed and whether it is hidden. One table of
 * tabs drives the reading, the sort key and the default tab, so all three agree on names and
 * order.
 */
#include "content/catalogue/shop_data.h"

#include "content/catalogue/xml_attributes.h"
#include "content/globals/vantrel_globals.h"
#include "engine/core/log.h"

#include <algorithm>
#include <limits>

namespace brumvale {
namespace {

using Data = LibraryItemShopData;

// Ties a tab's name to its attribute and to the member that holds the position, so that loops can
// treat the tabs alike.
struct Tab {
    std::string_view name;
    std::string_view attribute;
    int Data::*position;
};

// The order decides the default tab: an item listed in both houses and misc gets houses.
constexpr Tab kTabs[] = {
    {"farm", "tabFarm", &Data::tabFarm},
    {"houses", "tabHouses", &Data::tabHouses},
    {"production", "tabProduction", &Data::tabProduction},
    {"transport", "tabTransport", &Data::tabTransport},
    {"special", "tabSpecial", &Data::tabSpecial},
    {"commerce", "tabCommerce", &Data::tabCommerce},
    {"electricity", "tabElectricity", &Data::tabElectricity},
    {"municipal", "tabMunicipal", &Data::tabMunicipal},
    {"decoration", "tabDecor", &Data::tabDecor},
    {"misc", "tabMisc", &Data::tabMisc},
};

// Puts items that have no tab of their own far back in misc.
constexpr int kLastPosition = 9999;
/// Makes the position count before the level in a sort key.
constexpr int64_t kPositionWeight = 10000;

} // namespace

LibraryItemShopData& LibraryItemShopData::parseFromXMLNode(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    serialPurchase = attributes.TextOrEmpty("serialPurchase") == "1";
    minLevel = attributes.Int("minLevel");
    eventId = attributes.TextOrEmpty("event_id");
    for (const Tab& tab : kTabs) {
        this->*tab.position = attributes.Int(tab.attribute);
    }
    newTill = attributes.UInt("new_till");
    hiddenFlag = attributes.Int("hidden");
    hiddenBeforeMissionComplete = attributes.Text("hidden_before_mission");

    // Has to follow the loop that reads the positions. Only zeros count as having no tab, so a
    // negative position prevents the move to misc.
    if (std::ranges::all_of(kTabs, [this](const Tab& tab) { return this->*tab.position == 0; })) {
        tabMisc = kLastPosition;
        engine::LogError("ERROR shop_data_without_tab {} using misc tab",
                         element.parent().attribute("id").as_string("unknown_item"));
    }

    ForEachElement(element, [&](const pugi::xml_node& child, std::string_view name) {
        if (name == "price") {
            price = PriceVO::parsePriceNode(child);
            // Set even when the price element yields an empty list, which keeps the two cases
            // apart.
            hasPrice = true;
        }
    });
    return *this;
}

bool LibraryItemShopData::hidden() const {
    return hiddenFlag > 0 && !VantrelGlobals::IsEventActive(eventId);
}

int LibraryItemShopData::positionInsideTab(std::string_view tab) const {
    const Tab* found = std::ranges::find(kTabs, tab, &Tab::name);
    if (found == std::end(kTabs) || this->*found->position <= 0) {
        return 0;
    }
    // Position 3 at level 12 gives 30012, and position 4 at level 1 gives 40001. Levels have to
    // stay below 10000 for the position to decide. The product is computed in 64 bits and capped,
    // so a position such as 300000 does not overflow the int.
    const int64_t key = minLevel + this->*found->position * kPositionWeight;
    return static_cast<int>(std::min<int64_t>(key, std::numeric_limits<int>::max()));
}

std::optional<std::string> LibraryItemShopData::getDefaultTab() const {
    for (const Tab& tab : kTabs) {
        if (this->*tab.position > 0) {
            return std::string(tab.name);
        }
    }
    return std::nullopt;
}

} // namespace brumvale
