/*
 * Fills a scrolling grid with the vehicles that the shop offers, owned or not. Build makes the
 * grid and ties the item cache to it, so it must run before Initialize, which filters and sorts
 * the library's items and appends a card for each in that order.
 */
#include "windows/trips/trips_window_pane_collection.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "ui/kit/kit.h"
#include "windows/trips/trips_window_layout.h"

#include <algorithm>

namespace brumvale {
namespace {

constexpr int kColumns = 5;
/// Where an item has no shop data it comes last.
constexpr int kNoLevel = 999;

int ShopLevel(const LibraryItem& item) {
    return item.shopData ? item.shopData->minLevel : kNoLevel;
}

} // namespace

void TripsWindowPaneCollection::Build() {
    using namespace kit;
    Element(node())
        .With<engine::Stack>(Align::Center, Align::Center)
        .Add(ScrollGrid(kColumns, kTripsListRowSize.x, kTripsListHeight).Pad(skin::kListMargin).Into(_list));
    _collectionItemsCache.Attach(node(), _list->content());
}

void TripsWindowPaneCollection::Initialize() {
    // Emptied first, since the pane is initialized again on each selection of its tab.
    _collectionItemsCache.Clear();
    LibraryItemList items = FilterTransport();
    SortTransport(items);
    for (const LibraryItemPtr& item : items) {
        _collectionItemsCache.Append(item->id).Initialize(item);
    }
}

LibraryItemList TripsWindowPaneCollection::FilterTransport() {
    LibraryItemList found;
    for (const LibraryItemPtr& item : Library::instance().items()) {
        // Shop data is checked for null before its hidden flag is read.
        if (item->carData && item->shopData && !item->shopData->hidden()) {
            found.push_back(item);
        }
    }
    return found;
}

void TripsWindowPaneCollection::SortTransport(LibraryItemList& items) {
    std::ranges::stable_sort(items, [](const LibraryItemPtr& a, const LibraryItemPtr& b) {
        const int levelA = ShopLevel(*a);
        const int levelB = ShopLevel(*b);
        // Titles decide only within a level: level 3 comes before level 5 whatever the names.
        return levelA != levelB ? levelA < levelB : a->title < b->title;
    });
}

} // namespace brumvale
