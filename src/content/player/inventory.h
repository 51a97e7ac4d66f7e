#pragma once

#include "content/player/inventory_item.h"

namespace brumvale {

/// Everything the signed-in player owns, by inventory id. An entry is made when it is first asked for and
/// then keeps its address for good. The inventory repeats every event of every entry.
class Inventory : public EventDispatcher {
public:
    Inventory() = default;
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    /// The inventory id of an object that was put away already built.
    static std::string FinishedId(std::string_view libraryItemId);

    InventoryItem& getItem(std::string_view id);
    /// The built variant while any is available, else the plain entry.
    InventoryItem& GetBetterItemForLibraryItemId(std::string_view libraryItemId);
    /// The entries in order. A copy, so that entries may be added while it is walked.
    std::vector<InventoryItem*> Items() const { return _items; }

    uint32_t getItemQty(std::string_view id) { return getItem(id).qty(); }
    int getItemQtyVisual(std::string_view id) { return getItem(id).visualQty(); }
    /// What is available of the plain and the built variant together. Makes no entry.
    uint32_t getItemQtyTotal(std::string_view libraryItemId) const;

    void setItemQtyOnLoad(std::string_view id, uint32_t value);
    void modifyItem(std::string_view id, int delta, bool updateVisual) {
        getItem(id).modify(delta, updateVisual);
    }
    void finishModify(std::string_view id, int delta) { getItem(id).finishModify(delta); }
    void reserve(std::string_view id, uint32_t amount) { getItem(id).reserve(amount); }
    void useReserve(std::string_view id, uint32_t amount) { getItem(id).useReserve(amount); }
    void cancelReserve(std::string_view id, uint32_t amount) { getItem(id).cancelReserve(amount); }

    void addItemEventListener(std::string_view id, std::string_view type, Listen listener);
    void removeItemEventListener(std::string_view id, std::string_view type, const Listen& listener);

    /// How many entries of the second warehouse have something available, and something shown.
    uint32_t numOfWarehouse2Items() const { return _numOfWarehouse2Items; }
    uint32_t numOfWarehouse2ItemsVisual() const { return _numOfWarehouse2ItemsVisual; }

private:
    InventoryItem& AddItem(std::string_view id);
    uint32_t AvailableIfKnown(std::string_view id) const;
    void OnItemEvent(const FEvent& event);

    IdMap<std::unique_ptr<InventoryItem>> _itemsById;
    std::vector<InventoryItem*> _items;
    uint32_t _numOfWarehouse2Items = 0;
    uint32_t _numOfWarehouse2ItemsVisual = 0;
};

} // namespace brumvale
