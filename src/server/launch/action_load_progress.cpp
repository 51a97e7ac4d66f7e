/*
 * Requests the saved progress, keeps the reply and works through it in numbered phases from
 * Update, so that a long load is spread over several ticks. Each phase reads one part of the reply
 * and passes it to the manager or global that owns it. After the last phase the reply is released
 * and a second request fetches the shared missions' progress, unless no active mission needs it.
 * The phases rely on the library and the missions being loaded and on the order in which they are
 * numbered.
 */
#include "server/launch/action_load_progress.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/rules/economy.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/display/display_tree.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/error.h"
#include "foundation/util/json.h"
#include "foundation/util/json_utils.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/oil/oil_refiller.h"
#include "missions/manager/mission_manager.h"
#include "shop/free_oil/free_oil_manager.h"
#include "transport/facade/transport_manager.h"
#include "transport/vehicles/stored_vehicle.h"

namespace brumvale {
namespace {

/// Null when the reply has no such member.
const Json& Section(const Json& response, const char* key) {
    // Static because a reference to it is returned and has to outlive the call. Callers test for
    // null instead of for a missing member.
    static const Json kAbsent;
    const auto found = response.find(key);
    return found != response.end() ? *found : kAbsent;
}

/// Reads each entry on its own, so that one damaged entry is logged and skipped, and the farm is shown
/// without it rather than not at all.
void ReadEntries(std::string_view section, const OrderedMap<std::string, std::string>& entries,
                 const std::function<void(const std::string& key, const std::string& text)>& read) {
    for (const auto& [key, text] : entries) {
        // Only std::logic_error is caught, which includes the std::out_of_range thrown by at() on
        // a vector. Exceptions of other kinds leave the loop and fail the phase.
        try {
            read(key, text);
        } catch (const std::logic_error& error) {
            engine::LogError("Incorrect {} entry {}, which is skipped: {}", section, key, error.what());
        }
    }
}

void ReadInventory(const Json& inventory, const Json& profile) {
    // Both parts are needed: the counts come from the inventory, while the oil limit and time come
    // from the profile.
    if (inventory.is_null() || profile.is_null()) {
        return;
    }
    GameController& controller = GameController::Current();
    ReadEntries("inventory", JsonUtils::ToDictionary(inventory),
                [&](const std::string& itemId, const std::string& count) {
                    controller.setResourceValueOnLoad(itemId, ParseUInt(count));
                });
    // Has to follow the loop above, because the refiller starts from the oil count that the loop
    // has just stored.
    controller.GetOilRefiller().initialize(controller.getResourceValue(VantrelGlobals::RESOURCE_OIL),
                                           JsonUtils::GetInt(profile, "oil_max"),
                                           JsonUtils::GetUInt(profile, "oil_time"),
                                           VantrelGlobals::OilRefillTime, VantrelGlobals::OilRefillCount);
}

void ReadVehicles(const Json& vehicles) {
    for (const auto& [id, text] : JsonUtils::ToDictionary(vehicles)) {
        // An entry that yields no vehicle is left out, and the others are still added.
        if (const VehicleVOPtr vehicle = ReadStoredVehicle(id, text)) {
            transport::TransportManager::Instance().AddVehicle(vehicle);
        }
    }
}

void ReadFriendsActions(const Json& actions) {
    // Cleared first, so that loading again replaces the list instead of adding to it.
    VantrelGlobals::FRIEND_ACTIONS.clear();
    ReadEntries(
        "friends' action", JsonUtils::ToDictionary(actions),
        [](const std::string& objectId, const std::string& text) {
            // The text holds two fields parted by a comma: object "17" with "a,3" becomes {17, a,
            // 3}. With fewer than two fields at() throws, and ReadEntries skips the entry.
            const std::vector<std::string> fields = StringUtils::Split(text, ',');
            VantrelGlobals::FRIEND_ACTIONS.push_back({objectId, fields.at(0), ParseUInt(fields.at(1))});
        });
}

/// Old saves have bus stops where the main road's walls now stand.
bool IsBusStopOnMainRoad(const std::vector<std::string>& fields) {
    if (fields.front() != "bus_stop" || fields.size() < 2) {
        return false;
    }
    // A coordinate that cannot be read is not taken for the main road, so such an object goes on
    // through the usual checks.
    const std::optional<int> x = TryParseInt(fields[1]);
    // The lower bound is included and 0 is not: were the bound -4, the stops at -4 to -1 would
    // match and one at 0 would stay.
    return x && *x >= VantrelGlobals::MAIN_ROAD_SECTORS_X && *x < 0;
}

void ReadObjects(const Json& objects, GameField& field) {
    for (const auto& [key, text] : JsonUtils::ToDictionary(objects)) {
        const std::optional<uint32_t> id = TryParseUInt(key);
        if (!id) {
            engine::LogError("Incorrect id for object {}, which is skipped", key);
            continue;
        }
        // Stands before the checks below, so the id is reserved even when its object is then left
        // out.
        GameFieldObject::ReserveObjectId(*id);
        const std::vector<std::string> fields = StringUtils::Split(text, '|');
        if (IsBusStopOnMainRoad(fields)) {
            continue;
        }
        const LibraryItemPtr item = Library::instance().getItemById(fields.front());
        // An item can be in the library and still have no field data; it cannot be placed either.
        if (!item || !item->fieldData) {
            engine::LogWarning("Wrong object on field {} ({})", key, fields.front());
            continue;
        }
        const auto object = std::make_shared<GameFieldObject>(item);
        // The controller hears only of objects that the field has accepted.
        if (field.parseAndAddObject(object, *id, fields)) {
            GameController::Current().onFieldObjectAdded(object);
        }
    }
    // Sorted once after the whole loop and not for each object, followed by one update of the
    // sorting layers.
    field.sort();
    DisplayTree::ForceUpdateSortingLayers();
}

void ReadDiscounts(const Json& profile) {
    const Json& list = Section(profile, "discounts");
    OrderedMap<std::string, std::string> entries;
    if (list.is_string() && !list.get_ref<const std::string&>().empty()) {
        for (std::string& entry : StringUtils::Split(list.get<std::string>(), ';')) {
            // The position serves as the key, and ReadEntries shows it in the log: "a;b" gives "0"
            // for a and "1" for b. The size is read before the insertion, so numbering starts at
            // 0.
            entries.insert_or_assign(std::to_string(entries.size()), std::move(entry));
        }
    }
    ReadEntries("discount", entries, [](const std::string&, const std::string& text) {
        for (const auto& offer : rules::ParseDiscountOffers(text)) {
            GameController::Current().discounts().addDiscount(offer.id, offer.target, offer.data, offer.start,
                                                              offer.finish, offer.personalDuration);
        }
    });
}

void ReadBoosters(const Json& profile) {
    OrderedMap<std::string, std::string> entries;
    const auto values = JsonUtils::ToDictionary(profile);
    // Walks the library's boosters and not the profile's keys, because the profile holds the
    // boosters beside its other values, each under the item's id. A booster the profile does not
    // name is left alone.
    for (const LibraryItemPtr& booster : Library::instance().boosters()) {
        if (values.contains(booster->id)) {
            entries.insert_or_assign(booster->id, values.at(booster->id));
        }
    }
    ReadEntries("booster", entries, [](const std::string& id, const std::string& text) {
        GameController::Current().boostManager().prepareBooster(id, text);
    });
}

void ReadPendingBonuses(const Json& response) {
    OrderedMap<std::string, std::string> entries;
    // This list is required, unlike the discounts: a missing key or a value that is no array
    // throws, and that stops the load. Each entry is turned back into text so that ReadEntries can
    // skip a damaged one by itself.
    for (const Json& entry : response.at("pendingbonuses").get_ref<const Json::array_t&>()) {
        entries.insert_or_assign(std::to_string(entries.size()), entry.dump());
    }
    std::vector<PendingBonusVO> bonuses;
    ReadEntries("pending bonus", entries,
                [&](const std::string&, const std::string& text) { bonuses.emplace_back(text); });
    // An empty result leaves the player's present bonuses as they are.
    if (!bonuses.empty()) {
        GameController::Current().playerSelf().pendingBonuses = std::move(bonuses);
    }
}

void ParseFreeOil(const Json& period) {
    if (!period.is_null()) {
        GameController::Current().GetFreeOilManager().Initialize(JsonUtils::GetUInt(period, "start_time"),
                                                                 JsonUtils::GetUInt(period, "duration"));
    }
}

// Adds the name of the part to the error, because the extras share one phase and its number alone
// would not tell which of them failed.
void ReadExtra(const char* name, const char* label, void (*read)(const Json&), const Json& source) {
    const Stopwatch stopwatch;
    try {
        read(source);
    } catch (const std::exception& cause) {
        throw Error(fmt::format("Exception while parsing {}: {}", name, cause.what()));
    }
    stopwatch.Log(label);
}

void ReadExtras(const Json& response, const Json& profile) {
    if (!profile.is_null()) {
        ReadExtra("discounts", "Parse discounts", &ReadDiscounts, profile);
        ReadExtra("boosters", "Parse boosters", &ReadBoosters, profile);
    }
    // These two sit at the top level of the reply, so they are read even when there is no profile.
    ReadExtra("pendingbonuses", "Parse pending bonuses", &ReadPendingBonuses, response);
    ReadExtra("freeOil", "Parse free oil", &ParseFreeOil, Section(response, "free_oil"));
}

} // namespace

void ActionLoadProgress::Start() {
    engine::LogInfo("Trying to get progress");
    SendNow(Packet(Packet::METHOD_LOAD), {this, &ActionLoadProgress::onResponseLoadPacket});
}

void ActionLoadProgress::onResponseLoadPacket(const Json& response) {
    engine::LogInfo("ActionLoadProgress: onResponseLoadPacket");
    if (!response.contains("error")) {
        // Keeps a copy, since the phases run in later calls of Update, when the caller's reply may
        // be gone.
        _response = std::make_shared<Json>(response);
        // This is what sets Update going; after an error reply the phase stays idle and nothing is
        // read.
        _phaseIdx = kSettings;
    }
}

void ActionLoadProgress::Update() {
    const Stopwatch tick;
    // Settings and profile are read in the same tick whatever they cost; from the inventory on, a
    // phase starts only while time is left. The budget is checked between phases, so one long
    // phase can overrun it. Idle needs its own test because its value, -1, would pass the
    // comparison with kProfile.
    while (_phaseIdx != kIdle && (_phaseIdx <= kProfile || tick.seconds() < kTickBudgetSeconds)) {
        try {
            ReadPhase();
        } catch (const std::exception& cause) {
            // The phase number has not been advanced yet, so the message names the phase that
            // failed.
            throw Error(fmt::format("Exception on load progress phase:{} ({})", _phaseIdx, cause.what()));
        }
        // The extras are phase 7, so the step to 8 ends the reading. The phase is set to idle
        // before the next call, which may finish the step at once or leave it waiting for a reply
        // while Update goes on running.
        if (++_phaseIdx > kExtras) {
            _phaseIdx = kIdle;
            _response.reset();
            loadGlobalMissionsProgress();
        }
    }
}

void ActionLoadProgress::ReadPhase() {
    // Needs a kept reply, which is there from the moment the phase leaves idle until the last
    // phase is done.
    const Json& response = *_response;
    const Json& profile = Section(response, "profile");
    const Stopwatch stopwatch;
    switch (_phaseIdx) {
    case kSettings:
        ParseSettings(Section(response, "settings"));
        break;
    case kProfile:
        // A reply without a profile is accepted and leaves the player unchanged. The test is
        // needed because ParseProfile throws on a missing key.
        if (!profile.is_null()) {
            ParseProfile(profile, GameController::Current().playerSelf());
        }
        stopwatch.Log("Parse profile base");
        break;
    case kInventory:
        ReadInventory(Section(response, "inventory"), profile);
        stopwatch.Log("Parse profile inventory");
        break;
    case kVehicles:
        ReadVehicles(Section(response, "vehicles"));
        stopwatch.Log("Parse profile vehicles");
        break;
    case kMissions:
        MissionManager::Current().loadMissionsProgress(
            JsonUtils::ToDictionary(Section(response, "missions")));
        stopwatch.Log("Parse profile missions");
        break;
    case kFriendsActions:
        ReadFriendsActions(Section(response, "friendsactions"));
        // Read from the top level of the reply; it shares this phase but does not depend on the
        // friends' actions.
        TimeManager::Instance().SetTimeOfNextMidnight(JsonUtils::GetUInt(response, "next_midnight"));
        stopwatch.Log("Parse friends actions and extensions");
        break;
    case kObjects:
        ReadObjects(Section(response, "objects"), _gameField);
        stopwatch.Log("Parse profile objects");
        break;
    case kExtras:
        ReadExtras(response, profile);
        break;
    }
}

void ActionLoadProgress::loadGlobalMissionsProgress() {
    _globalMissionsStopwatch.Restart();
    // Answers from the state that the missions phase has loaded, so it must not be asked before
    // the phases are over.
    const std::vector<std::string> keys = MissionManager::Current().getActiveGlobalMissionsWithReqsIds();
    if (keys.empty()) {
        finishAction();
        return;
    }
    SendNow(Packet(Packet::METHOD_LOAD_GLOBAL_MISSIONS_PROGRESS,
                   {{Packet::FIELD_ADDITIONAL_PARAMS, StringUtils::Join(keys, ",")}}),
            {this, &ActionLoadProgress::onLoadGlobalMissionsProgress});
}

void ActionLoadProgress::onLoadGlobalMissionsProgress(const Json& response) {
    // With an error the step is not finished here. A reply that merely lacks its data counts as
    // empty and does finish it.
    if (!response.contains("error")) {
        ParseGlobalMissionsProgress(response);
        finishAction();
    }
}

void ActionLoadProgress::ParseGlobalMissionsProgress(const Json& response) {
    // Without them the shared missions count from what this player adds, and the launch goes on.
    MissionManager::Current().parseGlobalMissionsProgress(
        JsonUtils::ToDictionary(response.value("data", Json::object())));
}

void ActionLoadProgress::onActionFinish() {
    // Measures from the restart in loadGlobalMissionsProgress, so the phases before it are not
    // included; the step's own stopwatch logs separately.
    _globalMissionsStopwatch.Log("Load global missions progress");
    MoveBarTo(LaunchProgress::kProgress);
    _stopwatch.Log("Load progress");
}

} // namespace brumvale
