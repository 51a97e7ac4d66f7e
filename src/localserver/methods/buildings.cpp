// Construction, upgrades and production.

#include "content/globals/game_constants.h"
#include "content/rules/balance.h"
#include "content/rules/economy.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "localserver/api/call.h"
#include "localserver/methods/missions.h"

namespace brumvale::localserver {
namespace {

using State = BuildingState;

/// Both ends of a construction are whole seconds of the client's clock, each rounded.
constexpr std::int64_t kRoundingSeconds = 1;

/// Makes a method of a change to the building that the packet names.
template <void (*change)(Call&, StoredObject&)>
void OnBuilding(Call& call) {
    // The change works on this local object, and it is saved only once the change returns: a
    // refusal thrown on the way leaves the stored building as it was.
    StoredObject building = call.farm().Object(call.packet.ObjectId());
    // The methods below read the building's data without a check of their own and rely on this
    // one.
    if (!building.item->buildingData) {
        throw Refusal("not_a_building");
    }
    change(call, building);
    call.farm().SaveObject(building);
}

// A sped-up construction still counts as one: the speed-up only lifts the wait, and Open has yet
// to take the finish items.
bool IsUnderConstruction(const StoredObject& building) {
    return building.state == State::NEW || building.state == State::SPEEDUP;
}

// As above, a sped-up upgrade is still an upgrade until FinishUpgrade has run.
bool IsUpgrading(const StoredObject& building) {
    return building.state == State::UPGRADING || building.state == State::UPGRADING_SPEEDUP;
}

LibraryItemPtr NextLevel(const Call& call, const StoredObject& building) {
    LibraryItemPtr next = call.farm().Item(call.packet.Text("otype"));
    // Only the direct child of the present level passes, so no level can be skipped. At the last
    // level child_id is empty, equals no id and is refused here too.
    if (building.item->child_id != next->id || !next->buildingData) {
        throw Refusal("not_the_next_level");
    }
    return next;
}

/// The client finishes a construction once its time is over, unless it was sped up.
void RequireBuilt(const Call& call, const StoredObject& building, const LibraryItemBuildingData& definition) {
    const bool spedUp = building.state == State::SPEEDUP || building.state == State::UPGRADING_SPEEDUP;
    // With a start at 1000 and 60 seconds to build, a packet dated 1058 is refused (1059 < 1060)
    // and one dated 1059 passes. The definition is a parameter because an upgrade is timed by the
    // next level's, while the building still carries the present one.
    if (!spedUp && call.optime() + kRoundingSeconds < building.time + definition.buildingTime) {
        throw Refusal("not_built_yet");
    }
}

/// Takes those of the finish items that were not delivered, and opens the building.
void Finish(Call& call, StoredObject& building) {
    for (const PriceVO& needed : building.Building().finishItems) {
        const auto delivered = std::ranges::find(building.delivered, needed.item, &PriceVO::item);
        const uint32_t brought = delivered != building.delivered.end() ? delivered->cnt : 0;
        // The counts are unsigned, so what was brought is capped at what is needed: of 5 needed
        // with 2 delivered, 3 are taken; with 7 delivered, none, where a plain subtraction would
        // wrap round to a huge count.
        call.farm().Take(needed.item, needed.cnt - std::min(needed.cnt, brought));
    }
    building.Begin(State::OPENED, call.optime());
}

void Open(Call& call, StoredObject& building) {
    // In any other state the packet is accepted and changes nothing, unlike FinishUpgrade, which
    // refuses.
    if (IsUnderConstruction(building)) {
        RequireBuilt(call, building, building.Building());
        Finish(call, building);
    }
}

void StartUpgrade(Call& call, StoredObject& building) {
    // The next level is paid for at the start, but building.item stays at the present level until
    // FinishUpgrade. Until then the next one has to be found through child_id, as WorkOf does.
    call.PayFor(*NextLevel(call, building));
    building.Begin(State::UPGRADING, call.optime());
}

void FinishUpgrade(Call& call, StoredObject& building) {
    if (!IsUpgrading(building)) {
        throw Refusal("not_upgrading");
    }
    const LibraryItemPtr next = NextLevel(call, building);
    RequireBuilt(call, building, *next->buildingData);
    // The item is replaced before Finish, which reads the finish items from the building's own
    // definition: the other way round, the old level's items would be taken.
    building.item = next;
    Finish(call, building);
}

void SetDeliveryRecipes(Call& call, StoredObject& building) {
    std::vector<std::string> recipes = StringUtils::Split(call.packet.Text("recipes"), ';');
    for (std::string& recipe : recipes) {
        // Each piece is turned into a number and back, so that only numbers reach the saved
        // detail, whatever text the client sent.
        recipe = std::to_string(ParseInt(recipe));
    }
    // Outside a construction or upgrade the list is ignored: detail then serves other ends, such
    // as the index of the recipe in production or a generator's count of collections, which the
    // list would overwrite.
    if (IsUnderConstruction(building) || IsUpgrading(building)) {
        building.detail = StringUtils::Join(recipes, ";");
    }
}

bool IsProducing(const StoredObject& building) {
    return building.state == State::PRODUCTION || building.state == State::PRODUCTION_SPEEDUP;
}

RecipeVOPtr ProducedRecipe(const StoredObject& building) {
    // The index is the one that StartRecipe left in detail. The result may be null, as it is for
    // each building not in production, so callers must allow for that.
    return IsProducing(building) ? building.Building().RecipeAt(TryParseInt(building.detail).value_or(-1))
                                 : nullptr;
}

/// What the client counts down: a generator generates from its last collection, a factory from its start.
struct Work {
    // Seconds that the whole work takes, with no booster.
    double duration = 0;
    // Goes into the least price of a speed-up, and differs between construction, generation and
    // production.
    int speedupPercents = 0;
    // Whether the production booster shortens the work. It is false for constructions and
    // upgrades, and RequireCycleOver uses it to tell a cycle from these.
    bool boosted = false;
};

std::optional<Work> WorkOf(const Call& call, const StoredObject& building) {
    const BalanceTables& balance = call.content.balance;
    // NEW and UPGRADING are tested before IsGenerator, so a generator being built or upgraded is
    // timed by its building time and not by its generation.
    if (building.state == State::NEW) {
        return Work{static_cast<double>(building.Building().buildingTime),
                    balance.SpeedupConstructionForMoneyPercents};
    }
    if (building.state == State::UPGRADING) {
        const LibraryItemPtr next = call.farm().Item(building.item->child_id.value_or(""));
        if (!next->buildingData) {
            throw Refusal("not_the_next_level");
        }
        return Work{static_cast<double>(next->buildingData->buildingTime),
                    balance.SpeedupConstructionForMoneyPercents};
    }
    if (building.IsGenerator()) {
        return Work{static_cast<double>(building.Building().generationTime),
                    balance.SpeedupGenerationForMoneyPercents, true};
    }
    if (building.state == State::PRODUCTION) {
        if (const RecipeVOPtr recipe = ProducedRecipe(building)) {
            return Work{static_cast<double>(recipe->duration), balance.SpeedupProductionForMoneyPercents,
                        true};
        }
    }
    // No countdown is running, as in a factory that is idle or whose production was already sped
    // up.
    return std::nullopt;
}

double LeastTimeLeft(const Call& call, const StoredObject& building, const Work& work) {
    const std::int64_t boosterEnd =
        work.boosted ? call.farm().profile.Number(GameConstants::BOOST_PRODUCTION_X2) : 0;
    // The clock is taken a second ahead, so that rounding counts in the player's favour.
    return rules::ProductionLeastTimeLeft(work.duration, building.time, call.optime() + kRoundingSeconds,
                                          boosterEnd);
}

/// The client prices the seconds left by the same curve, as it counts them on its own clock.
void RequireSpeedupPrice(const Call& call, const StoredObject& building) {
    const std::optional<Work> work = WorkOf(call, building);
    if (!work) {
        return;
    }
    const auto least = static_cast<uint32_t>(LeastTimeLeft(call, building, *work));
    // The other end of the range: the clock a second back and no booster. For 60 seconds begun at
    // 1000, a packet dated 1030 gives 60 - 29 = 31 seconds left.
    const double most =
        work->duration - static_cast<double>(call.optime() - kRoundingSeconds - building.time);
    // The clamp keeps a work just begun from exceeding its duration (61 becomes 60) and one long
    // over from going below zero, which must not be converted to an unsigned number.
    const auto mostLeft = static_cast<uint32_t>(std::clamp(std::ceil(most), 0.0, work->duration));
    // A higher price is accepted, and SpeedUp then takes the price that the packet names.
    if (call.packet.Count("price") < rules::LeastSpeedupPrice(least, mostLeft, work->speedupPercents)) {
        throw Refusal("price_too_low");
    }
}

/// Refuses a collection that the client could not have seen due: its cycle ends within a second of rounding.
void RequireCycleOver(const Call& call, const StoredObject& building) {
    if (building.state == State::PRODUCTION_SPEEDUP) {
        return;
    }
    const std::optional<Work> work = WorkOf(call, building);
    if (work && work->boosted && LeastTimeLeft(call, building, *work) > 0) {
        throw Refusal("not_due_yet");
    }
}

void SpeedUp(Call& call, StoredObject& building) {
    // This must come before the state or time changes: WorkOf reads both, and no longer finds a
    // construction or production once its state says that it was sped up.
    RequireSpeedupPrice(call, building);
    call.farm().Take(GameConstants::RESOURCE_MONEY, call.packet.Count("price"));
    if (IsUnderConstruction(building)) {
        // The start time is kept: RequireBuilt goes by the sped-up state and does not look at the
        // time, and RequireCycleOver does the same for production.
        building.state = State::SPEEDUP;
    } else if (IsUpgrading(building)) {
        building.state = State::UPGRADING_SPEEDUP;
    } else if (building.IsGenerator()) {
        // Its count of collections is only read back in the open state, so the cycle is dated back instead.
        building.time = call.optime() - building.Building().generationTime;
    } else if (building.state == State::PRODUCTION) {
        building.state = State::PRODUCTION_SPEEDUP;
    }
}

const RecipeVO& StartRecipe(Call& call, StoredObject& building) {
    const int index = call.packet.Int("idx");
    const RecipeVOPtr recipe = building.Building().RecipeAt(index);
    if (!recipe) {
        throw Refusal("unknown_recipe");
    }
    // The index goes into detail, from which ProducedRecipe finds the recipe again at collection.
    building.Begin(State::PRODUCTION, call.optime(), std::to_string(index));
    return *recipe;
}

void Produce(Call& call, StoredObject& building) {
    // The building has begun its production here, but only in memory: should Take throw,
    // OnBuilding does not save it.
    call.farm().Take(StartRecipe(call, building).Ingredients());
}

void Pack(Call& call, StoredObject& building) {
    // The recipe gives only the container. The goods packed in it are the player's choice and come
    // in "params".
    if (const std::optional<PriceVO>& container = StartRecipe(call, building).ingredient1) {
        call.farm().Take({*container});
    }
    PriceList chosen = PriceVO::Parse(call.packet.Text("params"));
    for (PriceVO& good : chosen) {
        // Each name is looked up and replaced by the id of the item found, so that Take is given
        // library ids.
        good.item = call.farm().Item(good.item)->id;
    }
    call.farm().Take(chosen);
}

void Collect(Call& call, StoredObject& building) {
    RequireCycleOver(call, building);
    const RecipeVOPtr recipe = ProducedRecipe(building);
    Farm farm = call.farm();
    // The reward is worked out before Begin, which replaces the state and detail that the recipe
    // was found by. A generator has no recipe, and a null pointer is passed for it.
    farm.Earn(rules::BuildingReward(building.Building(), recipe.get(), farm.CoinMultiplier(call.optime())));
    // The next cycle of a generator runs from this collection. It keeps the client's count of
    // collections in detail, while a factory's recipe index is cleared.
    building.Begin(State::OPENED, call.optime(),
                   building.IsGenerator() ? std::to_string(call.packet.Count("count")) : "");
    CountDropEvent(call, drop_events::kBuildingCollect);
}

void Refill(Call& call, StoredObject& building) {
    // The price comes from the building's definition, not from the packet.
    call.farm().Take(building.Building().RefillPrice);
    building.Begin(State::OPENED, call.optime());
}

} // namespace

// OnBuilding loads, checks and saves the building for each of these. A method added here should
// change the object it is handed: a copy that it saved itself would be overwritten afterwards.
MethodTable BuildingMethods() {
    return {
        {ServerVocabulary::METHOD_BUILDING_OPEN, {OnBuilding<Open>}},
        {ServerVocabulary::METHOD_UPGRADE_FIELD_OBJECT, {OnBuilding<StartUpgrade>}},
        {ServerVocabulary::METHOD_UPGRADE_FINISHED, {OnBuilding<FinishUpgrade>}},
        {ServerVocabulary::MethodSetObjectRecipes, {OnBuilding<SetDeliveryRecipes>}},
        {ServerVocabulary::METHOD_BUILDING_SPEEDUP, {OnBuilding<SpeedUp>}},
        {ServerVocabulary::METHOD_BUILDING_PRODUCE, {OnBuilding<Produce>}},
        {ServerVocabulary::METHOD_BUILDING_PACK, {OnBuilding<Pack>}},
        {ServerVocabulary::MethodBuildingCollect, {OnBuilding<Collect>}},
        {ServerVocabulary::MethodBuildingRefill, {OnBuilding<Refill>}},
    };
}

} // namespace brumvale::localserver
