/*
 * Tells how many of an item the player has, changes those amounts, and judges whether more would
 * fit or be allowed. Stored amounts live in the player's inventory, to which most methods pass
 * straight through, while objects on the field are counted in the library item's own counter;
 * totals add the two. The chain variants repeat such a count for each level of an item. The checks
 * return a bool and, if interactive, may also tell the player what stands in the way.
 */
#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/rules/economy.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/controller/game_controller.h"
#include "ui/facade/user_interface.h"

#include <algorithm>

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

/// Sums `count` over the item and its later levels, or over its whole chain. An unknown id gives 0.
int SumOverChain(std::string_view id, bool fromMostParent, const auto& count) {
    const Library& library = Library::instance();
    // Take levels A, B and C with counts 2, 1 and 4. Asked for B, the sum is 5; with
    // fromMostParent it starts at A and is 7.
    const LibraryItemPtr first = fromMostParent ? library.getMostParentObject(id) : library.getItemById(id);
    int sum = 0;
    for (const LibraryItemPtr& level : first ? first->ThisAndLaterLevels() : LibraryItemList{}) {
        sum += count(*level);
    }
    return sum;
}

// Must be asked before FitsInWarehouse, which reads modifierData without testing it. Items without
// that data, and the four resources named here, are never held back by room.
bool NeedsNoRoom(const LibraryItem& item) {
    return !item.modifierData || item.id == Globals::RESOURCE_COINS || item.id == Globals::RESOURCE_MONEY ||
           item.id == Globals::RESOURCE_OIL || item.id == Globals::RESOURCE_EXPERIENCE;
}

bool FitsInWarehouse(const GameController& game, const LibraryItem& item, std::int64_t quantity) {
    const PlayerSelf& player = game.playerSelf();
    const int held = game.getResourceValueInInventory(item.id);
    // Goods that use room carry a negative capacity: -1 becomes a roomEach of 1. Zero or more
    // means the item takes none of this room, and the second warehouse decides.
    if (const int roomEach = -item.modifierData->warehouseCapacity; roomEach > 0) {
        // Each kind of goods is measured against the whole room by itself.
        return held + quantity * roomEach <= player.warehouseCapacityWithMultiplier();
    }
    // The last test looks at the count after the addition: with 48 stored and 3 to come, a limit
    // of 50 refuses, as 51 is over it.
    return item.modifierData->warehouse2Capacity >= 0 || held > 0 ||
           game.getFieldObjectsInInventoryValue() + quantity <= player.warehouse2CapacityWithMultiplier();
}

const std::string& VehicleLimitText(int garageType) {
    switch (garageType) {
    case GarageType::PORT:
        return VantrelTexts::TXT_LIMIT_SHIPS_OF_ONE_TYPE;
    case GarageType::HELIPAD:
        return VantrelTexts::TXT_LIMIT_HELICOPTERS;
    case GarageType::AEROSTAT:
        return VantrelTexts::TXT_LIMIT_AEROSTATES;
    default:
        return VantrelTexts::TXT_LIMIT_VEHICLES_OF_ONE_TYPE;
    }
}

// Buildings are tested first. A vehicle gets a message only if its garage type has an NPC to speak
// it, and for anything else the refusal stays silent.
void ExplainLimit(const LibraryItem& item) {
    if (item.buildingData) {
        NpcSays(NPC::MAYOR, VantrelTexts::TXT_LIMIT_BUIULDINGS_OF_ONE_TYPE);
    } else if (const auto npc = GarageType::getNPCbyGarageType(item.garageType()); npc && item.carData) {
        NpcSays(*npc, VehicleLimitText(item.garageType()));
    }
}

} // namespace

// ---- reads

int GameController::getResourceValue(std::string_view itemId) const {
    return static_cast<int>(_playerSelf->inventory.getItemQty(itemId));
}

int GameController::getResourceValueInInventory(std::string_view libraryItemId) const {
    return static_cast<int>(_playerSelf->inventory.getItemQtyTotal(libraryItemId));
}

int GameController::getResourceValueVisual(std::string_view itemId) const {
    return _playerSelf->inventory.getItemQtyVisual(itemId);
}

int GameController::getResourceValueOnField(std::string_view libraryItemId) const {
    const LibraryItemPtr item = Library::instance().getItemById(libraryItemId);
    // The counter belongs to the library item, so nothing on the field has to be searched. An
    // unknown id counts as 0.
    return item ? item->counter : 0;
}

int GameController::getResourceValueOnFieldWithChilds(std::string_view libraryItemId) const {
    return SumOverChain(libraryItemId, true, [](const LibraryItem& level) { return level.counter; });
}

int GameController::getResourceValueTotal(std::string_view libraryItemId) const {
    return getResourceValueInInventory(libraryItemId) + getResourceValueOnField(libraryItemId);
}

// Takes the item itself and so saves the library lookup by id, which pays off when a whole chain
// is summed.
int GameController::GetResourceValueTotal(const LibraryItem& item) const {
    return getResourceValueInInventory(item.id) + item.counter;
}

