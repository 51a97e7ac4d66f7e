#pragma once

#include "content/catalogue/building_data.h"
#include "content/catalogue/car_data.h"
#include "content/catalogue/collection_data.h"
#include "content/catalogue/field_data.h"
#include "content/catalogue/grow_data.h"
#include "content/catalogue/modifier_data.h"
#include "content/catalogue/pers_data.h"
#include "content/catalogue/shop_data.h"
#include "content/catalogue/tile_data.h"
#include "content/catalogue/use_data.h"
#include "engine/core/handle.h"

#include <unordered_set>

namespace brumvale {

class XmlAttributes;

/// The definition of one kind of thing: a currency, a crop, a building, a vehicle. Its data nodes say what it
/// is on the field, in the shop and so on; each is null where it does not apply.
class LibraryItem : public engine::Tracked, public std::enable_shared_from_this<LibraryItem> {
public:
    explicit LibraryItem(std::shared_ptr<LibraryItemFieldData> field = nullptr);

    /// Fills the definition from an "item" element; throws when a number or a data node cannot be read.
    /// A shop node that is disabled for `serverGroup` is left out.
    LibraryItem& parseFromXML(const pugi::xml_node& element, std::string_view serverGroup);
    void parseAlterPrices(const pugi::xml_node& element);

    std::string id;
    std::string url;
    std::optional<std::string> url_alter;
    std::optional<std::string> url_anim;
    std::string title;
    std::optional<std::string> tooltip;
    std::optional<std::string> tooltipAlter;
    std::optional<std::string> discountText;
    std::optional<std::string> upgradeText;
    /// The previous and the next level of the upgrade chain.
    std::optional<std::string> parent_id;
    std::optional<std::string> child_id;
    /// Above 0 it can be a free gift, and this is its place among them.
    int can_gift = 0;
    int can_gift_paid = 0;
    int can_ask = 0;
    /// Above 0 the inventory window does not list it.
    int system = 0;
    uint32_t recyclePrice = 0;
    /// The price of moving the object from the field to the warehouse.
    uint32_t movePrice = 0;
    /// The size of a container.
    uint32_t capacity = 0;
    std::optional<std::string> fbId;
    TagList tags;

    std::shared_ptr<LibraryItemFieldData> fieldData;
    std::shared_ptr<LibraryItemShopData> shopData;
    std::shared_ptr<LibraryItemRoadData> roadData;
    std::shared_ptr<LibraryItemConnectableData> connectableData;
    std::shared_ptr<LibraryItemGrowData> growData;
    std::shared_ptr<LibraryItemBuildingData> buildingData;
    std::shared_ptr<LibraryItemCarData> carData;
    std::shared_ptr<LibraryItemModifierData> modifierData;
    std::shared_ptr<LibraryItemPersData> persData;
    std::shared_ptr<LibraryItemUseData> useData;
    std::shared_ptr<LibraryItemCollectionData> collectionData;
    LibraryItemPtr elementOfCollection;

    /// What it can be exchanged for instead of bought (empty when nothing), and how often.
    PriceList alterPrices;
    int exchangeLimit = 0;

    // The signed-in player's state, kept by the field, the transport and the gameplay.
    /// How many of exactly this level the player has.
    int counter = 0;
    int exchangedTimes = 0;
    /// Some enabled trip carries it.
    bool transportable = false;

    /// How many of the whole chain the player may own (0: any number), as the chain's first level says.
    int limit() const;
    void setLimit(int limit) { _limit = limit; }
    /// The sum of `counter` over the earlier levels, and over the later ones.
    int counterParents() const;
    int counterChilds() const;
    LibraryItemList ThisAndLaterLevels();

    /// Notes a live field object or vehicle made from this definition, once.
    void registerLink(engine::Tracked* object);
    void unregisterLink(const engine::Tracked* object);
    /// The live objects of class T, in the order they were linked: `linkedObjects<GameFieldObject>()`.
    template <class T = engine::Tracked>
    std::vector<T*> linkedObjects() const {
        std::vector<T*> objects;
        for (const auto& link : _links) {
            if (T* object = dynamic_cast<T*>(link->object)) {
                objects.push_back(object);
            }
        }
        return objects;
    }

    bool canBeUsedFromInventory() const { return useData != nullptr; }
    bool canBeRecycledFromInventory() const { return recyclePrice != 0; }
    bool showFieldBackInShop() const { return fieldData || carData || roadData; }
    /// The ground behind its picture in the shop: 1 for land, 2 for water.
    int fieldBackFrame() const;
    bool isGarage() const { return garageType() != GarageType::NOT_GARAGE; }
    int garageType() const { return modifierData ? modifierData->garageType : GarageType::NOT_GARAGE; }
    bool isResidential() const;
    /// Whether it belongs to one of the groups of SmartGroup.
    bool checkSmartGroup(std::string_view group) const;

    /// The catalogue that it is registered in, or else the session's.
    const Library& Catalogue() const;

private:
    friend class Library;
    /// `parent_id` or `child_id`.
    using Link = std::optional<std::string> LibraryItem::*;

    /// A required attribute; a missing one is reported and reads as the empty text.
    std::string checkAttr(std::string_view name, const XmlAttributes& attributes) const;
    void ReadAttributes(const XmlAttributes& attributes);
    void ReadDataNode(const pugi::xml_node& node, std::string_view serverGroup);
    const LibraryItem& FirstLevel() const;
    int SumCounters(Link link) const;

    int _limit = 0;
    engine::Handle<Library> _library;
    std::vector<std::shared_ptr<Token>> _links;
    /// The same objects, so that loading thousands of one kind does not search the list for each.
    std::unordered_set<const Token*> _linked;
};

/// Orders gifts by `can_gift`.
struct LibraryItemComp {
    static int Compare(const LibraryItem& a, const LibraryItem& b) {
        return (a.can_gift > b.can_gift) - (a.can_gift < b.can_gift);
    }
    bool operator()(const LibraryItemPtr& a, const LibraryItemPtr& b) const { return Compare(*a, *b) < 0; }
};

} // namespace brumvale
