/*
 * Follows the player's stock of one item for three kinds of mission requirement and points the
 * player at sources of that item. One kind mirrors the shown amount through an inventory event,
 * one starts from the amount held and is never recounted here, and one recounts on each change and
 * compares. Each stores its count in the base's `cnt` and then marks the mission as modified.
 * Listeners added on registering are taken off on unregistering, so the two must stay in step. For
 * the first two kinds, `canShowHelp` tells whether help exists and `showHelp` tries sources in a
 * fixed order, stopping at the first step that answers true.
 */
#include "missions/requirements/item_collection_requirements.h"

#include "content/catalogue/library.h"
#include "content/catalogue/recipes.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/records/constants.h"
#include "content/records/trip_vo.h"
#include "content/rules/collections_utils.h"
#include "content/rules/missions.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/help_targets.h"
#include "missions/help/tutorial_manager.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/requirement_marks.h"
#include "transport/garages/garage_building.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

#include <algorithm>
#include <limits>

namespace brumvale {
namespace {

// Compares item ids only; the amount in the entry plays no part, so an entry with a count of 0
// still matches.
bool HasEntry(const PriceList& prices, std::string_view itemId) {
    return std::ranges::any_of(prices, [itemId](const PriceVO& entry) { return entry.item == itemId; });
}

// The trip is tested first because the reward is read through it; a vehicle without a trip brings
// nothing.
bool TripBrings(const VehicleVO& vehicle, std::string_view itemId) {
    return vehicle.Trip() && HasEntry(vehicle.Trip()->reward, itemId);
}

bool Lists(const VehicleList& vehicles, const VehicleVOPtr& vehicle) {
    return std::ranges::find(vehicles, vehicle) != vehicles.end();
}

// Gives the id back only when the catalogue knows the item and its `can_ask` is not 0.
std::optional<std::string> AskableItem(const std::optional<std::string>& id) {
    const LibraryItemPtr item = Library::instance().getItemById(id);
    return item && item->can_ask != 0 ? id : std::nullopt;
}

/// Hands over what the requirement asked for, but never more than the player still holds: gathered items may
/// have been spent since, and taking what is not there would leave the mission half completed.
void WithdrawHeld(const std::optional<std::string>& id, int needed) {
    if (!id || needed <= 0) {
        return;
    }
    GameController& game = GameController::Current();
    // The inner `max` turns a negative balance into 0, so this can never add items: needed 5 with
    // -2 held gives `min(5, 0)` = 0, and nothing is changed.
    const int taken = std::min(needed, std::max(game.getResourceValue(*id), 0));
    if (taken > 0) {
        game.modifyResourceValue(*id, -taken);
    }
}

/// The price to compare candidates by: the first entry of the shop's price list.
const PriceVO* FirstPrice(const LibraryItem& item, int playerLevel) {
    // The pointer leads into the item's own price list, so it must not outlive that list. Null
    // means the item cannot be offered: no shop data, no price, or too low a level. With a
    // `minLevel` of 10, a player of level 9 gets null and one of level 10 gets the price.
    const LibraryItemShopData* shop = item.shopData.get();
    if (!shop || shop->minLevel > playerLevel || shop->price.empty()) {
        return nullptr;
    }
    return &shop->price.front();
}

} // namespace

// ---- holding items

void MissionRequirementCollectItems::onRegister() {
    MissionRequirement::onRegister();
    if (id) {
        GameController::Current().playerSelf().inventory.addItemEventListener(
            *id, InventoryEvent::VISUAL_VALUE_CHANGED,
            {this, &MissionRequirementCollectItems::OnShownAmountChanged});
    }
}

void MissionRequirementCollectItems::onUnregister() {
    MissionRequirement::onUnregister();
    // The session's inventory may be gone already when the missions are let go of.
    if (GameController* game = GameController::instance(); game && id) {
        // Must name the same item, event and method as `onRegister`, or the listener added there
        // would not be the one removed here.
        game->playerSelf().inventory.removeItemEventListener(
            *id, InventoryEvent::VISUAL_VALUE_CHANGED,
            {this, &MissionRequirementCollectItems::OnShownAmountChanged});
    }
}

void MissionRequirementCollectItems::OnShownAmountChanged(FEvent& event) {
    // The clamp has to come before the cast: -1 cast straight to an unsigned 32-bit number would
    // be 4294967295 and would meet almost any goal.
    cnt = static_cast<std::uint32_t>(std::max(dynamic_cast<InventoryEvent&>(event).newValue, 0));
    MarkMissionModified(*this, false);
}

// The listener reports changes only, so the amount already there has to be read once. Without
// this, a player who starts the mission with 7 of the item would not see them counted until the
// amount next moved.
void MissionRequirementCollectItems::TakeShownAmount() {
    if (id) {
        cnt = static_cast<std::uint32_t>(std::max(GameController::Current().getResourceValueVisual(*id), 0));
        MarkMissionModified(*this, false);
    }
}

void MissionRequirementCollectItems::onMissionStarted() {
    TakeShownAmount();
}

// A mission that is taken up again drops the count it carried and takes the amount shown now.
void MissionRequirementCollectItems::onMissionContinue() {
    TakeShownAmount();
}

void MissionRequirementCollectItems::onMissionFinished() {
    MissionRequirement::onMissionFinished();
    // A skipped requirement hands over no items; skipping has its own price, charged in
    // `MissionRequirement::skip`.
    if (reqType == TYPE_COLLECT_AND_WITHDRAW_ITEMS_BY_ID && !skipped) {
        WithdrawHeld(id, _cntNeeded);
    }
}

std::optional<std::string> MissionRequirementCollectItems::itemForAsk() const {
    return AskableItem(id);
}

bool MissionRequirementCollectItems::HasVehicleForItem() const {
    return id &&
           TransportManager::getFirstVehicleWithBonusFromArray(TransportManager::Current().vehicles(), *id);
}

bool MissionRequirementCollectItems::HasTripForItem() const {
    return id && !TransportManager::getTripsWithBonus(*id, false).empty();
}

// Mirrors the branches of `showHelp`: a mission with generators is judged by the generator search
// alone, any other by vehicles and trips. A change to one of the two methods needs the matching
// change in the other, or help could be offered with nothing behind it.
bool MissionRequirementCollectItems::canShowHelp() const {
    if (canAsk() && canSkip()) {
        return false;
    }
    if (mission && !mission->generators.empty()) {
        // Only looks: with `show` off the manager changes nothing of the requirement.
        auto& self = const_cast<MissionRequirementCollectItems&>(
            *this); // NOLINT(cppcoreguidelines-pro-type-const-cast)
        return MissionManager::Current().hasGeneratorWithBonus(id.value_or(""), self, false);
    }
    return HasVehicleForItem() || HasTripForItem();
}

void MissionRequirementCollectItems::showHelp() {
    // Generators of the mission take precedence over vehicles and trips. Without them, vehicles
    // are tried before trips, and the generator search below is the last resort when neither takes
    // the help on.
    if (!mission || mission->generators.empty()) {
        if (ShowVehicleHelp() || ShowTripHelp()) {
            return;
        }
    }
    MissionManager::Current().hasGeneratorWithBonus(id.value_or(""), *this, true);
}

bool MissionRequirementCollectItems::ShowVehicleHelp() {
    if (!HasVehicleForItem()) {
        return false;
    }
    if (LeadHomeFromFriend(this)) {
        return true;
    }
    // Has to run before the tutorial flag is cleared below, since afterwards the mission no longer
    // counts as a tutorial step. The `||` keeps the answer for later calls: a first call during
    // the tutorial sets it to true, and a second call, with the flag already off, still finds it
    // true.
    _obligatory = _obligatory || IsTutorialStep(this);
    if (mission) {
        mission->tutorial = false;
    }
    VantrelGUI& gui = VantrelGUI::instance();
    // The second search runs only when the first finds nothing, so a vehicle with its reward wins
    // over one waiting for an action.
    VehicleVOPtr waiting = TransportManager::getVehicleWithActiveBonusWithReward(*id);
    if (!waiting) {
        waiting = TransportManager::getVehicleWithActiveBonusWaitingForAction(*id);
    }
    if (waiting) {
        // Not obligatory: the mission has just stopped being a tutorial step.
        gui.showHelpArrowOnVehicle(this, waiting, false);
        return true;
    }
    const VehicleList idle =
        TransportManager::getVehiclesWithBonusFromArray(TransportManager::Current().freeVehicles(), *id);
    if (!idle.empty() && idle.front()) {
        TutorialManager::instance().abortCurrentTutorialEvents();
        // A player in an obligatory step is shown the HUD button to press; otherwise the garage
        // popup is opened directly.
        if (_obligatory) {
            ShowArrowOnHud(this, "UseMode/TripsButton", TargetTypeEnum::TripsButton, true);
            return true;
        }
        const std::vector<TripVOPtr> trips = TransportManager::getTripsWithBonus(*id, false);
        // Vehicles and trips come from separate lookups, so an idle vehicle does not prove that
        // this list has an entry; `front()` on an empty vector is undefined behaviour.
        if (trips.empty()) {
            engine::LogError("Can't found trip with bonus: {}", *id);
        } else {
            GameController::Current().FindGarageAndShowPopUp(trips.front(), true, nullptr);
        }
        return true;
    }
    // The window opens only while the trip can still be shortened: time is left, no speedup has
    // been used and the vehicle is not already animating its return.
    const VehicleVOPtr away = TransportManager::getVehicleWithActiveBonusOnDuty(*id);
    if (away && away->state() != VehicleVO::STATE_ANIMATING_RETURN && !away->speedupUsed() &&
        away->timeLeft() > 0) {
        UserInterface::Instance().ShowTripsWindowOnVehicle(away, true, this);
    }
    // True even when no window was opened, which keeps `showHelp` from going on to the trip help
    // while the player has a vehicle for the item.
    return true;
}

// `showHelp` gets here only after `ShowVehicleHelp` declined, which means that trips bring the
// item but no vehicle of the player does. Hence the message and the shop opened at the vehicle of
// the first trip. `front()` relies on `HasTripForItem` having found the same query not empty.
bool MissionRequirementCollectItems::ShowTripHelp() {
    if (!HasTripForItem()) {
        return false;
    }
    const std::vector<TripVOPtr> trips = TransportManager::getTripsWithBonus(*id, false);
    TutorialManager::instance().abortCurrentTutorialEvents();
    AudioManager::PlayFaFa();
    TruckerSays(VantrelTexts::TXT_NO_VEHICLE_OF_THAT_TYPE);
    VantrelGUI::instance().openShopWindow(trips.front()->vehicleId, nullptr, true, false);
    return true;
}

// ---- gathering items

void MissionRequirementCollectItemsOneSide::onMissionStarted() {
    // The stock held at the start is credited once: with 4 in hand the count begins at 4. Missions
    // of random type `SuffixB` get no such credit. Unlike the class above, this one does not
    // override `onMissionContinue`, so resuming does not replace the progress made.
    if (!id || (mission && mission->RandomType() == MissionRandomType::SuffixB)) {
        return;
    }
    if (const int held = GameController::Current().getResourceValue(*id); held > 0) {
        cnt = static_cast<std::uint32_t>(held);
        MarkMissionModified(*this, true);
    }
}

void MissionRequirementCollectItemsOneSide::onMissionFinished() {
    MissionRequirement::onMissionFinished();
    // The count may exceed what is left, since losses do not lower it. With 5 needed and gathered
    // but 3 of them spent since, `WithdrawHeld` takes the remaining 2.
    if (reqType == TYPE_COLLECT_ONE_SIDE_AND_WITHDRAW_ITEMS_BY_ID && !skipped) {
        WithdrawHeld(id, _cntNeeded);
    }
}

std::optional<std::string> MissionRequirementCollectItemsOneSide::itemForAsk() const {
    return AskableItem(id);
}

// Built on the first call and then returned as it is, so later changes to the available trips do
// not show up here. The reference stays valid as long as the requirement lives. `showHelp` does
// not use this cache and looks its sources up again.
const MissionRequirementCollectItemsOneSide::Sources&
MissionRequirementCollectItemsOneSide::sourcesOfItem() const {
    if (_sources) {
        return *_sources;
    }
    // The cache is created before it is filled, so a search that finds nothing is remembered too
    // and not repeated.
    Sources& sources = _sources.emplace();
    const std::string item = id.value_or("");
    const Library& library = Library::instance();
    // Only production buildings with a recipe for the item count; a building without building data
    // is passed over.
    for (const LibraryItemPtr& building : library.buildings()) {
        const LibraryItemBuildingData* data = building->buildingData.get();
        if (data && data->buildingType == BuildingType::PRODUCTION &&
            std::ranges::any_of(data->recipes, [&item](const RecipeVOPtr& recipe) {
                return recipe && recipe->hasProduct(item) != 0;
            })) {
            sources.buildings.push_back(building);
        }
    }
    for (const LibraryItemPtr& plant : library.plants()) {
        if (plant->growData && HasEntry(plant->growData->bonus, item)) {
            sources.plants.push_back(plant);
        }
    }
    for (const TripVOPtr& trip : TransportManager::Current().availableTrips()) {
        if (HasEntry(trip->reward, item)) {
            sources.trips.push_back(trip);
        }
    }
    return sources;
}

bool MissionRequirementCollectItemsOneSide::canShowHelp() const {
    const Sources& sources = sourcesOfItem();
    if (canAsk() && canSkip()) {
        return false;
    }
    // These are catalogue entries, not things the player owns. A building never yet bought is
    // enough, because the help can end in the shop.
    if (!sources.buildings.empty() || !sources.plants.empty() || !sources.trips.empty()) {
        return true;
    }
    // Only looks: with `show` off the manager changes nothing of the requirement.
    auto& self = const_cast<MissionRequirementCollectItemsOneSide&>(
        *this); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return MissionManager::Current().hasGeneratorWithBonus(id.value_or(""), self, false);
}

void MissionRequirementCollectItemsOneSide::showHelp() {
    // The order matters: `ShowOnReadySource` and all that follows dereference `id`, so the test
    // for it has to come first.
    if (LeadHomeFromFriend(this) || !id || ShowOnReadySource()) {
        return;
    }
    LibraryItemList candidates =
        CollectionsUtils::GetBuildingsProducingItem(Library::instance().buildings(), *id);
    const LibraryItemList plants =
        CollectionsUtils::GetPlantsProducingItem(Library::instance().plants(), *id);
    candidates.insert(candidates.end(), plants.begin(), plants.end());
    // `ShowOnTrip` must run first, as it appends vehicle types to the list that the shop search
    // then compares. By then the list holds buildings, plants and vehicles, in that order.
    if (ShowOnTrip(candidates) || ShowCheapestInShop(candidates)) {
        return;
    }
    MissionManager::Current().hasGeneratorWithBonus(*id, *this, true);
}

/// A vehicle home with the item, then a building or crop that has it ready, then any building or crop that
/// makes it.
bool MissionRequirementCollectItemsOneSide::ShowOnReadySource() {
    const bool obligatory = IsTutorialStep(this);
    VantrelGUI& gui = VantrelGUI::instance();
    for (const VehicleVOPtr& vehicle : TransportManager::Current().getVehiclesWithReward()) {
        if (vehicle && TripBrings(*vehicle, *id)) {
            gui.showHelpArrowOnVehicle(this, vehicle, obligatory);
            return true;
        }
    }
    const Library& library = Library::instance();
    // Remembers the last building seen in case nothing is ready. A finished one ends the search at
    // once.
    GameFieldObjectPtr lastBuilding;
    for (GameFieldObject* building : CollectionsUtils::GetLinkedObjects<GameFieldObject>(
             CollectionsUtils::GetBuildingsProducingItem(library.buildings(), *id))) {
        if (!building->buildingData()) {
            continue;
        }
        lastBuilding = building->SharedAs<GameFieldObject>();
        if (building->buildingData()->state() == BuildingState::PRODUCTION_COMPLETE) {
            return ShowArrowOnObject(this, lastBuilding, obligatory);
        }
    }
    GameFieldObjectPtr lastPlant;
    for (GameFieldObject* plant : CollectionsUtils::GetLinkedObjects<GameFieldObject>(
             CollectionsUtils::GetPlantsProducingItem(library.plants(), *id))) {
        if (!plant->growData()) {
            continue;
        }
        lastPlant = plant->SharedAs<GameFieldObject>();
        if (plant->growData()->isReady()) {
            return ShowArrowOnObject(this, lastPlant, obligatory);
        }
    }
    // Reached when nothing is ready. A ready plant has therefore already won over an unfinished
    // building, but among unready sources a building goes before a plant. With neither, the
    // pointer is null and the helper's answer decides whether `showHelp` goes on.
    return ShowArrowOnObject(this, lastBuilding ? lastBuilding : lastPlant, obligatory);
}

/// A vehicle of a type whose trip brings the item: on its way, waiting to be loaded, or idle in its garage.
/// Adds each such vehicle type to the shop's candidates.
bool MissionRequirementCollectItemsOneSide::ShowOnTrip(LibraryItemList& shopCandidates) {
    const TransportManager& transport = TransportManager::Current();
    const GameField& field = GameController::Current().field();
    for (const TripVOPtr& trip : transport.availableTrips()) {
        if (!HasEntry(trip->reward, *id) || !trip->vehicle) {
            continue;
        }
        // Added before any vehicle is looked at, so the shop can offer the type even if the player
        // owns none. Two trips with the same vehicle add it twice, which does not alter the
        // choice, since a later candidate must be strictly cheaper.
        shopCandidates.push_back(trip->vehicle);
        for (VehicleVO* each : trip->vehicle->linkedObjects<VehicleVO>()) {
            const VehicleVOPtr vehicle = each->shared_from_this();
            // Speeded-up vehicles fail this test and fall through to the other two lists. One that
            // passes but has no garage on the field shows nothing, and the loop moves on to the
            // next vehicle.
            if (Lists(transport.getVehiclesOnDuty(), vehicle) &&
                vehicle->state() != VehicleVO::STATE_SPEEDED_UP_REAL &&
                vehicle->state() != VehicleVO::STATE_SPEEDED_UP_OIL) {
                const GameFieldObjectPtr garage =
                    vehicle->garageBuilding ? field.getObjectByObjectId(vehicle->garageBuilding->Id())
                                            : nullptr;
                if (garage) {
                    UserInterface::Instance().ShowTripPopup(vehicle, garage);
                    return true;
                }
            } else if (Lists(transport.getVehiclesWaitingForActions(), vehicle)) {
                VantrelGUI::instance().showHelpArrowOnVehicle(this, vehicle, IsTutorialStep(this));
                return true;
            } else if (Lists(transport.freeVehicles(), vehicle)) {
                GameController::Current().FindGarageAndShowPopUp(trip, true, nullptr);
                return true;
            }
        }
    }
    return false;
}

/// The source that the player can buy for the fewest coins, else for the least cash.
bool MissionRequirementCollectItemsOneSide::ShowCheapestInShop(const LibraryItemList& candidates) {
    // Coins win over cash whatever the amounts: a source for 500 coins is chosen over one for 2
    // cash. On equal prices the earlier candidate stays, because only a strictly lower price
    // replaces it.
    const int level = GameController::Current().playerSelf().level;
    LibraryItemPtr byCoins;
    LibraryItemPtr byCash;
    std::uint32_t fewestCoins = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t leastCash = std::numeric_limits<std::uint32_t>::max();
    for (const LibraryItemPtr& candidate : candidates) {
        const PriceVO* price = candidate ? FirstPrice(*candidate, level) : nullptr;
        if (!price) {
            continue;
        }
        // The test for an empty `byCoins` lets the first candidate in at any price, even one equal
        // to the starting maximum.
        if (price->item == VantrelGlobals::RESOURCE_COINS && (!byCoins || price->cnt < fewestCoins)) {
            byCoins = candidate;
            fewestCoins = price->cnt;
        } else if (price->item == VantrelGlobals::RESOURCE_MONEY && (!byCash || price->cnt < leastCash)) {
            byCash = candidate;
            leastCash = price->cnt;
        }
    }
    const LibraryItemPtr& chosen = byCoins ? byCoins : byCash;
    if (!chosen) {
        return false;
    }
    VantrelGUI::instance().openShopWindow(chosen->id, this, true, false);
    return true;
}

// ---- comparing the amount held

MissionRequirementItemCount::MissionRequirementItemCount(std::string_view type, std::string_view itemId,
                                                         int needed) {
    // Fills by hand the fields that `parseFromXML` would read, so the id is not looked up in the
    // catalogue here. `reqType` selects the comparison made in `isFulfilled`.
    reqType = type;
    id = std::string(itemId);
    _cntNeeded = needed;
}

void MissionRequirementItemCount::onRegister() {
    MissionRequirement::onRegister();
    if (id) {
        // `Changed` tells of later changes only, so the present amount is counted first; a
        // condition that already holds is then met from the moment of registering.
        Recount();
        GameController::Current().playerSelf().inventory.getItem(*id).Changed.Add(
            {this, &MissionRequirementItemCount::OnAmountChanged});
    }
}

void MissionRequirementItemCount::onUnregister() {
    MissionRequirement::onUnregister();
    if (GameController* game = GameController::instance(); game && id) {
        game->playerSelf().inventory.getItem(*id).Changed.Remove(
            {this, &MissionRequirementItemCount::OnAmountChanged});
    }
}

void MissionRequirementItemCount::OnAmountChanged(int /*oldValue*/, int /*newValue*/) {
    // The values passed in are ignored and the amount is read anew, so registering and changing
    // share one way of counting.
    Recount();
}

void MissionRequirementItemCount::Recount() {
    // Dereferences `id` without a test: both ways here depend on `onRegister` having found one. A
    // negative amount counts as 0.
    cnt = static_cast<std::uint32_t>(std::max(GameController::Current().getResourceValue(*id), 0));
    MarkMissionModified(*this, false);
}

// Replaces the base rule, which asks for at least the needed number and would turn "fewer than 2"
// round: holding 1 has to meet it, holding 2 must not. It reads `cnt` directly, so the global
// counter plays no part.
bool MissionRequirementItemCount::isFulfilled() const {
    return skipped || rules::HeldCountMeets(reqType, cnt, _cntNeeded);
}

} // namespace brumvale
