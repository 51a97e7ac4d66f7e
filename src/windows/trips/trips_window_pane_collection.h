#pragma once

#include "content/fwd.h"
#include "ui/window/window_tab.h"
#include "windows/common/row_pool.h"
#include "windows/trips/trips_window_collection_item.h"

namespace brumvale {

/// Every kind of vehicle that the shop offers, from the lowest level up, with how many the player owns.
class TripsWindowPaneCollection : public WindowTabPane {
public:
    void Build();
    void Initialize();
    /// In the catalogue's order, those with car and shop data that the shop shows.
    static LibraryItemList FilterTransport();
    /// By the shop's level, then by title.
    static void SortTransport(LibraryItemList& items);

    std::vector<TripsWindowCollectionItem*> Rows() const { return _collectionItemsCache.Rows(); }

private:
    engine::Handle<engine::ScrollView> _list;
    RowPool<TripsWindowCollectionItem> _collectionItemsCache;
};

} // namespace brumvale
