/*
 * Handles what follows from buying, exchanging and using inventory items, and from completed
 * payments. Credits either fly in from a screen point or are booked directly, and rising texts
 * show the amounts when there is such a point. Several methods only finish a deal whose price is
 * taken elsewhere, while the oil and booster packs charge the player themselves. Using an item
 * either starts placing it on the field or consumes it, pays out its contents and may start a
 * booster.
 */
#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/catalogue/use_data.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/game_field.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/manager/mission_manager.h"
#include "server/session/vantrel.h"
#include "shop/billing/billing_product.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

/// The rising texts of one operation, each stacked on the last. Without a point nothing is shown.
class FlyingTexts {
public:
    explicit FlyingTexts(GameController::ScreenPoint point) : _point(point) {}

    void Add(std::string_view itemId, int value) {
        if (_point) {
            // The count is the text's place in the stack: the first text gets 0, the next 1.
            BonusManager::Instance().AddFlyingValueText(itemId, value, *_point, _count++);
        }
    }

private:
    GameController::ScreenPoint _point;
    int _count = 0;
};

/// With a point the item flies from there.
void Credit(GameController& game, std::string_view itemId, int count, GameController::ScreenPoint from) {
    // Exactly one branch runs. Doing both would credit the item twice.
    if (from) {
        BonusManager::Instance().GenerateBonusFromGUI(itemId, count, *from, false);
    } else {
        game.modifyResourceValue(itemId, count);
    }
}

/// Opens the bank when the player is short of premium currency.
bool BuyPack(GameController& game, const Globals::Pack& pack, std::string_view itemId) {
    // A balance equal to the price is enough. When it falls short, false is returned before either
    // balance is touched, so callers can stop without undoing anything.
    if (game.getResourceValue(Globals::RESOURCE_MONEY) < pack.money) {
        VantrelGUI::instance().openBankWindow(true, Globals::RESOURCE_MONEY);
        return false;
    }
    AudioManager::PlayBuyOil();
    game.modifyResourceValue(Globals::RESOURCE_MONEY, -pack.money);
    game.modifyResourceValue(itemId, pack.amount);
    return true;
}

bool IsOilContainer(std::string_view itemId) {
    return itemId == Globals::RESOURCE_OIL_CANISTER || itemId == Globals::RESOURCE_OIL_BARREL ||
           itemId == Globals::RESOURCE_OIL_BARRELS;
}

} // namespace

void GameController::onVehicleBuy(const Vehicle& vehicle) {
    const std::string& itemId = vehicle->libraryItem()->id;
    // Analytics may be absent; the report and the mission update happen regardless.
    if (const auto analytics = Game::Facade::Analytics()) {
        analytics->OnVehicleBuy(itemId);
    }
    Report(Packet::METHOD_VEHICLE_BUY,
           {{Packet::FIELD_OTYPE, itemId}, {Packet::FIELD_OID, vehicle->vehicleId()}});
    MissionManager::Current().onBuyVehicle(vehicle);
}

// Credits one piece, shows what was paid and reports the purchase. The price appears only in the
// texts and is not deducted here.
void GameController::onBuyIntoInventory(const LibraryItemPtr& item, ScreenPoint pointForBonus,
                                        std::string_view destination) {
    Credit(*this, item->id, 1, pointForBonus);
    if (!pointForBonus) {
        fuelDistribution();
    }
    FlyingTexts texts(pointForBonus);
    if (item->shopData) {
        for (const PriceVO& paid : item->shopData->price) {
            // The cast comes before the minus sign, so a count of an unsigned type cannot wrap to
            // a huge positive number.
            texts.Add(paid.item, -static_cast<int>(paid.cnt));
        }
    }
    texts.Add(item->id, 1);
    Report(Packet::METHOD_BUY_INTO_INVENTORY,
           {{Packet::FIELD_OTYPE, item->id}, {Packet::FIELD_ADDITIONAL_PARAMS, destination}});
}

// With withdraw false this only answers; with withdraw true it also takes the price, but only
// after every check has passed.
bool GameController::checkCanExchange(const LibraryItemPtr& item, int cnt, const PriceVO& exchangePrice,
                                      bool interactive, bool withdraw) {
    if (!checkCanAddMore(item, cnt, interactive) || !CheckCanAddMoreToInventory(item, cnt, interactive)) {
        return false;
    }
    // std::cmp_less compares by value even if one side is signed and the other unsigned, so a
    // negative balance counts as too little.
    if (std::cmp_less(getResourceValue(exchangePrice.item), exchangePrice.cnt)) {
        if (withdraw) {
            engine::LogError("checkCanExchange Недостаточно средств при списании!!!");
        }
        return false;
    }
    if (withdraw) {
        modifyResourceValue(exchangePrice.item, -static_cast<int>(exchangePrice.cnt));
    }
    return true;
}

// Completes an exchange without charging for it; checkCanExchange with withdraw set is the step
// that takes the price.
void GameController::onBuyAlterIntoInventory(const LibraryItemPtr& item, int cnt, const PriceVO& price,
                                             ScreenPoint pointForBonus) {
    ++item->exchangedTimes;
    MissionManager::Current().updateExchangeMissionsProgressForPrice(price.item);
    Credit(*this, item->id, cnt, pointForBonus);
    Report(Packet::METHOD_BUY_INTO_INVENTORY_ALTER,
           {{Packet::FIELD_OTYPE, item->id}, {Packet::FIELD_ADDITIONAL_PARAMS, price.item}, Optime()});
}

