/*
 * Sums price lists and picks out the catalogue items that yield a given item. The functions keep
 * no state, leave their arguments as they are and answer in the order of their input. Experience
 * is recognised by IsExperience, on which both bonus tests rest, while the two catalogue searches
 * each filter by a predicate of their own.
 */
#include "content/rules/collections_utils.h"

#include "content/globals/game_constants.h"

#include <algorithm>
#include <iterator>

namespace brumvale::CollectionsUtils {
namespace {

bool IsExperience(const PriceVO& price) {
    return price.item == GameConstants::RESOURCE_EXPERIENCE;
}

bool Grows(const LibraryItem& plant, std::string_view itemId) {
    return plant.growData &&
           std::ranges::any_of(plant.growData->bonus, [&](const PriceVO& row) { return row.item == itemId; });
}

// Only production buildings and packaging plants count; a building of another type is passed over
// even if it has recipes. Null recipes are skipped.
bool Produces(const LibraryItem& building, std::string_view itemId) {
    const auto& data = building.buildingData;
    if (!data || (data->buildingType != BuildingType::PRODUCTION &&
                  data->buildingType != BuildingType::PACKAGING_PLANT)) {
        return false;
    }
    return std::ranges::any_of(
        data->recipes, [&](const RecipeVOPtr& recipe) { return recipe && recipe->hasProduct(itemId) != 0; });
}

} // namespace

PriceList Combine(const PriceList& first, const PriceList& second) {
    PriceList sums;
    for (const PriceList* list : {&first, &second}) {
        for (const PriceVO& price : *list) {
            // Searching the sums also merges repeats within a single list: {coin 5, coin 1} and
            // {oil 2, coin 3} give {coin 9, oil 2}.
            const auto sum = std::ranges::find(sums, price.item, &PriceVO::item);
            if (sum == sums.end()) {
                sums.push_back(price);
            } else {
                sum->cnt += price.cnt;
            }
        }
    }
    return sums;
}

// Adds up all matching entries, since a price list may name an item more than once; without a
// match the count is 0.
int GetItemCount(const PriceList& prices, std::string_view itemId) {
    uint32_t count = 0;
    for (const PriceVO& price : prices) {
        if (price.item == itemId) {
            count += price.cnt;
        }
    }
    return static_cast<int>(count);
}

bool IsMultipleBonus(const PriceList& bonus) {
    // Counts entries, not different items, so two rows of coins already make a multiple bonus.
    return std::ranges::count_if(bonus, std::not_fn(IsExperience)) > 1;
}

bool IsBonusAutoCollectible(const PriceList& bonus) {
    // An empty bonus passes too, as all_of holds for an empty list.
    return std::ranges::all_of(bonus, [](const PriceVO& price) {
        return IsExperience(price) || price.item == GameConstants::RESOURCE_COINS;
    });
}

// The items are dereferenced unchecked, here and in GetBuildingsProducingItem, so the list must
// hold no null.
LibraryItemList GetPlantsProducingItem(const LibraryItemList& items, std::string_view itemId) {
    LibraryItemList plants;
    std::ranges::copy_if(items, std::back_inserter(plants),
                         [&](const LibraryItemPtr& item) { return Grows(*item, itemId); });
    return plants;
}

LibraryItemList GetBuildingsProducingItem(const LibraryItemList& items, std::string_view itemId) {
    LibraryItemList buildings;
    std::ranges::copy_if(items, std::back_inserter(buildings),
                         [&](const LibraryItemPtr& item) { return Produces(*item, itemId); });
    return buildings;
}

} // namespace brumvale::CollectionsUtils
