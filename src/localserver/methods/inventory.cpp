// Buying, selling and using items; oil and boosters.

#include "content/globals/game_constants.h"
#include "content/rules/economy.h"
#include "localserver/api/call.h"

namespace brumvale::localserver {
namespace {

using Ids = GameConstants;

// The item that the packet names by "otype", looked up through the player's farm; the methods
// below take their prices, contents and rewards from it, not from the packet.
LibraryItemPtr NamedItem(const Call& call) {
    return call.farm().Item(call.packet.Text("otype"));
}

void Buy(Call& call) {
    const LibraryItemPtr item = NamedItem(call);
    call.PayFor(*item);
    call.farm().Give(item->id, 1);
}

void BuyVehicle(Call& call) {
    const LibraryItemPtr item = NamedItem(call);
    const std::string id = std::to_string(call.packet.ObjectId());
    Farm farm = call.farm();
    // Both checks come before the payment: the item must carry vehicle data, and the id that the
    // client chose must not already belong to one of the farm's vehicles, whose record the new one
    // would share.
    if (!item->carData || farm.vehicles.Find(id)) {
        throw Refusal("not_a_new_vehicle");
    }
    call.PayFor(*item);
    // Idle, and never sent.
    farm.vehicles.Set(id, item->id + "|0|0");
}

void Exchange(Call& call) {
    const LibraryItemPtr item = NamedItem(call);
    // "params" names the item to pay with, and the first price entry in that item is charged
    // alone: an item priced in either of two goods costs one of them, not both.
    const auto price = std::ranges::find(item->alterPrices, call.packet.Text("params"), &PriceVO::item);
    if (price == item->alterPrices.end()) {
        throw Refusal("unknown_price");
    }
    call.farm().Take({*price});
    call.farm().Give(item->id, 1);
}

void Sell(Call& call) {
    const LibraryItemPtr item = NamedItem(call);
    const auto count = static_cast<uint32_t>(call.packet.Count("qty"));
    call.farm().Take(item->id, count);
    // Paid per piece: three items with a recycle price of 5 bring 15 coins.
    call.farm().Earn({{Ids::RESOURCE_COINS, item->recyclePrice * count}});
}

void SellCollection(Call& call) {
    const auto collection = NamedItem(call)->collectionData;
    if (!collection) {
        throw Refusal("not_a_collection");
    }
    Farm farm = call.farm();
    for (const std::optional<std::string>& element : collection->elements) {
        // An element may be unset and is passed over; one listed twice costs two pieces.
        if (element) {
            farm.Take(*element, 1);
        }
    }
    farm.Give(collection->rewards);
    if (collection->rewardSpecial) {
        farm.Give({*collection->rewardSpecial});
    }
}

void Use(Call& call) {
    const LibraryItemPtr item = NamedItem(call);
    if (!item->useData) {
        throw Refusal("not_usable");
    }
    Farm farm = call.farm();
    farm.Take(item->id, 1);
    farm.Give(item->useData->slots);
    // A booster also starts running at once, besides giving whatever its slots hold.
    if (item->useData->isBooster()) {
        farm.StartBooster(*item, call.optime());
    }
}

// The table and the good are template arguments, so that each instance is a plain method taking
// only the call. The packet picks a pack by index, and the table sets its price and amount.
template <const auto& table, const StaticId& good>
void BuyPack(Call& call) {
    const Ids::Pack& pack = table.at(call.packet.Count("idx"));
    call.farm().Take(Ids::RESOURCE_MONEY, pack.money);
    call.farm().Give(good, pack.amount);
}

void RefillOil(Call& call) {
    const int count = call.packet.Count("qty");
    call.farm().Take(Ids::RESOURCE_MONEY, rules::OilRefillPrice(count));
    call.farm().Give(Ids::RESOURCE_OIL, count);
}

void TakeAdReward(Call& call) {
    Farm farm = call.farm();
    if (call.packet.Has("otype")) {
        farm.Give(NamedItem(call)->id, 1);
    } else {
        // Fills up to "oil_max": with 30 asked and 12 held it gives 18, and with 35 held it gives
        // 0, not a negative amount.
        farm.Give(Ids::RESOURCE_OIL,
                  std::max(0, call.packet.Count("oil_max") - farm.Held(Ids::RESOURCE_OIL)));
    }
}

/// "oil_time" is the second from which the next unit is counted.
void RestartOilTimer(Call& call) {
    call.farm().profile.Set("oil_time", call.optime());
}

void TakeGeneratedOil(Call& call) {
    Farm farm = call.farm();
    farm.Give(Ids::RESOURCE_OIL, call.packet.Count("qty"));
    // Backdates the timer by "modulo", so that time already run towards the next unit still
    // counts: at second 1000 with a modulo of 40 it stores 960. The result never falls below 0.
    farm.profile.Set("oil_time", std::max(0, call.optime() - call.packet.Count("modulo")));
}

} // namespace

// Every method here changes the farm, so none is marked as a Query. Starting and stopping the oil
// generator share one handler, as both count afresh from the current second.
MethodTable InventoryMethods() {
    return {
        {"buy_into_inventory", {Buy}},
        {"buy_into_inventory_alter", {Exchange}},
        {"vehicle_buy", {BuyVehicle}},
        {"recycle_object", {Sell}},
        {"sell_collection", {SellCollection}},
        {"use_object", {Use}},
        {"buy_oil_for_money", {BuyPack<Ids::BuyOilTable, Ids::RESOURCE_OIL>}},
        {"buy_boosters_for_money", {BuyPack<Ids::BuyFertilizersTable, Ids::RESOURCE_GROW_BOOSTER>}},
        {"oil_refill", {RefillOil}},
        {"ads_take_reward", {TakeAdReward}},
        {"oil_generator_start", {RestartOilTimer}},
        {"oil_generator_stop", {RestartOilTimer}},
        {"oil_generator_take", {TakeGeneratedOil}},
    };
}

} // namespace brumvale::localserver
