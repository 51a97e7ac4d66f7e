/*
 * Builds the catalogue and answers lookups in it. `Load` parses the XML, `LoadNode` turns a child
 * into an item, and `registerItem` indexes it by id and sorts it into the lists by kind.
 * `finishLoading` must come after registration, since it resolves parents and collection elements
 * by id and these may stand anywhere in the document. Chains are kept as ids, not pointers, so
 * walking one takes a lookup per level.
 */
#include "content/catalogue/library.h"

#include "content/catalogue/xml_attributes.h"
#include "engine/core/log.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace brumvale {
namespace {

std::unique_ptr<Library> sessionLibrary;

void AddIf(bool belongs, LibraryItemList& list, const LibraryItemPtr& item) {
    if (belongs) {
        list.push_back(item);
    }
}

} // namespace

Library::~Library() {
    // Trips and collections point back at items, which would keep each other alive.
    for (const LibraryItemPtr& item : _items) {
        item->elementOfCollection = nullptr;
        if (item->carData) {
            item->carData->availableTrips.clear();
        }
    }
}

Library& Library::instance() {
    if (!sessionLibrary) {
        sessionLibrary = std::make_unique<Library>();
    }
    return *sessionLibrary;
}

// Destroys the catalogue held before, so references to it that `instance()` gave out end here.
void Library::setInstance(std::unique_ptr<Library> library) {
    sessionLibrary = std::move(library);
}

void Library::Load(std::string_view xml, std::string_view serverGroup) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw std::runtime_error(
            fmt::format("Malformed catalogue at byte {}: {}", result.offset, result.description()));
    }
    // Sized once: growing the index step by step rehashes every item so far, and once the catalogue no
    // longer fits the cache each of those steps costs more per item than the one before.
    const auto nodes = document.document_element().children();
    const auto count = static_cast<size_t>(std::distance(nodes.begin(), nodes.end()));
    _itemsById.reserve(_itemsById.size() + count);
    _items.reserve(_items.size() + count);
    for (const pugi::xml_node& node : nodes) {
        LoadNode(node, serverGroup);
    }
    finishLoading();
}

void Library::LoadNode(const pugi::xml_node& node, std::string_view serverGroup) {
    if (NodeName(node) != "item") {
        engine::LogWarning("unknown node name {}", NodeName(node));
        return;
    }
    const auto item = std::make_shared<LibraryItem>();
    try {
        item->parseFromXML(node, serverGroup);
    } catch (const std::exception& error) {
        engine::LogError("Catalogue item {} is skipped: {}", item->id, error.what());
        return;
    }
    registerItem(item);
}

// The first item with an id wins. A later one enters neither the index nor the lists, though it
// still raises `ITEM_NUMBER`.
void Library::registerItem(const LibraryItemPtr& item) {
    ++ITEM_NUMBER;
    if (!item) {
        engine::LogWarning("Item without id #{}", ITEM_NUMBER);
    } else if (!_itemsById.try_emplace(item->id, item).second) {
        engine::LogWarning("Duplicated item.id [{}]", item->id);
    } else {
        item->_library = this;
        AddToLists(item);
    }
}

// Membership is decided here once; changing an item's data later does not move it. An item can
// stand in several lists.
void Library::AddToLists(const LibraryItemPtr& item) {
    _items.push_back(item);
    AddIf(item->persData != nullptr, _peoples, item);
    AddIf(item->carData != nullptr, _vehicles, item);
    AddIf(item->buildingData != nullptr, _buildings, item);
    AddIf(item->growData != nullptr, _plants, item);
    AddIf(item->parent_id.has_value(), _additionalParse, item);
    AddIf(item->can_gift > 0, _gifts, item);
    AddIf(item->can_gift_paid > 0, _giftsPaid, item);
    AddIf(item->can_ask > 0, _askers, item);
    const auto& collection = item->collectionData;
    // A collection that is disabled or lacks a special reward is left out, so its elements are not
    // linked to it either.
    AddIf(collection && !collection->disabled && collection->rewardSpecial, _collections, item);
    AddIf(item->useData && item->useData->isBooster(), _boosters, item);

    for (const PriceVO& price : item->alterPrices) {
        _itemsWithAlterPrices[price.item].push_back(item);
    }
    if (const auto& modifiers = item->modifierData) {
        AddIf(modifiers->warehouseCapacity > 0, _warehouses, item);
        // An item with both capacities counts as the first sort of warehouse: 50 and 20 go to
        // `_warehouses` alone, 0 and 20 to `_warehouse2List`.
        AddIf(modifiers->warehouse2Capacity > 0 && modifiers->warehouseCapacity < 1, _warehouse2List, item);
        if (modifiers->warehouse2Capacity < 0) {
            _warehouse2Items.emplace(item->id, item);
        }
    }
}

