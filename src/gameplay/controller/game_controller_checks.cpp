/*
 * Decides whether the town may buy, place, use or give up an item, and guides the player to what
 * is missing. checkCanBuy covers limit, level and price, while checkModifiers covers garage places
 * and the town's balances, and buying code can call both. In modifiers a positive value is
 * provided and a negative one consumed, which the helpers for adding and for removing both rely
 * on. The interactive flag decides whether a refusal is explained by a message or window; the
 * returned answer is the same either way. Messages often carry a callback that later points at a
 * building or opens the shop.
 */
#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/rules/economy.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/layout/initial_field_data.h"
#include "field/object/game_field_object.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/core/game.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "server/session/vantrel.h"
#include "shop/marketing/marketing_manager.h"
#include "transport/garages/garage.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;
using Modifiers = LibraryItemModifierData;
using Texts = VantrelTexts;

// ---- prices and limits

PriceList PriceDue(const LibraryItem& item, Discounts& discounts) {
    // Works on a copy, so a discount changes what is due now and not the catalogue price. The item
    // must have shop data, which checkCanBuy tests first.
    PriceList price = item.shopData->price;
    if (const auto discount = discounts.getDiscount(item.id, true)) {
        for (PriceVO& entry : price) {
            entry.cnt = rules::DiscountedCount(entry.cnt, discount->value);
        }
    }
    return price;
}

void OfferWhatIsMissing(const PriceVO& due, int held) {
    if (due.item == Globals::RESOURCE_MONEY) {
        VantrelGUI::instance().openBankWindow(true, due.item, false);
    } else if (due.item == Globals::RESOURCE_COINS) {
        // Coins are passed on as the shortfall: with 100 due and 70 held, the manager gets 30. The
        // window for other resources gets the full amount due instead.
        MarketingManager::Instance().OnCoinsLow(static_cast<int>(due.cnt) - held);
    } else {
        VantrelGUI::instance().openInsufficientResourcesWindow(due.item, static_cast<int>(due.cnt));
    }
}

bool IsWithinLimit(std::string_view libraryItemId, int count) {
    const LibraryItemPtr item = Library::instance().getItemById(libraryItemId);
    // A limit of 0 means no limit, a negative one forbids the item, and an unknown id is refused.
    // The count must already include the objects to be added: with a limit of 3, a count of 3
    // passes and 4 does not.
    return item && item->limit() >= 0 && (item->limit() == 0 || item->limit() >= count);
}

bool HasReachedLimit(const LibraryItem& item, int count) {
    // Asks about what exists now, without a new object added, so a limit of 3 is reached at 3.
    // Limits of 0 or below never count as reached here.
    return item.limit() > 0 && count >= item.limit();
}

// ---- the town's balances

engine::Callback OpenShopTab(const char* tab) {
    // The callback keeps only the pointer, so the tab name must outlive it. The callers pass
    // string literals, which do.
    return [tab] { VantrelGUI::instance().openShopWindowOnTab(tab); };
}

/// Whether the balance is too small for what is consumed, which is a negative value.
bool Lacks(const TypeConsumerProducer& balance, int value) {
    // With a total of 10, a value of -10 leaves 0 and is fine, while -12 leaves -2 and is lacking.
    // A value of 0 or more passes even if the balance is already below zero.
    return value < 0 && balance.total() + value < 0;
}

/// Why the town cannot do without the object; null when it can.
const std::string* ReasonToKeep(const Modifiers& provided, const PlayerSelf& player, bool moveToWarehouse) {
    const bool essential = provided.electricity > 0 || provided.government > 0 || provided.commerce > 0 ||
                           provided.warehouseCapacity > 0 || provided.warehouse2Capacity > 0 ||
                           (provided.capacity > 0 && provided.garageType != GarageType::NOT_GARAGE);
    // Objects the town's systems depend on must stay. The one exception is a move to the warehouse
    // of an object whose warehouse2Capacity is negative; it still has to pass the balance checks
    // below.
    if (essential && !(moveToWarehouse && provided.warehouse2Capacity < 0)) {
        return &Texts::TXT_CANT_DESTROY_SYSTEM_OBJECT;
    }
    // Removing an object takes away what it provided, hence the minus sign. A house that provides
    // 50 counts as -50, and with a total of 40 that leaves -10, so the house must stay.
    if (Lacks(player.population, -provided.population)) {
        return &Texts::TXT_CANT_DESTROY_HOUSE;
    }
    if (Lacks(player.commerce, -provided.commerce)) {
        return &Texts::TXT_CANT_DESTROY_COMMERCE;
    }
    return Lacks(player.electricity, -provided.electricity) ? &Texts::TXT_CANT_DESTROY_SYSTEM_OBJECT
                                                            : nullptr;
}

