/*
 * Keeps the entries by id and turns their events into two running counts and one common stream.
 * getItem makes a missing entry with zero, hooks OnItemEvent to its three events and sorts it into
 * the walking order. A change to an entry then comes back through OnItemEvent, which updates the
 * counts before it repeats the event. Loading raises no events, so setItemQtyOnLoad has to update
 * the counts itself.
 */
#include "content/player/inventory.h"

#include "content/catalogue/library.h"

#include <algorithm>

namespace brumvale {
namespace {

bool IsInSecondWarehouse(const InventoryItem& item) {
    return Library::instance().isWarehouse2Item(item.libraryItemId);
}

/// Keeps a count of the entries that are not empty.
void CountOccupied(uint32_t& count, int oldValue, int newValue) {
    // Only a step between empty and not empty counts: 0 to 3 adds one, 3 to 5 does nothing and 5
    // to 0 takes one off. A negative shown amount is empty too.
    if (oldValue < 1 && newValue > 0) {
        ++count;
    } else if (oldValue > 0 && newValue < 1 && count > 0) {
        --count;
    }
}

} // namespace

std::string Inventory::FinishedId(std::string_view libraryItemId) {
    return std::string(libraryItemId) + ":" + InventoryItem::kFinishedFlag;
}

InventoryItem& Inventory::getItem(std::string_view id) {
    const auto found = _itemsById.find(id);
    return found == _itemsById.end() ? AddItem(id) : *found->second;
}

InventoryItem& Inventory::AddItem(std::string_view id) {
    InventoryItem& item = *_itemsById.emplace(id, std::make_unique<InventoryItem>(id, 0)).first->second;
    for (const StaticId type : {InventoryEvent::REAL_VALUE_CHANGED, InventoryEvent::VALUE_CHANGED,
                                InventoryEvent::VISUAL_VALUE_CHANGED}) {
        item.addEventListener(type, {this, &Inventory::OnItemEvent});
    }
    const LibraryItemPtr definition = Library::instance().getItemById(item.libraryItemId);
    if (definition && definition->shopData) {
        item.tabMisc = definition->shopData->tabMisc;
    }
    _items.push_back(&item);
    // With the same `tabMisc`, the plain and the built variant compare equal, and the stable sort
    // leaves them in the order they were made. `tabMisc` must be set before this, as it is the
    // first key.
    std::ranges::stable_sort(_items, InventoryItemComp{});
    return item;
}

InventoryItem& Inventory::GetBetterItemForLibraryItemId(std::string_view libraryItemId) {
    const std::string finished = FinishedId(libraryItemId);
    // AvailableIfKnown does not make a missing built entry; the plain one is made if needed.
    return getItem(AvailableIfKnown(finished) != 0 ? finished : libraryItemId);
}

uint32_t Inventory::AvailableIfKnown(std::string_view id) const {
    const auto found = _itemsById.find(id);
    return found == _itemsById.end() ? 0 : found->second->qty();
}

uint32_t Inventory::getItemQtyTotal(std::string_view libraryItemId) const {
    return AvailableIfKnown(libraryItemId) + AvailableIfKnown(FinishedId(libraryItemId));
}

void Inventory::setItemQtyOnLoad(std::string_view id, uint32_t value) {
    InventoryItem& item = getItem(id);
    const bool wasAvailable = item.qty() > 0;
    const int wasShown = item.visualQty();
    item.setValueOnLoad(value);
    if (IsInSecondWarehouse(item)) {
        CountOccupied(_numOfWarehouse2Items, wasAvailable, item.qty() > 0);
        CountOccupied(_numOfWarehouse2ItemsVisual, wasShown, item.visualQty());
    }
}

void Inventory::addItemEventListener(std::string_view id, std::string_view type, Listen listener) {
    getItem(id).addEventListener(type, std::move(listener));
}

void Inventory::removeItemEventListener(std::string_view id, std::string_view type, const Listen& listener) {
    getItem(id).removeEventListener(type, listener);
}

void Inventory::OnItemEvent(const FEvent& event) {
    const auto& change = event.As<InventoryEvent>();
    if (IsInSecondWarehouse(getItem(change.itemId))) {
        // A change of the held amount touches neither count but is repeated below like the others.
        if (event.type() == InventoryEvent::VALUE_CHANGED) {
            CountOccupied(_numOfWarehouse2Items, change.oldValue, change.newValue);
        } else if (event.type() == InventoryEvent::VISUAL_VALUE_CHANGED) {
            CountOccupied(_numOfWarehouse2ItemsVisual, change.oldValue, change.newValue);
        }
    }
    dispatchEvent(event.clone());
}

} // namespace brumvale
