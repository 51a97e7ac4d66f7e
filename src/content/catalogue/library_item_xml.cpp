/*
 * Fills a LibraryItem from its catalogue element: the attributes go into plain fields, then the
 * child nodes are turned one by one into the data parts. The attributes have to come first,
 * because the building and person parts and the warnings use the `id` read from them. A missing
 * required attribute or an unknown child is logged and reading goes on. The server group matters
 * only to the shop part, which can be switched off for some groups.
 */
#include "content/catalogue/library_item.h"

#include "content/catalogue/tags.h"
#include "content/catalogue/xml_attributes.h"
#include "engine/core/log.h"
#include "foundation/util/collections_utils.h"
#include "foundation/util/string_utils.h"

namespace brumvale {
namespace {

// Creates an empty data part, lets it parse itself and hands it out as a shared pointer. The extra
// arguments, such as the item's id, are passed on after the element.
template <class Data, class... Extra>
std::shared_ptr<Data> Read(const pugi::xml_node& element, const Extra&... extra) {
    auto data = std::make_shared<Data>();
    data->parseFromXMLNode(element, extra...);
    return data;
}

// With disable="a,b" the node is skipped for group b and read for group c. Without the attribute
// it is read for every group.
bool IsDisabledFor(const pugi::xml_node& shop, std::string_view serverGroup) {
    const pugi::xml_attribute groups = shop.attribute("disable");
    return groups && CollectionsUtils::Contains(StringUtils::Split(groups.value(), ','), serverGroup);
}

} // namespace

LibraryItem& LibraryItem::parseFromXML(const pugi::xml_node& element, std::string_view serverGroup) {
    ReadAttributes(XmlAttributes(element));
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        ReadDataNode(child, serverGroup);
    }
    return *this;
}

// A missing attribute gives an empty string, so apart from the log the caller gets no sign of it.
std::string LibraryItem::checkAttr(std::string_view name, const XmlAttributes& attributes) const {
    if (const char* value = attributes.Find(name)) {
        return value;
    }
    // While the id itself is being read there is none to show yet, so the warning prints null in
    // its place.
    engine::LogWarning("LibraryItem {}: attribute {} cannot be null", name == "id" ? "null" : id, name);
    return {};
}

void LibraryItem::ReadAttributes(const XmlAttributes& attributes) {
    // Read first, since the warnings about later attributes name the item by it.
    id = checkAttr("id", attributes);
    url = checkAttr("url", attributes);
    url_anim = attributes.Text("url_anim");
    url_alter = attributes.Text("url_alter");
    _limit = attributes.Int("limit");
    parent_id = attributes.Text("parent_id");
    can_gift = attributes.Int("can_gift");
    can_gift_paid = attributes.Int("can_gift_paid");
    can_ask = attributes.Int("can_ask");
    system = attributes.Int("system");
    fbId = attributes.Text("fb_id");
    // This also records the item in its tags, so reading the same item twice would list it there
    // twice.
    tags = Tags::instance().parseFromString(attributes.TextOrEmpty("tags"), this);
    title = checkAttr("title", attributes);
    tooltip = attributes.Text("tooltip");
    tooltipAlter = attributes.Text("tooltip_alter");
    upgradeText = attributes.Text("upgrade_text");
    discountText = attributes.Text("discount_text");
    recyclePrice = attributes.UInt("recycle_price");
    movePrice = attributes.UInt("move_price");
    capacity = attributes.UInt("capacity");
}

void LibraryItem::ReadDataNode(const pugi::xml_node& node, std::string_view serverGroup) {
    const std::string_view name = NodeName(node);
    if (name == "field" || name == "fieldData") {
        fieldData = std::make_shared<LibraryItemFieldData>(LibraryItemFieldData::Factory(node));
    } else if (name == "shop" || name == "shopData") {
        // A disabled node leaves `shopData` as it was; it does not clear what an earlier node has
        // set.
        if (!IsDisabledFor(node, serverGroup)) {
            shopData = Read<LibraryItemShopData>(node);
        }
    } else if (name == "road" || name == "roadData") {
        roadData = Read<LibraryItemRoadData>(node);
    } else if (name == "connectable") {
        connectableData = Read<LibraryItemConnectableData>(node);
    } else if (name == "growData") {
        growData = Read<LibraryItemGrowData>(node);
    } else if (name == "building" || name == "buildingData") {
        buildingData = Read<LibraryItemBuildingData>(node, id);
    } else if (name == "car" || name == "carData") {
        carData = Read<LibraryItemCarData>(node);
    } else if (name == "modifierData") {
        modifierData = Read<LibraryItemModifierData>(node);
    } else if (name == "persData" || name == "person") {
        persData = Read<LibraryItemPersData>(node, id);
    } else if (name == "use_bonus") {
        useData = Read<LibraryItemUseData>(node);
    } else if (name == "collection") {
        collectionData =
            std::make_shared<LibraryItemCollectionData>(LibraryItemCollectionData::createFromXMLNode(node));
    } else if (name == "alter_price") {
        parseAlterPrices(node);
    } else {
        engine::LogWarning("Unknown extension found {} for item {}", name, id);
    }
}

void LibraryItem::parseAlterPrices(const pugi::xml_node& element) {
    // A second alter_price node replaces this limit, while its rows are added to those already
    // held.
    exchangeLimit = XmlAttributes(element).Int("limit");
    ForEachElement(element, [&](const pugi::xml_node& child, std::string_view) {
        const XmlAttributes row(child);
        // A row needs both attributes; one with only an item or only a count is passed over
        // without a log entry.
        if (row.Has("item") && row.Has("cnt")) {
            alterPrices.emplace_back(row.TextOrEmpty("item"), row.UInt("cnt"));
        }
    });
}

} // namespace brumvale