void HelpWithElectricity(const GameField& field) {
    for (const GameFieldObjectPtr& plant : field.GetAllElectricityBuildings()) {
        // Points at the first power building that is in none of these three states, since getting
        // it to work may help without buying another. If there is none, the shop opens instead.
        const int state = plant->buildingData()->state();
        if (state != BuildingState::OPENED && state != BuildingState::PRODUCTION &&
            state != BuildingState::PRODUCTION_COMPLETE) {
            PointOut(plant);
            return;
        }
    }
    VantrelGUI::instance().openShopWindowOnTab("electricity");
}

// ---- garage places

struct GarageTexts {
    int garageType;
    // The first text is for a player who has such a building but no room in it, the second for one
    // who has no such building.
    const std::string& full;
    const std::string& missing;
};

// Garage types that are not listed here are treated as school transport by AdviceFor, so a new
// type needs its own row to get its own texts.
const GarageTexts kGarageTexts[] = {
    {GarageType::GARAGE, Texts::TXT_NO_GARAGE_CAPACITY, Texts::TXT_FOR_BUY_CAR_NEED_GARAGE_BUILDING},
    {GarageType::POLICE, Texts::TXT_NO_POLICE_CAPACITY, Texts::TXT_FOR_BUY_CAR_NEED_POLICE_BUILDING},
    {GarageType::AMBULANCE, Texts::TXT_NO_AMBULANCE_CAPACITY, Texts::TXT_FOR_BUY_CAR_NEED_AMBULANCE_BUILDING},
    {GarageType::FIRE, Texts::TXT_NO_FIRE_CAPACITY, Texts::TXT_FOR_BUY_CAR_NEED_FIRE_DEPT_BUILDING},
    {GarageType::TAXI, Texts::TXT_NO_TAXI_CAPACITY, Texts::TXT_FOR_BUY_CAR_NEED_TAXI_BUILDING},
    {GarageType::TERMINAL, Texts::TXT_NO_TERMINAL_CAPACITY, Texts::TXT_FOR_BUY_CAR_NEED_TERMINAL_BUILDING},
    {GarageType::PORT, Texts::TXT_NO_PORT_CAPACITY, Texts::TXT_FOR_BUY_SHIP_PORT_REQUIRED},
    {GarageType::RECYCLE, Texts::TXT_NO_RECYCLE_CAPACITY, Texts::TXT_FOR_BUY_CAR_NEED_RECYCLE_BUILDING},
    {GarageType::HELIPAD, Texts::TXT_NO_HELIPAD_CAPACITY, Texts::TXT_FOR_BUY_HELICOPTER_HELIPAD_REQ},
    {GarageType::AEROSTAT, Texts::TXT_NO_AEROSTAT_GARAGE_CAPACITY, Texts::TXT_FOR_BUY_AEROSTAT_GARAGE_REQ},
};

/// What to tell a player who has no place for a vehicle, and the building that would give one.
struct GarageAdvice {
    std::string text;
    std::string target;
};

GarageAdvice SchoolAdvice(const GameField& field) {
    constexpr const char* kSchool = "school";
    constexpr const char* kKindergarten = "kindergarten";
    // The first object with school capacity that is a school or a kindergarten decides. A school
    // leads to advice to get a kindergarten; a kindergarten, or neither of the two, leads to
    // advice to get a school.
    for (const GameFieldObjectPtr& object : field.getAllObjects()) {
        const LibraryItem& item = *object->libraryItem();
        if (!object->buildingData() || !item.modifierData || item.modifierData->schoolCapacity <= 0) {
            continue;
        }
        if (item.id == kSchool) {
            return {Texts::TXT_FOR_BUY_CAR_NEED_KINDERGARDEN_BUILDING, kKindergarten};
        }
        if (item.id == kKindergarten) {
            break;
        }
    }
    return {Texts::TXT_FOR_BUY_CAR_NEED_SCHOOL_BUILDING, kSchool};
}

GarageAdvice AdviceFor(const Garage& garage, const GameField& field) {
    const auto texts = std::ranges::find(kGarageTexts, garage.garageType(), &GarageTexts::garageType);
    if (texts == std::end(kGarageTexts)) {
        return SchoolAdvice(field);
    }
    // The texts are copied into the result, as is the id of the building to offer in the shop.
    return {garage.buildingFieldObjects().empty() ? texts->missing : texts->full,
            garage.libraryItemId().value_or("")};
}

void HelpWithGarage(const GameField& field, int garageType, const std::string& target) {
    for (const GameFieldObjectPtr& garage : field.getAllGarageBuildings()) {
        // An existing garage of this type that is not open yet is pointed out first; the shop
        // opens only when there is no such garage.
        if (garage->libraryItem()->garageType() == garageType &&
            garage->buildingData()->state() != BuildingState::OPENED) {
            PointOut(garage);
            return;
        }
    }
    VantrelGUI::instance().openShopWindow(target, nullptr, true, false);
}

