#pragma once

#include "content/catalogue/library_item.h"

/// Sums and searches over price lists and catalogue items.
namespace brumvale::CollectionsUtils {

/// One entry for each item of either list with the counts summed, in order of first appearance.
PriceList Combine(const PriceList& first, const PriceList& second);
int GetItemCount(const PriceList& prices, std::string_view itemId);
/// Whether more than one entry is something other than experience.
bool IsMultipleBonus(const PriceList& bonus);
/// Whether it holds nothing but coins and experience.
bool IsBonusAutoCollectible(const PriceList& bonus);

LibraryItemList GetPlantsProducingItem(const LibraryItemList& items, std::string_view itemId);
LibraryItemList GetBuildingsProducingItem(const LibraryItemList& items, std::string_view itemId);

/// The live objects of class T of all the items, item after item.
template <class T = engine::Tracked>
std::vector<T*> GetLinkedObjects(const LibraryItemList& items) {
    std::vector<T*> all;
    for (const LibraryItemPtr& item : items) {
        const std::vector<T*> objects = item->linkedObjects<T>();
        all.insert(all.end(), objects.begin(), objects.end());
    }
    return all;
}

/// The first placed object of the item or of one of its later levels, or null. It is a template only so that
/// the field object's class is looked at by the caller, on a floor that knows it.
template <class FieldObject = GameFieldObject>
FieldObject* GetFirstGameFieldObject(const LibraryItemPtr& item) {
    const auto objects = GetLinkedObjects<FieldObject>(item ? item->ThisAndLaterLevels() : LibraryItemList{});
    return objects.empty() ? nullptr : objects.front();
}

} // namespace brumvale::CollectionsUtils
