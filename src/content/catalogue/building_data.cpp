/*
 * Reads a building's catalogue node into LibraryItemBuildingData. The attributes come before the
 * child nodes because a refill node counts only once the type is known to be a generator. Recipes
 * go into a list with gaps, each at its own index, and RecipeAt looks them up with a check of the
 * bounds.
 */
#include "content/catalogue/building_data.h"

#include "content/catalogue/xml_attributes.h"
#include "engine/core/log.h"

#include <algorithm>

namespace brumvale {
namespace {

/// The list is as long as its highest index, so a wild one must not size it.
constexpr int kMaxRecipeIndex = 9999;

void ReadRecipe(const pugi::xml_node& row, LibraryItemBuildingData& building) {
    const std::optional<int> index = XmlAttributes(row).OptionalInt("idx");
    if (!index) {
        engine::LogError("Production node without index");
    } else if (*index > kMaxRecipeIndex) {
        engine::LogError("Production index {} of building {} is out of range", *index, building.itemId);
    } else if (*index >= 0) {
        // The list only grows: index 5 after index 2 takes it from 3 entries to 6, and a later
        // index 1 leaves it at 6. A repeated index replaces the earlier recipe, and a negative one
        // is skipped without a message.
        building.recipes.resize(std::max<size_t>(building.recipes.size(), *index + 1));
        building.recipes[*index] = RecipeVO::createFromXML(row);
    }
}

} // namespace

LibraryItemBuildingData& LibraryItemBuildingData::parseFromXMLNode(const pugi::xml_node& element,
                                                                   std::string_view ownerId) {
    const XmlAttributes attributes(element);
    itemId = ownerId;
    buildingType = attributes.Int("type");
    // Negative times are raised to 0.
    buildingTime = std::max(0, attributes.Int("buildingTime"));
    generationTime = std::max(0, attributes.Int("generationTime"));
    withoutRoad = attributes.UInt("withoutRoad") != 0;
    friendFieldIcon = attributes.Text("friendFieldIcon");

    ForEachElement(element, [&](const pugi::xml_node& child, std::string_view name) {
        if (name == "bonus") {
            bonus = PriceVO::parsePriceNode(child);
        } else if (name == "finish") {
            finishItems = PriceVO::parsePriceNode(child);
            if (finishItems.empty()) {
                engine::LogInfo("Empty finish items for building {}", itemId);
            }
        } else if (name == "production") {
            ForEachElement(child,
                           [&](const pugi::xml_node& row, std::string_view) { ReadRecipe(row, *this); });
        } else if (name == "refill" && buildingType == BuildingType::GENERATOR) {
            RefillRate = XmlAttributes(child).Int("refillRate", RefillRate);
            RefillPrice = PriceVO::parsePriceNode(child);
        }
    });
    return *this;
}

RecipeVOPtr LibraryItemBuildingData::RecipeAt(int64_t index) const {
    // The signed length keeps the comparison signed. With three entries, 0 to 2 are looked up,
    // while -1 and 3 give null.
    return index >= 0 && index < std::ssize(recipes) ? recipes[index] : nullptr;
}

} // namespace brumvale
