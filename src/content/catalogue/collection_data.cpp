/*
 * Reads a collection from its XML node: the five element ids come from attributes, and the rewards
 * come from the child nodes, split into ordinary ones and a single special one.
 */
#include "content/catalogue/collection_data.h"

#include "content/catalogue/xml_attributes.h"
#include "content/globals/game_constants.h"

namespace brumvale {
namespace {

bool IsOrdinaryReward(std::string_view itemId) {
    return itemId == GameConstants::RESOURCE_COINS || itemId == GameConstants::RESOURCE_EXPERIENCE ||
           itemId == GameConstants::RESOURCE_OIL_CANISTER;
}

} // namespace

LibraryItemCollectionData LibraryItemCollectionData::createFromXMLNode(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    LibraryItemCollectionData collection;
    // Just the exact text "true" disables a collection; a missing attribute or "1" leaves it
    // enabled.
    collection.disabled = attributes.TextOrEmpty("disabled") == "true";
    collection.elements = {attributes.Text("item1"), attributes.Text("item2"), attributes.Text("item3"),
                           attributes.Text("item4"), attributes.Text("item5")};

    ForEachElement(element, [&](const pugi::xml_node& child, std::string_view) {
        const XmlAttributes row(child);
        if (!row.Has("item") || !row.Has("cnt")) {
            return;
        }
        PriceVO reward(row.TextOrEmpty("item"), row.UInt("cnt"));
        if (IsOrdinaryReward(reward.item)) {
            collection.rewards.push_back(std::move(reward));
        } else {
            // One slot holds the special reward, so with two such rows the later replaces the
            // earlier.
            collection.rewardSpecial = std::move(reward);
        }
    });
    return collection;
}

} // namespace brumvale