bool CheckGaragePlaces(GameController& game, const Modifiers& needed, bool interactive) {
    const int type = needed.garageType;
    // A vehicle takes places through a negative capacity. Anything that takes none, or belongs to
    // no garage type, needs no check.
    if (needed.capacity >= 0 || type == GarageType::NOT_GARAGE) {
        return true;
    }
    const Garage* garage = game.playerSelf().getGarageByType(type);
    // With one free place, a capacity of -1 leaves 0 and fits, while -2 leaves -1 and is refused.
    // A garage with no building on the field is refused whatever its free space.
    if (garage && !garage->buildingFieldObjects().empty() && garage->FreeSpace() + needed.capacity >= 0) {
        return true;
    }
    if (const auto npc = GarageType::getNPCbyGarageType(type); interactive && garage && npc) {
        const GarageAdvice advice = AdviceFor(*garage, game.field());
        // The callback runs after this function has returned, so it holds its own copy of the
        // target and looks through the field as it is by then.
        NpcSays(*npc, advice.text, {&game, [&game, type, target = advice.target] {
                                        HelpWithGarage(game.field(), type, target);
                                    }});
    }
    return false;
}

bool CheckBalances(GameController& game, const Modifiers& needed, bool interactive) {
    const PlayerSelf& player = game.playerSelf();
    // Only the first shortage is reported, in the order population, electricity, commerce,
    // government, so the player gets one message at a time.
    if (Lacks(player.population, needed.population)) {
        if (interactive) {
            // The need is stored as a negative number and shown as a positive one: -20 becomes 20
            // people.
            NpcAsksFor(NPC::FOREMAN, Texts::TXT_NO_POPULATION,
                       PriceVO(Globals::RESOURCE_PEOPLE, -needed.population), OpenShopTab("houses"));
        }
        // A population shortage also cancels the building in progress, even in a silent check.
        // Callers must not count on the object in hand after this refusal.
        if (Vantrel* root = Vantrel::instance()) {
            root->BuildCancelClick();
        }
    } else if (Lacks(player.electricity, needed.electricity)) {
        if (interactive) {
            game.showNoElectricityWarning(-needed.electricity);
        }
    } else if (Lacks(player.commerce, needed.commerce)) {
        if (interactive) {
            NpcSays(NPC::FOREMAN, Texts::TXT_NO_COMMERCE, OpenShopTab("commerce"));
        }
    } else if (Lacks(player.government, needed.government)) {
        if (interactive) {
            NpcSays(NPC::FOREMAN, Texts::TXT_NO_GOVERNMENT, OpenShopTab("municipal"));
        }
    } else {
        return true;
    }
    return false;
}

} // namespace

bool GameController::checkCanBuy(const LibraryItemPtr& item, bool interactive, bool withdraw) {
    // The limit is tested for one more object, before level and price, so an item that may not be
    // added never leads to an offer to buy resources.
    if (!item || !item->shopData || !checkCanAddMore(item, 1, interactive)) {
        return false;
    }
    if (_playerSelf->level < item->shopData->minLevel) {
        if (interactive) {
            NpcSays(NPC::SECRETARY, FillText(Texts::TXT_NO_LEVEL, item->shopData->minLevel));
        }
        return false;
    }
    const PriceList price = PriceDue(*item, *_discounts);
    // The whole price is checked before anything is withdrawn, so a price in two resources is
    // never half paid. The first one that falls short ends the check.
    for (const PriceVO& due : price) {
        const int held = getResourceValue(due.item);
        if (std::cmp_less(held, due.cnt)) {
            if (interactive) {
                OfferWhatIsMissing(due, held);
            }
            // A withdrawing call is meant to follow a successful test, so falling short at this
            // point is logged as an error.
            if (withdraw) {
                engine::LogError("checkCanBuy Недостаточно средств при списании!!!");
            }
            return false;
        }
    }
    if (withdraw) {
        Withdraw(price);
    }
    return true;
}

bool GameController::canBuyMoreObjects(std::string_view libraryItemId, int count) const {
    // Uses the total count, while canPlaceObjectOnField uses the count on the field. With a limit
    // of 2, a total of 2 and one of them placed, buying another gives 3 and is refused, but
    // placing one gives 2 and is allowed.
    return IsWithinLimit(libraryItemId, count + getResourceValueTotalWithChilds(libraryItemId, false));
}

bool GameController::canPlaceObjectOnField(std::string_view libraryItemId, int count) const {
    return IsWithinLimit(libraryItemId, count + getResourceValueOnFieldWithChilds(libraryItemId));
}

