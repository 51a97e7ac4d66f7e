// Random missions, which start by their groups and cool-downs, and the item generators of started missions,
// which drop extra items by the draw that the server follows.

#include "content/catalogue/library.h"
#include "content/records/constants.h"
#include "content/records/trip_vo.h"
#include "content/rules/missions.h"
#include "content/rules/random_generator.h"
#include "content/rules/requirement_types.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/collections_utils.h"
#include "foundation/util/string_utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/cargo_revenue_requirements.h"
#include "server/protocol/vantrel_network.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "windows/common/help_arrow.h"

#include <algorithm>
#include <array>

namespace brumvale {

namespace {

using Type = MissionRandomType;

// The server keeps the same cool-downs.
constexpr auto kTypeCoolDown = static_cast<double>(rules::kRandomGroupCoolDown);
constexpr auto kMissionCoolDown = static_cast<double>(rules::kRandomMissionCoolDown);
// Measured from a mission's last start, while the two above are measured from a finish.
constexpr auto kSuffixBCoolDown = static_cast<double>(rules::kDailyRandomMissionCoolDown);

/// The types that start one of their group at a time, in the order their picks are started.
constexpr std::array kGroupTypes{Type::SuffixA, Type::Normal, Type::SuffixC, Type::SuffixD};

// Gives the position in kGroupTypes, which indexes the arrays in TryToStartRandomMissions. A type
// outside the list, such as SuffixB, gives -1, so callers have to test for that before indexing.
int GroupIndex(Type type) {
    const auto found = std::ranges::find(kGroupTypes, type);
    return found == kGroupTypes.end() ? -1 : static_cast<int>(found - kGroupTypes.begin());
}

bool IsSmartGroupEntry(std::string_view entry) {
    return entry.size() >= 3 && entry.starts_with(MissionObjectGenerator::FILTER_SMARTGROUP_PREFIX);
}

// Call it only after IsSmartGroupEntry has said yes: substr throws if the entry is shorter than
// the prefix. The result is a view into the entry and lives no longer than it does.
std::string_view SmartGroupOf(std::string_view entry) {
    return entry.substr(MissionObjectGenerator::FILTER_SMARTGROUP_PREFIX.size());
}

/// Whether a SuffixA mission would only pay out what the player holds already.
bool HoldsRevenueItem(const Mission& mission) {
    // Guards the access to the first element below.
    if (mission.finishRequirements.empty()) {
        return false;
    }
    // Only the first finish requirement is looked at. If it is of another class the cast gives
    // null, and the mission isn't held back.
    const auto* revenue =
        dynamic_cast<const MissionRequirementCollectRevenue*>(mission.finishRequirements[0].get());
    return revenue && revenue->reqType == requirement_types::kCollectRevenueById && revenue->id &&
           GameController::Current().getResourceValue(*revenue->id) > 0;
}

} // namespace

// ---- random missions

void MissionManager::TryToStartRandomMissions() {
    // Runs in three steps: find which groups are open, gather the missions that may start, then
    // start the picks. The time is read once, so every cool-down is judged against the same
    // moment.
    const double now = TimeManager::Instance().UnixTimeRound();
    std::array<bool, kGroupTypes.size()> started{};
    for (const MissionPtr& mission : _missionsStarted) {
        if (const int group = GroupIndex(mission->RandomType()); group >= 0) {
            started[group] = true;
        }
    }
    // Finds the mission of each group that finished last, whatever its state. Its finish time
    // stands for the whole group in the cool-down test below.
    std::array<MissionPtr, kGroupTypes.size()> latest{};
    for (const MissionPtr& mission : _missionsRandom) {
        const int group = GroupIndex(mission->RandomType());
        if (group >= 0 && (!latest[group] || mission->finishTime > latest[group]->finishTime)) {
            latest[group] = mission;
        }
    }
    std::array<bool, kGroupTypes.size()> open{};
    for (std::size_t group = 0; group < kGroupTypes.size(); ++group) {
        // A group is open if none of its missions is running, it has at least one random mission,
        // and the cool-down since its latest finish is over. Were the cool-down 100, a finish at
        // 950 would keep the group closed at 1000 and open it at 1050. The test for null has to
        // come before finishTime is read.
        open[group] = !started[group] && latest[group] && now - latest[group]->finishTime >= kTypeCoolDown;
    }

    MissionList chosen;
    std::array<MissionList, kGroupTypes.size()> candidates;
    for (const MissionPtr& mission : _missionsRandom) {
        if (mission->RandomType() == Type::SuffixB) {
            // SuffixB missions belong to no group: each that qualifies is chosen, so several may
            // start in one pass. As they go straight into chosen, they also start before the group
            // picks.
            if (mission->state != Mission::STATE_STARTED && now - mission->startTime >= kSuffixBCoolDown &&
                mission->checkStartRequirements()) {
                chosen.push_back(mission);
            }
            continue;
        }
        const int group = GroupIndex(mission->RandomType());
        // The mission's own cool-down applies on top of the group's, so an open group may still
        // have no candidate. The test for a negative group must stay ahead of the indexing below.
        if (group < 0 || now - mission->finishTime < kMissionCoolDown) {
            continue;
        }
        if (mission->RandomType() == Type::SuffixA && HoldsRevenueItem(*mission)) {
            continue;
        }
        // The cheap test of the group comes first, so the start requirements aren't checked for a
        // closed one.
        if (open[group] && mission->checkStartRequirements()) {
            candidates[group].push_back(mission);
        }
    }
    // At most one mission is drawn from each group, which keeps to the rule of one running at a
    // time. An empty group is skipped, as there is nothing to draw from.
    for (const MissionList& group : candidates) {
        if (!group.empty()) {
            chosen.push_back(group[engine::RandomRange(0, static_cast<int>(group.size()))]);
        }
    }

    // Starting is kept apart from gathering, so setMissionStarted isn't called while
    // _missionsRandom or _missionsStarted is being walked.
    for (const MissionPtr& mission : chosen) {
        // A pick that fails here isn't replaced by another candidate of its group; the group waits
        // for the next pass.
        if (!mission->checkFinishTime()) {
            continue;
        }
        if (mission->state == Mission::STATE_NOT_STARTED) {
            // The last argument is what tells a first start from the repeat of a completed
            // mission. A mission in any other state is left alone.
            setMissionStarted(mission, false, false);
        } else if (mission->state == Mission::STATE_COMPLETED) {
            setMissionStarted(mission, false, true);
        }
    }
}

// ---- the generators' registry

void MissionManager::registerMissionGenerators(const Mission& mission) {
    for (const auto& generator : mission.generators) {
        registerActiveGenerator(generator);
    }
}

void MissionManager::unregisterMissionGenerators(const Mission& mission) {
    for (const auto& generator : mission.generators) {
        unregisterActiveGenerator(generator);
    }
}

void MissionManager::registerActiveGenerator(const std::shared_ptr<MissionObjectGenerator>& generator) {
    // Filed under its trigger, which is how processGeneratorsByType finds it. Duplicates aren't
    // checked for, so registering a generator twice makes it roll twice.
    _activeGeneratorsByType[generator->when].push_back(generator);
}

void MissionManager::unregisterActiveGenerator(const std::shared_ptr<MissionObjectGenerator>& generator) {
    GeneratorList* watched = _activeGeneratorsByType.TryGet(generator->when);
    if (!watched) {
        // A missing list or generator is only logged and the call goes on. The erase removes every
        // entry equal to the pointer, so one call also clears a generator registered twice.
        engine::LogError("Active generators list not found for that type");
    } else if (std::erase(*watched, generator) == 0) {
        engine::LogError("Generator not found in active generators list");
    }
}

// Searches the lists of all triggers, as the caller knows the item wanted but not the event that
// drops it. The result holds shared pointers, so it stays usable if a generator is unregistered
// meanwhile. It is empty if nothing drops the item.
std::vector<std::shared_ptr<MissionObjectGenerator>>
MissionManager::getGeneratorsWhichCanGenerateItem(std::string_view itemId) const {
    GeneratorList found;
    for (const auto& [trigger, generators] : _activeGeneratorsByType) {
        std::ranges::copy_if(generators, std::back_inserter(found),
                             [&](const auto& generator) { return generator->itemId == itemId; });
    }
    return found;
}

// ---- the roll

PriceList MissionManager::processGeneratorsByType(std::string_view trigger, std::string_view id) {
    // Rolls every generator registered for the trigger that accepts the id, each with a draw of
    // its own, so one event may give several drops or none.
    PriceList drops;
    const GeneratorList* watched = _activeGeneratorsByType.TryGet(trigger);
    if (!watched) {
        return drops;
    }
    // Only for the two building triggers is the id looked up as a library item. For other triggers
    // item stays null, and a filter can match by the exact id alone.
    const bool byBuilding = trigger == MissionObjectGenerator::ON_BUILDING_COLLECT ||
                            trigger == MissionObjectGenerator::ON_NEIGHBOR_BUILDING_COLLECT;
    const LibraryItemPtr item = byBuilding ? Library::instance().getItemById(id) : nullptr;
    // Walks a copy, so that registering or unregistering a generator during a roll can't
    // invalidate the loop.
    for (const auto& generator : GeneratorList(*watched)) {
        const Mission* mission = generator->mission.get();
        const MissionRequirementPtr* own =
            mission ? mission->requirementsById.TryGet(generator->id) : nullptr;
        // A generator named after a requirement of its mission stops once that one is met.
        if (own && (*own)->isFulfilled()) {
            continue;
        }
        // A generator without a filter takes any id. One with a filter needs the id itself in the
        // list or, for a building, an entry naming a SmartGroup that the item belongs to.
        if (generator->filter && !CollectionsUtils::Contains(*generator->filter, id)) {
            const bool inGroup =
                item && std::ranges::any_of(*generator->filter, [&](const std::string& entry) {
                    return IsSmartGroupEntry(entry) && item->checkSmartGroup(SmartGroupOf(entry));
                });
            if (!inGroup) {
                continue;
            }
        }
        if (std::optional<PriceVO> drop = generateMissionObjectByGenerator(*generator)) {
            drops.push_back(std::move(*drop));
        }
    }
    return drops;
}

std::optional<PriceVO>
MissionManager::generateMissionObjectByGenerator(const MissionObjectGenerator& generator) {
    const LibraryItemPtr item = Library::instance().getItemById(generator.itemId);
    // Tested before the draw, so an unknown item or one the inventory has no room for uses up no
    // random number and sends no packet.
    if (!item || !GameController::Current().CheckCanAddMoreToInventory(item, generator.quantity, false)) {
        return std::nullopt;
    }
    RandomGenerator& table = RandomGenerator::instance();
    // Read before getRandom, so that the packet for a drop names the index as it stood before the
    // draw.
    const int index = table.currentIndex();
    const int value = table.getRandom();
    const std::string missionId = generator.mission ? generator.mission->id : std::string();
    // The comparison is strict: with a chance of 30, a value of 29 drops the item and a value of
    // 30 doesn't.
    if (value < generator.chance) {
        VantrelNetwork::instance().sendPacket(VantrelNetworkPacket(
            Packet::METHOD_MISSION_GENERATE_OBJECT, {{Packet::FIELD_MISSION_ID, missionId},
                                                     {Packet::FIELD_MISSION_GENERATOR_ID, generator.id},
                                                     {Packet::FIELD_RANDOM_IDX, index},
                                                     {Packet::FIELD_RANDOM, value}}));
        return PriceVO(generator.itemId, generator.quantity);
    }
    // A miss is reported too, because the draw has been taken from the table all the same. Here
    // the index is read again after the draw, unlike in the packet for a drop.
    VantrelNetwork::instance().sendPacket(VantrelNetworkPacket(
        Packet::METHOD_UPDATE_RANDOM_INDEX, {{Packet::FIELD_MISSION_ID, missionId},
                                             {Packet::FIELD_MISSION_GENERATOR_ID, generator.id},
                                             {Packet::FIELD_RANDOM_IDX, table.currentIndex()}}));
    return std::nullopt;
}

// ---- filters and help

bool MissionManager::isObjectFilterCheck(const LibraryItem& libraryItem, std::string_view filter) {
    // No filter means that every item passes, in line with a generator that has none.
    if (filter.empty()) {
        return true;
    }
    const std::vector<std::string> entries = StringUtils::Split(filter, ',');
    // One matching entry is enough. For a filter "a,b", an item with the id b passes at the second
    // entry; entries are compared as they stand, without trimming.
    return std::ranges::any_of(entries, [&](const std::string& entry) {
        return entry == libraryItem.id ||
               (IsSmartGroupEntry(entry) && libraryItem.checkSmartGroup(SmartGroupOf(entry)));
    });
}

// Chooses a building of the player's to point at, preferring one whose production is complete.
// Gives null only if no building on the field passes both the filter and the test of its type.
GameFieldObjectPtr MissionManager::getRandomBuildingByGeneratorFilter(std::string_view filter) const {
    std::vector<GameFieldObject*> candidates;
    for (const LibraryItemPtr& building : Library::instance().buildings()) {
        if (!isObjectFilterCheck(*building, filter)) {
            continue;
        }
        for (GameFieldObject* object : building->linkedObjects<GameFieldObject>()) {
            const auto* data = object->buildingData().get();
            const int type = data ? data->buildingType() : -1;
            if (type == BuildingType::PRODUCTION || type == BuildingType::PACKAGING_PLANT ||
                type == BuildingType::GENERATOR) {
                candidates.push_back(object);
            }
        }
    }
    // Draws without putting back until a building with completed production turns up. If none of
    // three is complete, the first two are discarded and the third is returned because the list is
    // then empty. This also guarantees that the loop ends by returning a building.
    while (!candidates.empty()) {
        const auto pick = candidates.begin() + engine::RandomRange(0, static_cast<int>(candidates.size()));
        GameFieldObject* object = *pick;
        candidates.erase(pick);
        const auto* data = object->buildingData().get();
        if (!data || data->state() == BuildingState::PRODUCTION_COMPLETE || candidates.empty()) {
            return object->SharedAs<GameFieldObject>();
        }
    }
    return nullptr;
}

// Answers whether some active generator can give the player the bonus by a way open now, and with
// show also points to that way. With show false it only asks and puts nothing on screen. The first
// generator that offers a way ends the search.
bool MissionManager::hasGeneratorWithBonus(std::string_view bonusId, MissionRequirement& requirement,
                                           bool show) {
    for (const auto& generator : getGeneratorsWhichCanGenerateItem(bonusId)) {
        if (generator->when == MissionObjectGenerator::ON_BUILDING_COLLECT) {
            // The filter is joined with commas because isObjectFilterCheck splits it at commas
            // again.
            const std::string filter = generator->filter ? StringUtils::Join(*generator->filter, ",") : "";
            if (const GameFieldObjectPtr building = getRandomBuildingByGeneratorFilter(filter)) {
                if (show) {
                    VantrelGUI::instance().showHelpArrowOnFieldObject(&requirement, building,
                                                                      IsTutorialStep(&requirement));
                }
                return true;
            }
        } else if (generator->when == MissionObjectGenerator::ON_VEHICLE_COLLECT &&
                   HelpThroughVehicles(*generator, requirement, show)) {
            return true;
        }
    }
    return false;
}

bool MissionManager::HelpThroughVehicles(const MissionObjectGenerator& generator,
                                         MissionRequirement& requirement, bool show) {
    TransportManager& transport = TransportManager::Current();
    VehicleList vehicles;
    // The order of the lists is the order of preference: vehicles with a reward come first, idle
    // ones last, and the searches below take the first that fits.
    for (const VehicleList* list : {&transport.getVehiclesWithReward(), &transport.getVehiclesOnDuty(),
                                    &transport.getVehiclesWaitingForActions(), &transport.freeVehicles()}) {
        vehicles.insert(vehicles.end(), list->begin(), list->end());
    }
    VehicleVOPtr vehicle;
    if (!vehicles.empty()) {
        if (!generator.filter) {
            vehicle = vehicles.front();
        }
        // Without a filter this walks an empty list and the front vehicle chosen above stands.
        // With one, the order of the cargoes decides: a vehicle for the first cargo wins over an
        // earlier vehicle that fits only the second.
        for (const std::string& cargo : generator.filter.value_or(std::vector<std::string>())) {
            if ((vehicle =
                     TransportManager::getFirstVehicleWhichCanTransportCargoFromArray(vehicles, cargo))) {
                break;
            }
        }
    }
    GameController& game = GameController::Current();
    if (vehicle) {
        // Finding a vehicle settles the answer, so a mere query returns before the state or the
        // trips are looked at.
        if (!show) {
            return true;
        }
        switch (vehicle->state()) {
        // In these states the player can act on the vehicle itself, so the arrow points at it.
        case VehicleVO::STATE_WAITING_FOR_FUELING:
        case VehicleVO::STATE_FUELING:
        case VehicleVO::STATE_WAITING_FOR_LOADING:
        case VehicleVO::STATE_LOADING:
        case VehicleVO::STATE_READY_TO_COLLECT_REWARD:
            VantrelGUI::instance().showHelpArrowOnVehicle(&requirement, vehicle,
                                                          IsTutorialStep(&requirement));
            return true;
        // An idle vehicle needs a trip first, so the help leads to one: the first trip carrying a
        // cargo of the filter, in the filter's order, or simply the first trip if there is no
        // filter.
        case VehicleVO::STATE_IDLE: {
            const TransportManager::TripList trips =
                transport.getAvailableTripsByVehicleId(vehicle->libraryItem()->id, true);
            if (trips.empty()) {
                return true;
            }
            TripVOPtr trip = generator.filter ? nullptr : trips.front();
            for (const std::string& cargo : generator.filter.value_or(std::vector<std::string>())) {
                const auto found = std::ranges::find_if(
                    trips, [&](const TripVOPtr& each) { return each->cargoId == cargo; });
                if (found != trips.end()) {
                    trip = *found;
                    break;
                }
            }
            if (trip) {
                game.FindGarageAndShowPopUp(trip, true, &requirement);
            }
            return true;
        }
        default:
            // For the remaining states the trips window is opened on the vehicle.
            UserInterface::Instance().ShowTripsWindowOnVehicle(vehicle, true, &requirement);
            return true;
        }
    }
    // Reached only when no vehicle fits. The search turns to the available trips, again in the
    // order of the filter's cargoes, or takes the first trip if there is no filter.
    TripVOPtr trip;
    if (generator.filter) {
        for (const std::string& cargo : *generator.filter) {
            if ((trip = transport.getAvailableTripByCargoId(cargo))) {
                break;
            }
        }
    } else if (!transport.availableTrips().empty()) {
        trip = transport.availableTrips().front();
    }
    // Neither a vehicle nor a trip can bring the cargo, so the caller goes on to its next
    // generator.
    if (!trip) {
        return false;
    }
    if (show) {
        game.FindGarageAndShowPopUp(trip, true, &requirement);
    }
    return true;
}

} // namespace brumvale
