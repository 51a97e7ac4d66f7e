// The hooks through which the player's operations reach the watched requirements, and the passes that
// refresh whole classes of them.

#include "content/catalogue/car_data.h"
#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "field/object/game_field_object.h"
#include "missions/manager/finish_building_helper.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/building_requirements.h"
#include "missions/requirements/cargo_revenue_requirements.h"
#include "missions/requirements/date_chain_requirements.h"
#include "missions/requirements/item_collection_requirements.h"
#include "missions/requirements/placement_requirements.h"
#include "missions/requirements/player_counter_requirements.h"
#include "missions/requirements/production_requirements.h"
#include "missions/requirements/vehicle_requirements.h"
#include "transport/vehicles/vehicle_vo.h"

#include <algorithm>

namespace brumvale {

namespace {

/// Whether the requirement asks for exactly that id; one without an id asks for none.
bool IsFor(const std::optional<std::string>& id, std::string_view other) {
    return id && *id == other;
}

/// Matches the requirements that ask for exactly that id.
auto ById(std::string_view id) {
    // The lambda keeps a view of the id and not a copy, so the text has to outlive the matcher.
    // The hooks use the matcher up within one call to Count.
    return [id](const auto& requirement) { return IsFor(requirement.id, id); };
}

/// Matches the requirements that count the object.
auto Applicable(const auto& object) {
    // Holds the object by reference, so the matcher is good only while that object lives.
    return [&object](const auto& requirement) { return requirement.isApplicable(object); };
}

constexpr auto kAll = [](const auto&) { return true; };

} // namespace

// ---- counting

template <class Requirement>
void MissionManager::ForEachWatched(const auto& count) {
    // A copy, and each checked again: a requirement counted may set off a step that registers or drops
    // requirements of this very class.
    for (const MissionRequirementPtr& watched :
         MissionRequirementList(GetActiveRequirements(Requirement::Kind))) {
        // The list is looked up by the class's Kind, and the cast then gives null for an entry of
        // another class, which is passed over. The cast has to come before IsWatched, which takes
        // the requirement by reference.
        auto* requirement = dynamic_cast<Requirement*>(watched.get());
        if (requirement && IsWatched(*requirement)) {
            count(*requirement);
        }
    }
}

// Refreshes requirements whose value is read from the player's present state and not added up.
// Only those whose update() returns true mark their mission, and they mark it with onServer false,
// unlike Count. It doesn't call updateOnServer itself; that is left to the hook.
template <class Requirement>
void MissionManager::UpdateAll() {
    ForEachWatched<Requirement>([&](Requirement& requirement) {
        if (requirement.update()) {
            Mark(requirement, false);
        }
    });
}

// Adds one operation to every watched requirement of the class that matches, so two missions
// asking for the same item both advance by the full amount. The amount is not shared out between
// them. Each match marks its mission for the server, and the calling hook follows with a single
// updateOnServer for all the marks.
template <class Requirement>
void MissionManager::Count(const auto& matches, std::uint32_t amount, Counting counting) {
    ForEachWatched<Requirement>([&](Requirement& each) {
        if (!matches(each)) {
            return;
        }
        // With an amount of 3 and a cnt of 2, both ways give a cnt of 5; WithGlobal also raises
        // cntGlobal and delta by 3, while Own leaves those two as they were.
        if (counting == Counting::WithGlobal) {
            incrementRequirementValue(each, amount);
        } else {
            each.cnt += amount;
        }
        Mark(each, true);
    });
}

// The three tallies have to move together by the same value. This is the step that Count takes for
// the requirements counted WithGlobal.
void MissionManager::incrementRequirementValue(MissionRequirement& requirement, std::uint32_t value) {
    requirement.cnt += value;
    requirement.cntGlobal += value;
    requirement.delta += value;
}

// A requirement whose mission can't be resolved by OwnerOf is passed over silently: its count
// stays changed, but no mission is marked.
void MissionManager::Mark(const MissionRequirement& requirement, bool onServer) {
    if (const MissionPtr mission = OwnerOf(requirement)) {
        markMissionModified(mission, onServer);
    }
}

MissionPtr MissionManager::OwnerOf(const MissionRequirement& requirement) const {
    // The requirement links back without owning; the queues hold the mission itself.
    const Mission* owner = requirement.mission.get();
    // The lookup by id may find a different object with the same id, so the pointers are compared
    // as well. A mission is returned only if it is the very one the requirement belongs to; with
    // no owner the result is null.
    MissionPtr mission = owner ? GetMissionWithId(owner->id) : nullptr;
    return mission.get() == owner ? mission : nullptr;
}

// ---- hooks that read a player's value again

void MissionManager::onPopulationChanged() {
    // Before the game is initialized the call is dropped, not put off, so a change made until then
    // is picked up only by a later refresh.
    if (_gameInitialized) {
        UpdateAll<MissionRequirementPopulation>();
        updateOnServer();
    }
}

void MissionManager::onEnergyChanged() {
    if (_gameInitialized) {
        UpdateAll<MissionRequirementEnergy>();
        updateOnServer();
    }
}

void MissionManager::onLevelChanged() {
    if (_gameInitialized) {
        UpdateAll<MissionRequirementLevel>();
        updateOnServer();
    }
}

void MissionManager::onVehiclesChanged() {
    if (_gameInitialized) {
        // Marks without calling updateOnServer, unlike the three hooks above. onBuyVehicle relies
        // on this: it refreshes here, counts the purchase and then updates the server once for
        // both.
        UpdateAll<MissionRequirementHaveVehicle>();
    }
}

void MissionManager::onPlacedObjectsChanged() {
    // Has no test of _gameInitialized, so it refreshes during loading too, and it leaves
    // updateOnServer to its caller, as onPlaceObjectAction does.
    UpdateAll<MissionRequirementHavePlacedObject>();
}

void MissionManager::onFinishedBuildingChanged() {
    UpdateAll<MissionRequirementHaveFinishedBuilding>();
}

// ---- hooks that count an operation

void MissionManager::onItemsChangedDelta(std::string_view itemId, int delta) {
    if (!_gameInitialized) {
        return;
    }
    // The sign picks the meaning. A delta of 5 counts 5 towards collecting that item; a delta of
    // -50 counts as spending 50, but only for coins. A loss of another item, or a delta of 0,
    // counts nothing.
    if (delta > 0) {
        Count<MissionRequirementCollectItemsOneSide>(ById(itemId), static_cast<std::uint32_t>(delta),
                                                     Counting::Own);
        updateOnServer();
    } else if (delta < 0 && itemId == VantrelGlobals::RESOURCE_COINS) {
        // The sign is turned here because onSpendCoins expects a positive amount and casts it to
        // unsigned; a negative one would become a huge count.
        onSpendCoins(-delta);
    }
}

void MissionManager::onSpendCoins(int value) {
    if (!_gameInitialized) {
        return;
    }
    // Needs no matcher by id: any watched requirement of this class takes the whole sum.
    Count<MissionRequirementSpendCoins>(kAll, static_cast<std::uint32_t>(value), Counting::Own);
    updateOnServer();
}

void MissionManager::onPlaceObjectAction(const GameFieldObjectPtr& object) {
    // The requirements to have an object are read again first, then those to place one are
    // counted. Both sets of marks are made before the one updateOnServer below.
    onPlacedObjectsChanged();
    Count<MissionRequirementPlaceObject>(Applicable(*object), 1, Counting::WithGlobal);
    updateOnServer();
}

void MissionManager::onMissionFinished(const MissionPtr& mission) {
    // Matches requirements of other missions that name this mission's id.
    // updateCompletedMissionsRequirements covers the case where the mission was completed before
    // such a requirement was watched.
    Count<MissionRequirementMissionComplete>(ById(mission->id), 1, Counting::Own);
    updateOnServer();
}

void MissionManager::onUseInventoryObject(const LibraryItemPtr& libraryItem) {
    // By its id or its SmartGroup.
    const auto applicable = [&](const MissionRequirementUseObject& each) {
        return each.IsApplicable(*libraryItem);
    };
    Count<MissionRequirementUseObject>(applicable, 1, Counting::Own);
    updateOnServer();
}

void MissionManager::onSellCollection(const LibraryItemPtr& libraryItem) {
    Count<MissionRequirementSellCollection>(ById(libraryItem->id), 1, Counting::Own);
    updateOnServer();
}

void MissionManager::onBuyVehicle(const VehicleVOPtr& vehicle) {
    onVehiclesChanged();
    // Matching is by the id of the vehicle's library item, so what counts is the model bought and
    // not the single vehicle.
    Count<MissionRequirementBuyVehicle>(ById(vehicle->libraryItem()->id), 1, Counting::Own);
    updateOnServer();
}

void MissionManager::onCollectRevenue(const VehicleVOPtr&, const CargoVO& cargo) {
    // Adds the size of the cargo and not 1 per trip: a delivery of 40 moves a matching requirement
    // by 40.
    Count<MissionRequirementCollectRevenue>(ById(cargo.id), cargo.cnt, Counting::WithGlobal);
    updateOnServer();
}

void MissionManager::onCollectRevenueGuest(const VehicleVOPtr&, const PriceVO& bonus) {
    Count<MissionRequirementCollectRevenueGuest>(ById(bonus.item), static_cast<std::uint32_t>(bonus.cnt),
                                                 Counting::Own);
    updateOnServer();
}

void MissionManager::onHarvest(const GameFieldObjectPtr& object) {
    Count<MissionRequirementHarvest>(ById(object->libraryItem()->id), 1, Counting::WithGlobal);
    updateOnServer();
}

void MissionManager::onCollectBonus(const GameFieldObjectPtr& object) {
    Count<MissionRequirementCollectBonus>(Applicable(*object), 1, Counting::WithGlobal);
    updateOnServer();
}

void MissionManager::onProductionComplete(std::string_view id, int cnt) {
    // The count is cast to unsigned, so callers have to pass one that isn't negative.
    Count<MissionRequirementProduce>(ById(id), static_cast<std::uint32_t>(cnt), Counting::WithGlobal);
    updateOnServer();
}

void MissionManager::onBuildingComplete(const GameFieldObjectPtr& object) {
    // Same order as in onPlaceObjectAction: refresh what the player has, count the act, then
    // update the server once.
    onFinishedBuildingChanged();
    Count<MissionRequirementFinishBuilding>(Applicable(*object), 1, Counting::WithGlobal);
    updateOnServer();
}

void MissionManager::onSpeedUpTrip(const std::optional<std::string>& cargoId) {
    // Without a cargo id there is nothing to match, so nothing is counted, yet updateOnServer
    // still runs.
    if (cargoId) {
        Count<MissionRequirementSpeedUpTrip>(ById(*cargoId), 1, Counting::Own);
    }
    updateOnServer();
}

void MissionManager::onVehicleSend(const VehicleVOPtr& vehicle) {
    Count<MissionRequirementSendVehicle>(Applicable(*vehicle), 1, Counting::WithGlobal);
    updateOnServer();
}

void MissionManager::onObjectDestroyed(const GameFieldObjectPtr& object) {
    if (!_gameInitialized) {
        return;
    }
    Count<MissionRequirementDestroyObject>(Applicable(*object), 1, Counting::Own);
    updateOnServer();
}

void MissionManager::onSendGift(const LibraryItemPtr& libraryItem) {
    if (!_gameInitialized) {
        return;
    }
    Count<MissionRequirementSendGift>(Applicable(*libraryItem), 1, Counting::WithGlobal);
    updateOnServer();
}

void MissionManager::onNeighborCollectItem(std::string_view itemId, int) {
    if (!_gameInitialized) {
        return;
    }
    // One action on a friend's building counts once, however much it yields.
    Count<MissionRequirementNeighborCollectItem>(ById(itemId), 1, Counting::Own);
    updateOnServer();
}

void MissionManager::updateExchangeMissionsProgressForPrice(std::string_view priceObjectId) {
    // Walks a copy of the list, so a change to the original set off by the marking can't upset the
    // loop. No requirement is counted here; the missions are only marked as modified.
    for (const MissionPtr& mission : MissionList(_missionsActionExchange)) {
        if (IsFor(mission->action_object, priceObjectId)) {
            markMissionModified(mission, true);
        }
    }
    updateOnServer();
}

// ---- refresh passes

void MissionManager::UpdateFinishBuildingItems() {
    // With no such requirement watched, the helper isn't asked for its counts. The early return
    // also skips the attempt to start random missions at the end.
    if (!_gameInitialized || GetActiveRequirements(RequirementKind::NeedFinishBuildingItem).empty()) {
        return;
    }
    // Worked out once before the loop, so that all the requirements are updated from the same
    // counts.
    const FinishBuildingHelper::ItemCounts missing = _finishBuildingHelper->GetRequiredItems();
    ForEachWatched<MissionRequirementNeedFinishBuildingItem>(
        [&](MissionRequirementNeedFinishBuildingItem& each) { each.Update(missing); });
    TryToStartRandomMissions();
}

void MissionManager::updateCompletedMissionsRequirements() {
    ForEachWatched<MissionRequirementMissionComplete>([&](MissionRequirementMissionComplete& each) {
        // Only a cnt of 0 is raised, which makes the pass repeatable: a second run finds 1 and
        // changes nothing. It also keeps a completion that onMissionFinished has counted from
        // being counted twice.
        if (each.cnt == 0 && each.id && isMissionCompleted(*each.id)) {
            each.cnt = 1;
            Mark(each, false);
        }
    });
    updateOnServer();
}

void MissionManager::checkOnDateRequirements(std::uint32_t unixTime) {
    ForEachWatched<MissionRequirementOnDate>([&](MissionRequirementOnDate& each) {
        // A date equal to unixTime has already come. A fulfilled requirement is skipped, so
        // repeated calls don't go on counting it.
        if (!each.isFulfilled() && each.time() <= unixTime) {
            ++each.cnt;
            Mark(each, true);
        }
    });
    updateOnServer();
}

// Tells whether another purchase of this item would still serve a watched requirement: first one
// to place it, then, for an item that grows, one to harvest it.
bool MissionManager::serialPurchaseHelper(const LibraryItemPtr& libraryItem) const {
    const auto watched = [this](RequirementKind kind) {
        // Looks up with find because the method is const and must not add an entry for a kind that
        // has none; such a kind gives an empty list.
        const auto found = _activeRequirementsByType.find(kind);
        return found == _activeRequirementsByType.end() ? MissionRequirementList() : found->second;
    };
    for (const MissionRequirementPtr& each : watched(RequirementKind::PlaceObject)) {
        const auto* placing = dynamic_cast<const MissionRequirementPlaceObject*>(each.get());
        if (placing && IsFor(placing->id, libraryItem->id) && !placing->isFulfilled()) {
            return true;
        }
    }
    if (!libraryItem->growData) {
        return false;
    }
    // Counts the objects of this item on the field that have grow data, since each of them can
    // still give a harvest.
    const auto planted =
        std::ranges::count_if(libraryItem->linkedObjects<GameFieldObject>(),
                              [](const GameFieldObject* object) { return object->growData() != nullptr; });
    for (const MissionRequirementPtr& each : watched(RequirementKind::Harvest)) {
        const auto* harvest = dynamic_cast<const MissionRequirementHarvest*>(each.get());
        if (!harvest || !IsFor(harvest->id, libraryItem->id)) {
            continue;
        }
        // Without wrapping: one counted past its need asks for no more.
        const std::int64_t wanted = std::int64_t{harvest->cntNeeded()} - harvest->cnt;
        // With 5 needed and 2 harvested, 3 are wanted: 2 planted ask for one more, 3 planted are
        // enough.
        if (planted < wanted) {
            return true;
        }
    }
    return false;
}

} // namespace brumvale
