#pragma once

#include "content/catalogue/library_item.h"

namespace brumvale {

/// The catalogue of every definition, by id and by kind, in registration order. The client's is `instance()`;
/// the server makes its own. Faults in the content are logged and never stop the loading.
class Library : public engine::Tracked {
public:
    /// How many definitions have been offered for registration since the process started.
    static inline int ITEM_NUMBER = 0;

    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() override;

    /// The session's catalogue; an empty one is made on first use.
    static Library& instance();
    /// Null drops it.
    static void setInstance(std::unique_ptr<Library> library);

    /// Reads and links a whole catalogue document. Throws only when it is not well-formed XML.
    void Load(std::string_view xml, std::string_view serverGroup = {});
    /// Reads and registers one child of the document's root; one that cannot be read is logged and skipped.
    void LoadNode(const pugi::xml_node& node, std::string_view serverGroup);
    /// Drops a null item and one whose id is taken, with a warning.
    void registerItem(const LibraryItemPtr& item);
    /// Links upgrade chains and collections. Items whose parents form a circle lose their `parent_id`.
    void finishLoading();

    /// Null for an unknown or absent id.
    LibraryItemPtr getItemById(std::string_view id) const;
    template <class Text>
    LibraryItemPtr getItemById(const std::optional<Text>& id) const {
        return id ? getItemById(*id) : nullptr;
    }

    /// The first level of the chain that the id belongs to.
    LibraryItemPtr getMostParentObject(std::string_view id) const;
    LibraryItemPtr GetMostChildObject(const LibraryItemPtr& item) const;
    LibraryItemPtr NextLibraryItem(const LibraryItemPtr& item) const;

    /// The first level of the first building that adds warehouse capacity.
    LibraryItemPtr Warehouse() const;
    bool isWarehouse2Item(std::string_view id) const { return _warehouse2Items.contains(id); }
    /// What the shop starts to offer at exactly this level.
    LibraryItemList GetItemsAvailableAtLevel(int level) const;

    const LibraryItemList& items() const { return _items; }
    const LibraryItemList& peoples() const { return _peoples; }
    const LibraryItemList& vehicles() const { return _vehicles; }
    const LibraryItemList& buildings() const { return _buildings; }
    const LibraryItemList& plants() const { return _plants; }
    const LibraryItemList& gifts() const { return _gifts; }
    const LibraryItemList& giftsPaid() const { return _giftsPaid; }
    const LibraryItemList& askers() const { return _askers; }
    const LibraryItemList& collections() const { return _collections; }
    const LibraryItemList& boosters() const { return _boosters; }
    const LibraryItemList& Warehouses() const { return _warehouses; }
    const LibraryItemList& warehouse2List() const { return _warehouse2List; }
    /// For each item that stands in an alternative price, what it can be exchanged for.
    const IdMap<LibraryItemList>& itemsWithAlterPrices() const { return _itemsWithAlterPrices; }

private:
    friend class LibraryItem;

    void AddToLists(const LibraryItemPtr& item);
    void BreakParentCycles();
    void LinkToParent(const LibraryItem& item);
    void LinkElements(const LibraryItemPtr& collection);
    /// The levels before or after an item, nearest first. Ends even where the links form a circle.
    LibraryItemList FollowChain(const LibraryItem& item, LibraryItem::Link link) const;
    LibraryItemPtr ChainEnd(const LibraryItemPtr& item, LibraryItem::Link link) const;

    IdMap<LibraryItemPtr> _itemsById;
    LibraryItemList _items;
    LibraryItemList _peoples;
    LibraryItemList _vehicles;
    LibraryItemList _buildings;
    LibraryItemList _plants;
    /// Those with a parent that are still to be linked.
    LibraryItemList _additionalParse;
    LibraryItemList _askers;
    LibraryItemList _gifts;
    LibraryItemList _giftsPaid;
    LibraryItemList _collections;
    LibraryItemList _boosters;
    IdMap<LibraryItemList> _itemsWithAlterPrices;
    LibraryItemList _warehouses;
    LibraryItemList _warehouse2List;
    IdMap<LibraryItemPtr> _warehouse2Items;
};

} // namespace brumvale
