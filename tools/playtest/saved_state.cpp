/*
 * Puts the state of the running game into sections of named texts, so that two captures can be
 * compared entry by entry. The Reader goes through the player, boosters, safe, vehicles, field
 * objects and missions against a single reading of the clock. Along the way it keeps the shortest
 * time until something it looked at changes by itself, or 0 if some work was caught halfway.
 * DifferenceTo lines up two captures and lists what differs, apart from random missions that a new
 * start may have offered.
 */
#include "playtest/saved_state.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/json.h"
#include "foundation/util/numbers.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/oil/oil_refiller.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "shop/safe/safe_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale::playtest {

/// Several states of an object are saved as one, and the time of one whose work is over no longer matters:
/// each is put into the words that the player would use.
class SavedState::Reader {
public:
    SavedState Read() {
        // Stays at this largest value if nothing timed is found; IsAhead and UnderWay lower it.
        _state._secondsToChange = std::numeric_limits<double>::max();
        ReadPlayer(_game.playerSelf());
        for (const BoosterVO& booster : _game.boostManager().activeBoosters()) {
            // A booster that has run out is left out even if the manager still lists it. The entry
            // gives the finish time and not the time left, so that it reads the same in a later
            // capture.
            if (IsAhead(booster.finishTime - _now)) {
                _state._sections["boosters"][booster.id] =
                    fmt::format("until {}", TruncateToLong(booster.finishTime));
            }
        }
        // A safe that is not loaded leaves no section at all, which is the case that
        // ForgetSafeUnlessIn deals with.
        if (const SafeManager& safe = _game.GetSafeManager(); safe.IsLoaded()) {
            _state._sections["safe"] = {{"level", std::to_string(safe.Level())},
                                        {"value", std::to_string(safe.Value())}};
        }
        for (const VehicleVOPtr& vehicle : TransportManager::Current().vehicles()) {
            _state._sections["vehicles"][std::to_string(vehicle->vehicleId())] = vehicle->libraryItem()->id;
        }
        for (const GameFieldObjectPtr& object : _game.field().getAllObjects()) {
            ReadObject(*object);
        }
        if (MissionManager* missions = MissionManager::instance()) {
            for (const MissionPtr& mission : missions->missions()) {
                ReadMission(*mission);
            }
        }
        return _state;
    }

private:
    /// Also notes when that will change.
    bool IsAhead(double secondsLeft) {
        // Time that is already up must not count, or the minimum would drop to zero or below. With
        // 30, 12 and -5 seconds left in turn, it ends at 12.
        if (secondsLeft > 0) {
            _state._secondsToChange = std::min(_state._secondsToChange, secondsLeft);
        }
        return secondsLeft > 0;
    }

    std::string UnderWay(const char* work) {
        // Such a state may end at any moment. Zero is below whatever IsAhead may still bring, so
        // it holds for the rest of the reading.
        _state._secondsToChange = 0;
        return work;
    }

    void ReadPlayer(const PlayerSelf& player) {
        using std::to_string;
        const OilRefiller& oil = _game.GetOilRefiller();
        // Called for its note of the time alone, the answer being unused. With the oil at its
        // maximum no refill is counted.
        if (oil.Value() < oil.MaxValue()) {
            IsAhead(oil.TimeForNextRefill() + 1);
        }
        _state._sections["player"] = {{"level", to_string(player.level)},
                                      {"reputation", to_string(player.reputation)},
                                      {"oil_max", to_string(oil.MaxValue())},
                                      {"invited", to_string(player.invited)},
                                      {"invited_bonus_taked", to_string(player.inviteBonusTaked)}};
        _state._sections["today"] = {{"daysrunning", to_string(player.daysrunning)},
                                     {"bonus_taked_daily", to_string(player.bonusTakedDaily)},
                                     {"fortune_wheel_today", to_string(player.fortuneWheelToday)},
                                     {"friends_visited_today", to_string(player.numOfFriendsVisitedToday)}};
        for (const InventoryItem* item : player.inventory.Items()) {
            // An item used up reads the same as one never owned; the comparison shows both as
            // "none".
            if (item->value() > 0) {
                _state._sections["inventory"][item->id] = to_string(item->value());
            }
        }
    }