bool GameController::checkModifiers(const LibraryItemPtr& item, bool reverse, bool interactive,
                                    bool moveToWarehouse) {
    // A copy: a refusal may drop the object in hand, whose item this can be.
    const auto modifiers = item->modifierData;
    if (!modifiers) {
        return true;
    }
    if (!reverse) {
        // Garage places come first, and a refusal there skips the balances, so at most one of the
        // two checks speaks.
        return CheckGaragePlaces(*this, *modifiers, interactive) &&
               CheckBalances(*this, *modifiers, interactive);
    }
    // The reverse direction asks whether the town can do without what the item provides. Only here
    // does moveToWarehouse matter.
    const std::string* reason = ReasonToKeep(*modifiers, *_playerSelf, moveToWarehouse);
    if (reason && interactive) {
        NpcSays(NPC::FOREMAN, *reason);
    }
    return !reason;
}

void GameController::showNoElectricityWarning(std::uint32_t requiredElectricity) {
    // The amount arrives as a positive number, already negated by CheckBalances. The power
    // buildings are looked up when the callback runs, not when the warning appears.
    NpcAsksFor(NPC::FOREMAN, Texts::TXT_NO_ELECTRICITY, {Globals::RESOURCE_ENERGY, requiredElectricity},
               {this, [this] { HelpWithElectricity(*_field); }});
}

bool GameController::CheckObjectInForest(std::string_view objectId) {
    constexpr int kSize = IsoMath::SectorSize;
    const auto ground = Game::Facade::GetGameGround();
    // True means that the player was shown a place on the field. An object that is already owned,
    // or a ground that is not there, gives false.
    if (!ground || getResourceValueTotalWithChilds(objectId, false) != 0) {
        return false;
    }
    for (const Cell sector : ground->GetInitialFieldData().GetSectorsLinkedWithObject(objectId)) {
        engine::LogInfo("sector coords: ({}, {})", sector.x, sector.y);
        // Turns sector coordinates into the sector's first cell. If the size were 10, sector (2,
        // 1) would start at cell (20, 10), and the view below would centre on (25, 15).
        const Cell origin = sector * kSize;
        if (!_field->isSectorBuyed(origin.x, origin.y)) {
            WindowsManager::Instance().CloseAllWindows();
            VantrelGUI::instance().showHelpArrowOnField(nullptr, origin.x, origin.y, kSize, kSize, false);
            _viewPort->smoothTransitionCenterViewPortOn(origin.x + kSize / 2, origin.y + kSize / 2);
            // Stops at the first linked sector that is not bought yet, so there is one arrow and
            // one move of the view.
            return true;
        }
    }
    return false;
}

bool GameController::isSerialPurchaseActive(const LibraryItemPtr& item) const {
    return (item->shopData && item->shopData->serialPurchase) ||
           MissionManager::Current().serialPurchaseHelper(item);
}

bool GameController::CanBuyItem(const LibraryItemPtr& item) const {
    // A silent test that leaves out the price, so an item can pass here and still be refused by
    // checkCanBuy. On the other hand it asks for the required mission, which checkCanBuy does not.
    if (!item->shopData || HasReachedLimit(*item, getResourceValueTotalWithChilds(item->id, false)) ||
        _playerSelf->level < item->shopData->minLevel) {
        return false;
    }
    const std::string mission = item->shopData->hiddenBeforeMissionComplete.value_or("");
    return mission.empty() || MissionManager::Current().isMissionCompleted(mission);
}

bool GameController::CanUseItem(const LibraryItemPtr& item) const {
    // The limit is held against the objects on the field, so with a limit of 1 and one placed, a
    // second one in the inventory cannot be used.
    return (item->fieldData || item->useData) &&
           !HasReachedLimit(*item, getResourceValueOnFieldWithChilds(item->id)) &&
           !BoostManager::checkItemIsBooster(item->id) && item->id != Globals::RESOURCE_MONEY_10 &&
           getResourceValueInInventory(item->id) > 0;
}

void GameController::OpenNotEnoughResourceWindow(std::string_view resId, int needNum, engine::Node* anchor,
                                                 engine::Delegate<int, int> onBought) {
    if (resId == Globals::RESOURCE_OIL || resId == Globals::RESOURCE_OIL_CANISTER ||
        resId == Globals::RESOURCE_OIL_BARREL || resId == Globals::RESOURCE_OIL_BARRELS) {
        UserInterface::Instance().ShowOilRefillPopUp({}, anchor, needNum);
    } else if (resId == Globals::RESOURCE_MONEY) {
        VantrelGUI::instance().openBankWindow(false, std::string(resId), false);
    } else if (resId == Globals::RESOURCE_COINS) {
        MarketingManager::Instance().OnCoinsLow(needNum);
    } else {
        // Only this popup receives onBought; in the branches above the callback is never called,
        // so callers cannot rely on it for oil, money or coins.
        UserInterface::Instance().ShowQuickBuyItemPopup(std::string(resId), needNum, std::move(onBought),
                                                        anchor);
    }
}

} // namespace brumvale
