#pragma once

// Throughout this floor a stored value is a public field, and whatever is worked out is a function.

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

namespace brumvale {

class CargoVO;
class Inventory;
class InventoryEvent;
class InventoryItem;
class Library;
class LibraryItem;
class Player;
class PlayerList;
class PlayerSelf;
class RecipeNew;
class RecipeVO;
class TripRecipeAdapter;
struct BoosterVO;
struct DiscountVO;
struct LibraryItemBuildingData;
struct LibraryItemCarData;
struct LibraryItemCollectionData;
struct LibraryItemConnectableData;
struct LibraryItemFieldData;
struct LibraryItemGrowData;
struct LibraryItemModifierData;
struct LibraryItemPersData;
struct LibraryItemRoadData;
struct LibraryItemShopData;
struct LibraryItemUseData;
struct NotificationVO;
struct PaymentVO;
struct PendingBonusVO;
struct PriceVO;
struct TagVO;
struct TripVO;
struct UserInfo;

// Defined on higher floors; this one only holds them.
class GameFieldObject;
class Garage;

using LibraryItemPtr = std::shared_ptr<LibraryItem>;
using LibraryItemList = std::vector<LibraryItemPtr>;
using PlayerPtr = std::shared_ptr<Player>;
using PlayerSelfPtr = std::shared_ptr<PlayerSelf>;
using PriceList = std::vector<PriceVO>;
using RecipeNewPtr = std::shared_ptr<RecipeNew>;
using RecipeVOPtr = std::shared_ptr<RecipeVO>;
using TagVOPtr = std::shared_ptr<TagVO>;
using TagList = std::vector<TagVOPtr>;
using TripRecipeAdapterPtr = std::shared_ptr<TripRecipeAdapter>;
using TripVOPtr = std::shared_ptr<TripVO>;
using UserInfoPtr = std::shared_ptr<UserInfo>;

} // namespace brumvale