    /// A mission not yet begun is left out: on a new account that is nearly all of them.
    void ReadMission(const Mission& mission) {
        // A random mission that is over is offered afresh from the next start on, so it reads as not begun.
        const bool over =
            mission.state == Mission::STATE_COMPLETED || mission.state == Mission::STATE_TIMEOUT;
        // Remembered for DifferenceTo, since neither kind gets an entry here and a later start may
        // offer it.
        if (mission.IsRandom() && (over || mission.state == Mission::STATE_NOT_STARTED)) {
            _state._randomOffers.insert(mission.id);
        }
        if (mission.IsRandom() && over) {
            return;
        }
        std::string text;
        switch (mission.state) {
        case Mission::STATE_NOT_STARTED:
            return;
        case Mission::STATE_STARTED:
            text = "started";
            for (const MissionRequirementPtr& requirement : mission.finishRequirements) {
                // Gives, for instance, "started, a 2 of 5, b bought off": a requirement that was
                // skipped shows no count.
                text += requirement->skipped ? fmt::format(", {} bought off", requirement->reqId)
                                             : fmt::format(", {} {} of {}", requirement->reqId,
                                                           requirement->cnt, requirement->cntNeeded());
            }
            break;
        case Mission::STATE_COMPLETED:
            text = "completed";
            break;
        case Mission::STATE_TIMEOUT:
            text = "timed out";
            break;
        case Mission::STATE_ANNOUNCED:
            text = "announced";
            break;
        default:
            // A state without words of its own still gets an entry, so a change to or from it
            // shows up.
            text = fmt::format("in state {}", mission.state);
        }
        _state._sections["missions"][mission.id] = text;
    }

    void ReadObject(const GameFieldObject& object) {
        const LibraryItem& item = *object.libraryItem();
        // Objects with the id 0 and dirt are not part of the comparison.
        if (object.objectId() == 0 || item.id == FieldItems::kDirt) {
            return;
        }
        // The place is part of the key, so an object that was moved shows as two differences, one
        // going to "none" and one coming from it.
        std::string& entry =
            _state._sections["objects"][fmt::format("{} at {} {}", item.id, object.isoX(), object.isoY())];
        // Two of a kind on one cell must not read as one.
        entry += entry.empty() ? "" : " and ";
        // Growing data is looked at first. An object that has either kind of data needs an item
        // with the matching kind, as the item's pointer is followed without a test.
        entry += object.growData()       ? Describe(*object.growData(), *item.growData)
                 : object.buildingData() ? Describe(*object.buildingData(), *item.buildingData)
                                         : "standing";
    }

    std::string Describe(const GameFieldObjectGrowData& plant, const LibraryItemGrowData& kind) {
        if (plant.state() == GameFieldObjectGrowData::kStateHarvesting) {
            return UnderWay("being harvested");
        }
        // Take a plant seeded at 1000 that grows for 60 seconds and withers 120 after that. At
        // 1040 it has 20 left and is growing; at 1100 it is ripe, with 80 left until it withers;
        // at 1200 it is withered.
        const double secondsToRipen = plant.seedTime + plant.growTime - _now;
        const bool spedUp = plant.isReady() || plant.state() == GameConstants::STATE_PLANT_GROW_SPEEDUP;
        // For a plant that was sped up, IsAhead is not even called, so the growing time it skipped
        // is not noted as a coming change.
        if (!spedUp && IsAhead(secondsToRipen)) {
            return fmt::format("growing since {}", TruncateToLong(plant.seedTime));
        }
        // A plant that cannot wither stays ripe and notes no time, as the first test ends the
        // expression.
        return plant.canWither() && !IsAhead(secondsToRipen + kind.witherTime) ? "withered" : "ripe";
    }

    std::string Describe(const GameFieldObjectBuildingData& building, const LibraryItemBuildingData& kind) {
        std::string text = DescribeWork(building, kind);
        // The count is left out while the building waits for a refill.
        if (kind.Refillable() && building.state() != BuildingState::REFILL_REQUIRED) {
            text += fmt::format(", collected {} times", building.CollectCount());
        }
        for (const PriceVO& delivered : building.GetDeliveredItems()) {
            text += fmt::format(", {} {} delivered", delivered.cnt, delivered.item);
        }
        return text;
    }

