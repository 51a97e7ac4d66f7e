#pragma once

#include "content/fwd.h"
#include "windows/common/row_pool.h"
#include "windows/inventory/inventory_window_item.h"

#include <optional>
#include <string>

namespace brumvale {

class CustomLayoutGroup;

/// One page of the inventory window: a grid of entries, or the virtual list of collections.
class InventoryWindowPane : public engine::Component {
public:
    /// Builds it; call it once.
    void Initialize(engine::Delegate<InventoryWindowItem&> itemClickCallback, bool isCollections);

    void AddItem(InventoryItem& entry);
    /// Takes all entries away.
    void Clear();

    void AddItem(const LibraryItemPtr& collection);
    void SetItems(LibraryItemList collections);
    /// Fills the collections' cards anew.
    void Refresh();

    /// Brings its row or card into view and returns that, or null.
    engine::Node* ScrollToItem(const LibraryItem& item);
    engine::ScrollView& ListScrollRect() const;

    std::string Type;

private:
    void OnScrollChanged();
    engine::Node* ScrollToCollection(const LibraryItem& item);

    engine::Handle<engine::ScrollView> _listScrollRect;
    engine::Handle<CustomLayoutGroup> _layoutGroup;
    engine::Handle<engine::Label> _emptyText;
    engine::Delegate<InventoryWindowItem&> _itemClickCallback;
    RowPool<InventoryWindowItem> _rows;
    bool _isCollections = false;
    LibraryItemList _libItems;
    /// The list index of the first card; without one, the next update fills them all.
    std::optional<int> _minIndexPrev;
};

} // namespace brumvale