void Library::finishLoading() {
    // Circles must go first: linking them would give their items child ids that also run in a
    // circle.
    BreakParentCycles();
    // Taking the list empties it, so a second load does not link these items again and report
    // their parents as having several children.
    for (const LibraryItemPtr& item : std::exchange(_additionalParse, {})) {
        LinkToParent(*item);
    }
    std::ranges::stable_sort(_gifts, LibraryItemComp{});
    std::ranges::stable_sort(_askers, LibraryItemComp{});
    for (const LibraryItemPtr& collection : _collections) {
        LinkElements(collection);
    }
}

// Say A's parent is B, B's is C and C's is B. The walk from A marks all three and meets B again
// under its own mark, so B and C form the circle and lose their parents, while A keeps B as its
// parent.
void Library::BreakParentCycles() {
    // Each walk marks the items it passes and stops at a mark. Meeting its own, it has gone round.
    std::unordered_map<const LibraryItem*, const LibraryItem*> walkedFrom;
    walkedFrom.reserve(_additionalParse.size());
    for (const LibraryItemPtr& start : _additionalParse) {
        if (walkedFrom.contains(start.get())) {
            continue;
        }
        LibraryItemPtr item = start;
        while (item && walkedFrom.try_emplace(item.get(), start.get()).second) {
            item = getItemById(item->parent_id);
        }
        // A null item means the walk ran off the top of its chain; another start's mark means it
        // joined a chain already checked.
        if (!item || walkedFrom.at(item.get()) != start.get()) {
            continue;
        }
        // The walk now stands on the circle. Clearing each parent while stepping to it ends the
        // loop on return to the first item, whose parent is gone by then.
        while (item->parent_id) {
            engine::LogError("Item {} is its own ancestor and is left without a parent", item->id);
            item = getItemById(std::exchange(item->parent_id, std::nullopt));
        }
    }
}

// Items that lost their parent to `BreakParentCycles` are still in the list and return at once. If
// B and then C name A as parent, A leads down to B, while C still leads up to A.
void Library::LinkToParent(const LibraryItem& item) {
    if (!item.parent_id) {
        return;
    }
    const LibraryItemPtr parent = getItemById(item.parent_id);
    if (!parent) {
        engine::LogError("Wrong parent id for item {}", item.id);
    } else if (parent->child_id) {
        engine::LogError("Parent has multiple childs {}", parent->id);
    } else {
        parent->child_id = item.id;
    }
}

// An empty slot is logged like an unknown id. An element of two listed collections ends up
// pointing at the later one.
void Library::LinkElements(const LibraryItemPtr& collection) {
    for (const std::optional<std::string>& id : collection->collectionData->elements) {
        if (const LibraryItemPtr element = getItemById(id)) {
            element->elementOfCollection = collection;
        } else {
            engine::LogError("Incorrect item {} in collection {}", id.value_or(""), collection->id);
        }
    }
}

LibraryItemPtr Library::getItemById(std::string_view id) const {
    const auto found = _itemsById.find(id);
    return found == _itemsById.end() ? nullptr : found->second;
}

LibraryItemList Library::FollowChain(const LibraryItem& item, LibraryItem::Link link) const {
    LibraryItemList levels;
    LibraryItemPtr next = getItemById(item.*link);
    // A chain without a circle cannot be longer than the catalogue, so the bound cuts nothing from
    // it.
    while (next && levels.size() < _items.size()) {
        levels.push_back(next);
        next = getItemById(*next.*link);
    }
    return levels;
}

LibraryItemPtr Library::ChainEnd(const LibraryItemPtr& item, LibraryItem::Link link) const {
    if (!item) {
        return nullptr;
    }
    const LibraryItemList levels = FollowChain(*item, link);
    return levels.empty() ? item : levels.back();
}

LibraryItemPtr Library::getMostParentObject(std::string_view id) const {
    return ChainEnd(getItemById(id), &LibraryItem::parent_id);
}

LibraryItemPtr Library::GetMostChildObject(const LibraryItemPtr& item) const {
    return ChainEnd(item, &LibraryItem::child_id);
}

LibraryItemPtr Library::NextLibraryItem(const LibraryItemPtr& item) const {
    return item ? getItemById(item->child_id) : nullptr;
}

// The first level is returned even if a later level is the one that adds the capacity.
LibraryItemPtr Library::Warehouse() const {
    return _warehouses.empty() ? nullptr : getMostParentObject(_warehouses.front()->id);
}

LibraryItemList Library::GetItemsAvailableAtLevel(int level) const {
    LibraryItemList offered;
    for (const LibraryItemPtr& item : _items) {
        const auto& shop = item->shopData;
        AddIf(shop && shop->minLevel == level && !shop->hidden() && !shop->hiddenBeforeMissionComplete,
              offered, item);
    }
    return offered;
}

} // namespace brumvale
