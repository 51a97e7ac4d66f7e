// Field objects, land and farming.

#include "content/globals/game_constants.h"
#include "content/player/inventory.h"
#include "content/rules/requirement_types.h"
#include "localserver/api/call.h"
#include "localserver/methods/missions.h"

namespace brumvale::localserver {
namespace {

using Ids = GameConstants;

// The one type besides opened territory that Add places without payment.
constexpr std::string_view kForestTrail = "forest_trail";
/// Both ends of a crop's growth are whole seconds of the client's clock, each rounded.
constexpr std::int64_t kRoundingSeconds = 1;

/// Adds the object that a packet describes by "otype", "oid" and "params".
StoredObject AddDescribedObject(Call& call) {
    // Builds the line that StoredObject::Parse reads: the id of the item found, a bar, then the
    // packet's "params" as they came.
    const std::string line =
        call.farm().Item(call.packet.Text("otype"))->id + '|' + call.packet.Text("params");
    StoredObject object = StoredObject::Parse(call.packet.ObjectId(), line, call.content.library);
    if (object.item->buildingData) {
        // Of the states that a client may send, only OPENED is kept. Any other becomes NEW, so a
        // building described as already sped up still has to be waited for.
        object.Begin(object.state == BuildingState::OPENED ? BuildingState::OPENED : BuildingState::NEW,
                     object.time);
    } else {
        // Whatever is not a building starts as growing, even when "params" say that its growth was
        // sped up.
        object.Begin(Ids::STATE_PLANT_GROWING, object.time);
    }
    call.farm().AddObject(object);
    return object;
}

/// Only what opening land brings with it comes for nothing.
void Add(Call& call) {
    const std::string& type = call.packet.Text("otype");
    if (type != Ids::RESOURCE_OPENED_TERRITORY && type != kForestTrail) {
        throw Refusal("not_free");
    }
    AddDescribedObject(call);
}

void Buy(Call& call) {
    // What is paid for is the very item that was added, so the two cannot differ.
    call.PayFor(*AddDescribedObject(call).item);
}

void PlaceFromWarehouse(Call& call) {
    const StoredObject object = AddDescribedObject(call);
    // The warehouse keeps finished buildings under an id of their own. One placed as opened is
    // taken from those, and anything else under its plain id, so an unfinished building in store
    // cannot be set down as a finished one.
    const bool finished = object.item->buildingData && object.state == BuildingState::OPENED;
    call.farm().Take(finished ? Inventory::FinishedId(object.item->id) : object.item->id, 1);
}

void Move(Call& call) {
    Farm farm = call.farm();
    StoredObject object = farm.Object(call.packet.ObjectId());
    object.x = call.packet.Int("x");
    object.y = call.packet.Int("y");
    farm.SaveObject(object);
}

void Destroy(Call& call) {
    Farm farm = call.farm();
    farm.RemoveObject(farm.Object(call.packet.ObjectId()));
    farm.BurnOil(call.content.balance.DestroyCostOil, call.optime());
    farm.Give(Ids::RESOURCE_EXPERIENCE, Ids::EXP_FOR_DESTROYING);
}

void MoveToWarehouse(Call& call) {
    Farm farm = call.farm();
    const StoredObject object = farm.Object(call.packet.ObjectId());
    farm.RemoveObject(object);
    // The item's movePrice is an amount of oil.
    farm.BurnOil(static_cast<int>(object.item->movePrice), call.optime());
    farm.Give(object.item->buildingData ? Inventory::FinishedId(object.item->id) : object.item->id, 1);
}

/// The price is the server's own, from the count of sectors bought so far.
template <const StaticId& currency>
void BuyExtension(Call& call) {
    Farm farm = call.farm();
    farm.AddObject({call.packet.ObjectId(), farm.Item(Ids::RESOURCE_OPENED_TERRITORY), call.packet.Int("x"),
                    call.packet.Int("y")});
    call.PayForLand(currency);
    // The sector is counted only after the payment, or it would raise the count that its own price
    // is worked out from.
    farm.Give(Ids::RESOURCE_OPENED_TERRITORY, 1);
}

// Pays out the harvest but does not change the stored plant. The caller must remove it or start it
// growing again, or the same harvest could be collected twice.
StoredObject Harvest(Call& call) {
    Farm farm = call.farm();
    StoredObject plant = farm.Object(call.packet.ObjectId());
    // A fertilized plant is ripe whatever its time. Otherwise, one planted at 1000 that grows for
    // 30 seconds is ripe from 1029, a second early for the rounding.
    const bool ripe = plant.state == Ids::STATE_PLANT_GROW_SPEEDUP ||
                      call.optime() + kRoundingSeconds >= plant.time + plant.Plant().growTime;
    if (!ripe) {
        throw Refusal("not_ripe");
    }
    farm.Earn(plant.Plant().bonus);
    farm.BurnOil(call.content.balance.HarvestCostOil, call.optime());
    return plant;
}

/// The bed that the client leaves in the crop's place is not saved.
void HarvestField(Call& call) {
    // An unripe crop throws here, before anything is removed or counted for missions.
    const StoredObject crop = Harvest(call);
    call.farm().RemoveObject(crop);
    CountDropEvent(call, drop_events::kHarvest);
    CountDeed(call, requirement_types::kHarvestById, crop.item->id);
}

void HarvestTree(Call& call) {
    StoredObject tree = Harvest(call);
    CountDropEvent(call, drop_events::kHarvest);
    CountDeed(call, requirement_types::kHarvestById, tree.item->id);
    // Growth starts over from the harvest, so the next one is a whole growing time away. This also
    // ends the effect of a fertilizer, which lasts for one harvest.
    tree.Begin(Ids::STATE_PLANT_GROWING_REPEAT, call.optime());
    call.farm().SaveObject(tree);
}

void Fertilize(Call& call) {
    Farm farm = call.farm();
    StoredObject plant = farm.Object(call.packet.ObjectId());
    // Other objects have no growth to speed up, and without this check their state would be
    // overwritten and a booster spent on them.
    if (!plant.item->growData) {
        throw Refusal("not_a_plant");
    }
    // The planting time is left alone, since Harvest does not look at it in this state.
    plant.state = Ids::STATE_PLANT_GROW_SPEEDUP;
    farm.SaveObject(plant);
    farm.Take(Ids::RESOURCE_GROW_BOOSTER, 1);
}

} // namespace

// Both ways of buying land are one template and differ only in the currency charged.
MethodTable FieldMethods() {
    return {
        {ServerVocabulary::METHOD_ADD_FIELD_OBJECT, {Add}},
        {ServerVocabulary::METHOD_BUY_FIELD_OBJECT, {Buy}},
        {ServerVocabulary::METHOD_PLACE_FIELD_OBJECT, {PlaceFromWarehouse}},
        {ServerVocabulary::METHOD_MOVE, {Move}},
        {ServerVocabulary::METHOD_DESTROY_FIELD_OBJECT, {Destroy}},
        {ServerVocabulary::METHOD_MOVE_TO_WAREHOUSE, {MoveToWarehouse}},
        {ServerVocabulary::METHOD_BUY_EXTENSION_FOR_COINS, {BuyExtension<Ids::RESOURCE_COINS>}},
        {ServerVocabulary::METHOD_BUY_EXTENSION_FOR_MONEY, {BuyExtension<Ids::RESOURCE_MONEY>}},
        {ServerVocabulary::METHOD_HARVEST_FIELD, {HarvestField}},
        {ServerVocabulary::METHOD_HARVEST_TREE, {HarvestTree}},
        {ServerVocabulary::METHOD_GROW_SPEEDUP, {Fertilize}},
    };
}

} // namespace brumvale::localserver