    std::string DescribeWork(const GameFieldObjectBuildingData& building,
                             const LibraryItemBuildingData& kind) {
        // The time left decides, not the state alone. A production with 40 seconds left reads as
        // being made since its start; with none left it reads as held, just like
        // PRODUCTION_COMPLETE, so it does not matter whether the game has changed the state yet.
        const auto timed = [&](const std::string& work, const std::string& result) {
            return IsAhead(building.getBuildingTimeLeft())
                       ? fmt::format("{} since {}", work, building.OperationTime())
                       : result;
        };
        // A factory without a recipe text makes "nothing"; other buildings have no product to
        // name.
        const std::string product =
            building.IsFactory() ? building.recipeTooltipText().value_or("nothing") : "its yield";
        switch (building.state()) {
        case BuildingState::NEW:
            // Has to come before the timed answer, which would call this passing state "built". If
            // a finish is required, the building does read as built once its time is up.
            if (building.getBuildingTimeLeft() <= 0 && !building.isFinishRequired()) {
                return UnderWay("opening");
            }
            return timed("under construction", "built");
        case BuildingState::SPEEDUP:
        case BuildingState::BUILDED:
        case BuildingState::READY_FOR_OPENING:
            return "built";
        case BuildingState::UPGRADING:
            return timed("being upgraded", "upgraded");
        case BuildingState::UPGRADING_SPEEDUP:
        case BuildingState::READY_FOR_OPENING_AFTER_UPGRADE:
            return "upgraded";
        case BuildingState::OPENED:
            // An opened generator is taken to be on its way to the next round, so it counts as
            // work under way.
            return kind.buildingType == BuildingType::GENERATOR ? UnderWay("restarting") : "open";
        case BuildingState::PRODUCTION:
            return timed("making " + product, "holding " + product);
        case BuildingState::PRODUCTION_SPEEDUP:
        case BuildingState::PRODUCTION_COMPLETE:
            return "holding " + product;
        case BuildingState::COLLECT_BONUS:
            return UnderWay("being collected");
        case BuildingState::REFILL_REQUIRED:
            return "waiting for a refill";
        default:
            return fmt::format("in state {}", building.state());
        }
    }

    GameController& _game = GameController::Current();
    // Read once, so that each time in the capture is measured from the same moment.
    double _now = TimeManager::Instance().UnixTime();
    SavedState _state;
};

SavedState SavedState::Capture() {
    return Reader().Read();
}

void SavedState::ForgetSafeUnlessIn(SavedState& other) {
    if (!_sections.contains("safe") || !other._sections.contains("safe")) {
        // Dropped from both sides, since a safe loaded in just one of them would otherwise show up
        // as changed from or to "none".
        _sections.erase("safe");
        other._sections.erase("safe");
    }
}

std::string SavedState::DifferenceTo(const SavedState& later) const {
    // Holds the text of this state first and of the later one second. Being sorted by key, it
    // gives the lines a fixed order.
    std::map<std::string, std::array<std::string, 2>> entries;
    for (const size_t side : {0, 1}) {
        for (const auto& [section, values] : side == 0 ? _sections : later._sections) {
            for (const auto& [key, value] : values) {
                // A key met for the first time starts as "none" on both sides. One already there
                // is left alone, so the second pass fills in just its own side: 3 of an item
                // before and no entry later gives "3 -> none".
                entries.try_emplace(section + ": " + key, std::array<std::string, 2>{"none", "none"})
                    .first->second[side] = value;
            }
        }
    }
    // The day's random missions are chosen as the game starts, from those that it may then offer.
    for (const std::string& id : _randomOffers) {
        // The ids come from the earlier state, so a random mission that had already begun there
        // still shows its changes.
        if (const auto offered = entries.find("missions: " + id);
            offered != entries.end() && offered->second[0] == "none") {
            entries.erase(offered);
        }
    }
    std::string lines;
    for (const auto& [key, values] : entries) {
        if (values[0] != values[1]) {
            // Each line starts with its own line break, so the result can be put straight after a
            // heading; it is empty if nothing differs.
            lines += fmt::format("\n    {}: {} -> {}", key, values[0], values[1]);
        }
    }
    return lines;
}

std::string SavedState::ToJson() const {
    // Writes the entries alone, without the time to the next change or the random offers.
    return Json(_sections).dump(2) + "\n";
}

} // namespace brumvale::playtest
