#pragma once

#include "content/catalogue/recipes.h"
#include "content/records/constants.h"

namespace brumvale {

/// What a building takes to build, what it yields and what it can produce.
struct LibraryItemBuildingData {
    std::string itemId;
    /// One of BuildingType, or 0.
    int buildingType = 0;
    /// Seconds of construction, and of one yield cycle.
    int buildingTime = 0;
    int generationTime = 0;
    /// What one collection yields.
    PriceList bonus;
    /// Each recipe stands at its own index, which is how the server knows it; the gaps are null.
    std::vector<RecipeVOPtr> recipes;
    /// What must be delivered to finish the construction; empty when nothing is.
    PriceList finishItems;
    /// Collections that a generator gives before it needs a refill.
    int RefillRate = 0;
    PriceList RefillPrice;
    bool withoutRoad = false;
    std::optional<std::string> friendFieldIcon;

    LibraryItemBuildingData& parseFromXMLNode(const pugi::xml_node& element, std::string_view ownerId);

    /// Null for a gap and for an index outside the list. Use it for every index that comes from outside.
    RecipeVOPtr RecipeAt(int64_t index) const;
    bool Refillable() const { return RefillRate > 0 && !RefillPrice.empty(); }
};

} // namespace brumvale