bool GameController::BuyOil(int idx, ScreenPoint pointForBonus) {
    // The same index selects the pack and goes into the report.
    const Globals::Pack& pack = Globals::BuyOilTable.at(idx);
    if (!BuyPack(*this, pack, Globals::RESOURCE_OIL)) {
        return false;
    }
    FlyingTexts texts(pointForBonus);
    texts.Add(Globals::RESOURCE_MONEY, -pack.money);
    texts.Add(Globals::RESOURCE_OIL, pack.amount);
    Report(Packet::METHOD_BUY_OIL_FOR_MONEY, {{Packet::FIELD_IDX, idx}, Optime()});
    return true;
}

bool GameController::buyBoosters(int idx) {
    // Works like BuyOil but without rising texts.
    if (!BuyPack(*this, Globals::BuyFertilizersTable.at(idx), Globals::RESOURCE_GROW_BOOSTER)) {
        return false;
    }
    Report(Packet::METHOD_BUY_BOOSTERS_FOR_MONEY, {{Packet::FIELD_IDX, idx}, Optime()});
    return true;
}

// Several inventory entries can stand for one catalogue item, so the inventory picks the entry to
// use.
void GameController::UseInventoryObject(const LibraryItemPtr& item, ScreenPoint pointForBonus) {
    UseInventoryObject(_playerSelf->inventory.GetBetterItemForLibraryItemId(item->id), pointForBonus);
}

void GameController::UseInventoryObject(InventoryItem& inventoryItem, ScreenPoint pointForBonus) {
    const LibraryItemPtr item = Library::instance().getItemById(inventoryItem.libraryItemId);
    // The stock is counted under the entry's own id, which need not be the catalogue id used for
    // the lookup above.
    if (!item || getResourceValue(inventoryItem.id) < 1) {
        engine::LogError("No resource for use {}", inventoryItem.id);
    } else if (item->fieldData) {
        // Field data takes precedence, so an item that also has use data is placed, not consumed.
        // Nothing is deducted at this point.
        StartPlacing(item, Globals::BUILD_MODE_INVENTORY, inventoryItem.flag);
        // Must follow StartPlacing, which puts the object in hand that the search needs.
        ShowObjectInHandAtFreePlace(_field->findEmptySpace(_objectInHand));
    } else if (item->useData) {
        // One piece is taken here, before the contents are paid out; onUseInventoryObject only
        // shows the loss.
        modifyResourceValue(inventoryItem.id, -1);
        onUseInventoryObject(item, pointForBonus);
    }
}

void GameController::StartPlacing(const LibraryItemPtr& item, int buildMode,
                                  std::optional<std::string> flag) {
    // An object that was lifted off the field would be lost if it were simply let go.
    CancelBuildMode();
    // Both modes are set before the object is taken in hand, and after CancelBuildMode has ended
    // the previous placing.
    setGameMode(Globals::MODE_BUILD);
    setBuildMode(buildMode);
    takeObjectInHand(item, std::move(flag));
    Vantrel::updateBottomBuildingPanel();
    WindowsManager::Instance().CloseWindow();
}

void GameController::onUseInventoryObject(const LibraryItemPtr& item, ScreenPoint pointForBonus) {
    if (item->useData) {
        FlyingTexts texts(pointForBonus);
        texts.Add(item->id, -1);
        for (const PriceVO& slot : item->useData->slots) {
            // A flying item needs a library entry, so unknown ids are skipped when there is a
            // point. Without one, every slot is booked directly.
            if (!pointForBonus || Library::instance().getItemById(slot.item)) {
                Credit(*this, slot.item, static_cast<int>(slot.cnt), pointForBonus);
                texts.Add(slot.item, static_cast<int>(slot.cnt));
            }
        }
        if (IsOilContainer(item->id)) {
            AudioManager::PlayBuyOil();
        }
        if (BoostManager::checkItemIsBooster(item->id)) {
            // The booster is given its end time, not its length: started at 1000 with a duration
            // of 600, it gets 1600.
            _boostManager->startBooster(item->id, double(UnixNow()) + item->useData->duration);
        }
    }
    Report(Packet::METHOD_USE_OBJECT, {{Packet::FIELD_OTYPE, item->id}, Optime()});
    MissionManager::Current().onUseInventoryObject(item);
}

void GameController::OnPaymentComplete(const IBillingProduct& product, const PaymentVO& payment) {
    const std::string resourceId = product.ProductConfig().ResourceId;
    if (resourceId == Globals::RESOURCE_COINS) {
        AudioManager::PlayBuyCoins();
    } else if (resourceId == Globals::RESOURCE_MONEY || resourceId == Globals::SAFE) {
        AudioManager::PlayBuyMoney();
    } else {
        // Products for other resources leave here without a sound, a window or a change to the
        // first payment bonus.
        return;
    }
    _playerSelf->firstPaymentBonusEnabled = false;
    // Closing comes first, or the purchase window opened next would be closed along with the rest.
    WindowsManager::Instance().CloseAllWindows();
    VantrelGUI::instance().openPurchaseCompleteWindow(product, payment);
}

} // namespace brumvale