int GameController::getResourceValueTotalWithChilds(std::string_view libraryItemId,
                                                    bool fromMostParent) const {
    return SumOverChain(libraryItemId, fromMostParent,
                        [this](const LibraryItem& level) { return GetResourceValueTotal(level); });
}

int GameController::getResourceValueInInventoryWithChilds(std::string_view libraryItemId,
                                                          bool fromMostParent) const {
    return SumOverChain(libraryItemId, fromMostParent,
                        [this](const LibraryItem& level) { return getResourceValueInInventory(level.id); });
}

int GameController::getFieldObjectsInInventoryValue() const {
    return static_cast<int>(_playerSelf->inventory.numOfWarehouse2Items());
}

int GameController::getFieldObjectsInInventoryValueVisual() const {
    return static_cast<int>(_playerSelf->inventory.numOfWarehouse2ItemsVisual());
}

// ---- changes

void GameController::modifyResourceValue(std::string_view itemId, int delta) {
    _playerSelf->inventory.modifyItem(itemId, delta, true);
}

void GameController::modifyResourceValueDelayed(std::string_view itemId, int delta) {
    // Passes false where modifyResourceValue passes true; finishModify takes the same pair of item
    // and delta.
    _playerSelf->inventory.modifyItem(itemId, delta, false);
}

void GameController::finishModify(std::string_view itemId, int delta) {
    _playerSelf->inventory.finishModify(itemId, delta);
}

// Checks no balance, so whether the player can pay must be settled before the call.
void GameController::Withdraw(const PriceList& price) {
    for (const PriceVO& entry : price) {
        // The cast comes before the minus, so a cnt of 5 becomes -5 even if cnt is unsigned, where
        // negating first would wrap around.
        modifyResourceValue(entry.item, -static_cast<int>(entry.cnt));
    }
}

void GameController::reserveValue(std::string_view itemId, std::uint32_t value) {
    _playerSelf->inventory.reserve(itemId, value);
}

void GameController::useReserve(std::string_view itemId, std::uint32_t value) {
    _playerSelf->inventory.useReserve(itemId, value);
}

void GameController::cancelReserve(std::string_view itemId, std::uint32_t value) {
    _playerSelf->inventory.cancelReserve(itemId, value);
}

void GameController::setResourceValueOnLoad(std::string_view itemId, std::uint32_t value) {
    _playerSelf->inventory.setItemQtyOnLoad(itemId, value);
}

void GameController::fuelDistribution() {
    // The merging rule gets reading and changing as two callbacks bound to this controller, so its
    // changes take the same path as other immediate ones.
    rules::MergeOilContainers(Library::instance(), std::bind_front(&GameController::getResourceValue, this),
                              std::bind_front(&GameController::modifyResourceValue, this));
}

// ---- room and limits

bool GameController::CheckCanAddMoreToInventory(const LibraryItemPtr& item, int quantity, bool interactive) {
    // The order counts: the null test guards NeedsNoRoom, and that guards FitsInWarehouse against
    // missing modifierData. An unknown item thus counts as fitting.
    if (!item || NeedsNoRoom(*item) || FitsInWarehouse(*this, *item, quantity)) {
        return true;
    }
    if (interactive) {
        UserInterface::Instance().ShowInsufficientStorageWindow(item);
    }
    return false;
}

PriceList GameController::GetFieldObjectBonuses(const GameFieldObject& object) const {
    if (object.growData()) {
        return object.libraryItem()->growData->bonus;
    }
    const GameFieldObjectBuildingDataPtr& building = object.buildingData();
    // A factory with no recipe set falls through. Unless it is a generator, it ends with an empty
    // list, which the check below accepts as fitting.
    if (building && building->IsFactory() && building->recipe()) {
        return building->recipe()->Products();
    }
    if (building && building->buildingType() == BuildingType::GENERATOR) {
        return object.libraryItem()->buildingData->bonus;
    }
    return {};
}

bool GameController::CheckCanFitBonusesInInventory(const GameFieldObject& object, bool interactive) {
    return CheckCanFitBonusesInInventory(GetFieldObjectBonuses(object), interactive);
}

bool GameController::CheckCanFitBonusesInInventory(const PriceList& bonuses, bool interactive) {
    // Stops at the first bonus that does not fit, so at most one storage window opens. An empty
    // list fits.
    return std::ranges::all_of(bonuses, [&](const PriceVO& bonus) {
        return CheckCanAddMoreToInventory(Library::instance().getItemById(bonus.item),
                                          static_cast<int>(bonus.cnt), interactive);
    });
}

bool GameController::checkCanAddMore(const LibraryItemPtr& item, int count, bool interactive) {
    // The item must not be null here, unlike in CheckCanAddMoreToInventory.
    if (canBuyMoreObjects(item->id, count)) {
        return true;
    }
    if (interactive) {
        ExplainLimit(*item);
    }
    return false;
}

bool GameController::isSystemObject(const GameFieldObject& object) {
    // The lower bound belongs to the strip and 0 does not: were MAIN_ROAD_SECTORS_X -8, cells -8
    // to -1 would count and 0 would be the first ordinary one.
    return object.isoX() >= Globals::MAIN_ROAD_SECTORS_X && object.isoX() < 0;
}

} // namespace brumvale
