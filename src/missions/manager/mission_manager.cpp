/*
 * Holds the session's missions and decides when each is checked. Missions are registered first,
 * then the list is declared loaded, stored progress is applied and the game start is reported.
 * From then on, changes mark a mission, which puts it in a queue, and update() takes a limited
 * batch from that queue on each tick and hands it to checkMission(). Flags on the mission itself
 * keep it from being queued twice. Watched requirements are kept in lists by kind, and loops that
 * call out to other code run over copies of them.
 */
#include "missions/manager/mission_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/collections_utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/events/game_events_manager.h"
#include "missions/field/field_mission_link.h"
#include "missions/manager/finish_building_helper.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "server/social/social_manager.h"
#include "ui/facade/vantrel_gui.h"

#include <algorithm>
#include <stdexcept>

namespace brumvale {

namespace {

// Owns the manager on behalf of the scene. CreateInstance() fills it, KillInstance() empties it,
// and instance() returns null both when this holder is absent and when it is empty.
struct SessionMissions : engine::System {
    std::unique_ptr<MissionManager> manager;
};

} // namespace

// ---- life cycle

MissionManager& MissionManager::CreateInstance() {
    std::unique_ptr<MissionManager>& manager = engine::Scene::Get<SessionMissions>().manager;
    if (manager) {
        engine::LogWarning("MissionManager instance already exists and will be replaced by a new one.");
        // The old manager stays in the holder until the new one is fully built, so instance()
        // still finds it during that constructor. Its listeners are already dropped by then.
        manager->Kill();
    }
    manager = std::make_unique<MissionManager>();
    FieldLinks::Get().missions = std::make_shared<FieldMissionLink>();
    return *manager;
}

MissionManager::MissionManager() {
    engine::LogInfo("<color=green>MissionManager created</color>");
    GameController* game = GameController::instance();
    if (!game) {
        throw std::logic_error("Wrong initialization sequence");
    }
    // Borrowed from the game controller, which therefore has to exist before the manager and
    // outlive its use of the helper.
    _finishBuildingHelper = &game->finishBuildingHelper();
    tutorialComplete = true;
}

void MissionManager::KillInstance() {
    if (MissionManager* manager = instance()) {
        // Listeners go first, while the manager is still alive; after the reset the local pointer
        // must not be used.
        manager->Kill();
        engine::Scene::Get<SessionMissions>().manager.reset();
        engine::LogInfo("<color=red>MissionManager destroyed</color>");
    }
}

MissionManager* MissionManager::instance() {
    const SessionMissions* session = engine::Scene::Find<SessionMissions>();
    return session ? session->manager.get() : nullptr;
}

MissionManager& MissionManager::Current() {
    MissionManager* manager = instance();
    if (!manager) {
        throw std::logic_error("There is no MissionManager");
    }
    return *manager;
}

void MissionManager::Kill() {
    MissionComplete.Clear();
    MissionsListUpdate.Clear();
    NewMissionsListUpdate.Clear();
}

// ---- loading

void MissionManager::RegisterMission(const MissionPtr& mission) {
    // Both checks come before the first insertion, so a rejected mission leaves every list as it
    // was.
    if (mission->id.empty()) {
        throw std::invalid_argument("Mission id not specified");
    }
    if (_missionsById.contains(mission->id)) {
        throw std::invalid_argument(fmt::format("Mission with same id already exists {0}", mission->id));
    }
    _missions.push_back(mission);
    if (mission->IsRandom()) {
        _missionsRandom.push_back(mission);
    }
    _missionsById.emplace(mission->id, mission);
    GameEventsManager::Instance().AddMission(mission);
}

void MissionManager::setMissionListLoaded() {
    if (_missionListLoaded) {
        return;
    }
    // Set before the event goes out, so a listener that calls this again returns at once and the
    // event is dispatched a single time.
    _missionListLoaded = true;
    engine::LogInfo("MissionManager missions list loaded");
    dispatchEvent(MissionManagerEvent(MissionManagerEvent::MISSION_LIST_LOADED));
}

void MissionManager::loadMissionsProgress(const OrderedMap<std::string, std::string>& progress) {
    if (_initialized) {
        engine::LogError("Missions already initialized. Cant load progress");
    }
    if (!_missionListLoaded) {
        engine::LogError("Can\"t load missions progress without mission list");
    }
    for (const auto& [missionId, text] : progress) {
        // Progress stored under an id that is not registered is passed over.
        if (const MissionPtr mission = GetMissionWithId(missionId)) {
            mission->loadProgress(text);
        }
    }
    setInitialized();
}

void MissionManager::setInitialized() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    dispatchEvent(MissionManagerEvent(MissionManagerEvent::MISSIONS_INITIALIZED));
}

void MissionManager::addGiftNewItem(std::string_view itemId, int num) {
    // Amounts for the same item add up: 2 and then 3 are kept as 5, and afterGameInitialized()
    // passes that on as one change.
    _giftNewItems[std::string(itemId)] += num;
}

// ---- start of play and the tick

void MissionManager::onGameInitialized() {
    if (!_initialized) {
        engine::LogError("Game initialized ,  but missions is not");
    }
    if (_gameInitialized) {
        engine::LogError("Game already initialized");
    }
    _gameInitialized = true;
    onGameStartedAction();
}

// Queues the started missions, then runs the hooks once so that requirements take in the current
// state before they are continued. Only after that does it look for new missions and random ones
// to start.
void MissionManager::afterGameInitialized() {
    _initialMissionProgressCheckComplete = false;
    for (const MissionPtr& mission : MissionList(_missionsStarted)) {
        markMissionModified(mission, false);
    }
    updateCompletedMissionsRequirements();
    checkOnDateRequirements(SocialManager::instance().SocialFixedUnixTime());
    onPopulationChanged();
    onEnergyChanged();
    onLevelChanged();
    onVehiclesChanged();
    onPlacedObjectsChanged();
    onFinishedBuildingChanged();
    // Runs over a copy, so a hook that records another gift cannot disturb the loop.
    for (const auto& [itemId, count] : OrderedMap<std::string, int>(_giftNewItems)) {
        onItemsChangedDelta(itemId, count);
    }
    continueMissions();
    CheckForNewMissions();
    TryToStartRandomMissions();
}

void MissionManager::continueMissions() {
    for (const auto& [kind, watched] : _activeRequirementsByType) {
        // The list is copied because onMissionContinue() may register or unregister requirements.
        // New kinds may join the outer map meanwhile, since inserting into a std::map leaves its
        // iterators valid.
        for (const MissionRequirementPtr& requirement : MissionRequirementList(watched)) {
            requirement->onMissionContinue();
        }
    }
}

void MissionManager::update() {
    if (_finishBuildingHelper->IsUpdateRequired()) {
        UpdateFinishBuildingItems();
    }
    for (const MissionPtr& mission : MissionList(_missionsStarted)) {
        // Running out of time does not end the mission here; it is only queued, and its check
        // decides the next state.
        if (mission->hasTimeout() && getMissionTimeLeft(*mission) == 0) {
            markMissionModified(mission, false);
        }
    }
    for (const MissionPtr& mission : MissionList(_missionsAnnounced)) {
        markMissionModified(mission, false);
    }
    const std::uint32_t now = TimeManager::Instance().UnixTimeRound();
    // The comparison is strict: a check at second 100 sets the next time to 102, so the following
    // one runs at 103 at the earliest.
    if (now > _onDateReqNextCheckTime) {
        _onDateReqNextCheckTime = now + ON_DATE_REQ_CHECK_DELAY;
        checkOnDateRequirements(SocialManager::instance().SocialFixedUnixTime());
    }
    // The batch is taken out before anything is checked. A mission marked during these checks
    // waits for a later tick, so missions that keep marking each other cannot hold up this one.
    // With 45 queued, the ticks take 20, 20 and 5.
    MissionList taken;
    while (std::ssize(taken) < kMissionsCheckedPerTick) {
        MissionPtr mission = getNextModifiedMission();
        if (!mission) {
            break;
        }
        taken.push_back(std::move(mission));
    }
    // Announced missions are queued on every tick to see whether their start has come; they would keep the
    // check from ever being complete.
    const bool onlyAnnounced = std::ranges::all_of(
        taken, [](const MissionPtr& mission) { return mission->state == Mission::STATE_ANNOUNCED; });
    // An empty batch passes too, as all_of is true for no elements, so a drained queue completes
    // the check. The states are read before checkMission() can change them.
    if (!_initialMissionProgressCheckComplete && onlyAnnounced) {
        _initialMissionProgressCheckComplete = true;
    }
    for (const MissionPtr& mission : taken) {
        checkMission(mission);
    }
}

// ---- queries

MissionPtr MissionManager::GetMissionWithId(std::string_view id) const {
    const auto found = _missionsById.find(id);
    return found == _missionsById.end() ? nullptr : found->second;
}

MissionList MissionManager::GetMissionsForEvent(std::string_view eventId) const {
    MissionList missions;
    std::ranges::copy_if(_missions, std::back_inserter(missions),
                         [&](const MissionPtr& mission) { return mission->event_id == eventId; });
    return missions;
}

bool MissionManager::isMissionCompleted(std::string_view missionId) const {
    const MissionPtr mission = GetMissionWithId(missionId);
    return mission && mission->state == Mission::STATE_COMPLETED;
}

std::string MissionManager::getMissionTitle(std::string_view missionId) const {
    const MissionPtr mission = GetMissionWithId(missionId);
    return mission ? mission->title : std::string();
}

// A timeout counts from the start and wins over the fixed end date. With a start at 1000 and a
// timeout of 300, 200 are left at 1100 and 0 at 1400; a mission whose start time is 0 has the full
// 300. With neither value set the result is also 0, which is why update() asks hasTimeout() first.
double MissionManager::getMissionTimeLeft(const Mission& mission) const {
    double left = 0;
    if (mission.timeout > 0) {
        const double now = TimeManager::Instance().UnixTimeRound();
        left = mission.startTime != 0 ? mission.startTime + mission.timeout - now : mission.timeout;
    } else if (mission.action_date_timeout > 0) {
        left = mission.action_date_timeout - SocialManager::instance().SocialFixedUnixTime();
    }
    return std::max(left, 0.0);
}

double MissionManager::getMissionTimeLeftBeforeStart(const Mission& mission) const {
    // A start date of 500 gives 20 at time 480, and 0 from 500 on.
    return std::max(mission.action_date_start - SocialManager::instance().SocialFixedUnixTime(), 0.0);
}

double MissionManager::getMissionTimeLeftBeforeTimeout(const Mission& mission) const {
    return std::max(mission.action_date_timeout - SocialManager::instance().SocialFixedUnixTime(), 0.0);
}

int MissionManager::NewMissionsCount() const {
    return static_cast<int>(_newMissions.size());
}

void MissionManager::ClearNewMissionsList() {
    _newMissions.clear();
    // Raised even when the list was already empty, unlike in RemoveNewMission().
    OnNewMissionsListUpdate();
}

void MissionManager::AddNewMission(const MissionPtr& mission) {
    // Field missions, those with a hidden icon and those already listed are left out without
    // raising the event.
    if (mission->IsFieldMission() || mission->hideIcon || CollectionsUtils::Contains(_newMissions, mission)) {
        return;
    }
    _newMissions.push_back(mission);
    OnNewMissionsListUpdate();
}

void MissionManager::RemoveNewMission(const MissionPtr& mission) {
    if (std::erase(_newMissions, mission) > 0) {
        OnNewMissionsListUpdate();
    }
}

int MissionManager::ReadyToFinishCount() const {
    return static_cast<int>(std::ranges::count_if(_missionsForBadge, [](const MissionPtr& mission) {
        // Requirements are evaluated at each call, but only for missions that are visible and
        // started.
        return !mission->hideIcon && mission->state == Mission::STATE_STARTED &&
               mission->checkFinishRequirements();
    }));
}

bool MissionManager::InitialMissionProgressCheckComplete() const {
    return _initialMissionProgressCheckComplete;
}

// ---- the change queue and the watched requirements

void MissionManager::markMissionModified(const MissionPtr& mission, bool onServer) {
    if (!mission->rtModified) {
        mission->rtModified = true;
        _modifiedMissions.push_back(mission);
    }
    // The two queues have separate flags, so a mission already waiting for its check can still
    // join the server's queue.
    if (onServer && !mission->rtModifiedServer) {
        mission->rtModifiedServer = true;
        _modifiedMissionsServer.push_back(mission);
    }
}

void MissionManager::markMissionModifiedAndUpdateOnServer(const MissionPtr& mission) {
    // Has to come first, because updateOnServer() sends what is queued.
    markMissionModified(mission, true);
    updateOnServer();
}

MissionPtr MissionManager::getNextModifiedMission() {
    if (_modifiedMissions.empty()) {
        return nullptr;
    }
    MissionPtr mission = std::move(_modifiedMissions.front());
    _modifiedMissions.pop_front();
    // Cleared on leaving the queue, so a change made during the mission's own check can queue it
    // again.
    mission->rtModified = false;
    return mission;
}

MissionRequirementList& MissionManager::GetActiveRequirements(RequirementKind kind) {
    // Creates an empty list for a kind not seen before. The reference stays valid when other kinds
    // are added, but iterators into the list do not survive its changes.
    return _activeRequirementsByType[kind];
}

void MissionManager::registerActiveRequirements(const MissionRequirementList& requirements) {
    for (const MissionRequirementPtr& requirement : MissionRequirementList(requirements)) {
        // A requirement without a kind is not listed, yet it still gets its onRegister() call. The
        // others are already listed when theirs comes.
        if (const std::optional<RequirementKind> kind = requirement->kind()) {
            GetActiveRequirements(*kind).push_back(requirement);
        }
        requirement->onRegister();
    }
}

void MissionManager::unregisterActiveRequirements(const MissionRequirementList& requirements) {
    for (const MissionRequirementPtr& requirement : MissionRequirementList(requirements)) {
        const std::optional<RequirementKind> kind = requirement->kind();
        // Removed before onUnregister() runs, so IsWatched() is already false inside that call.
        // One that was not listed is logged and still gets the call.
        if (kind && std::erase(GetActiveRequirements(*kind), requirement) == 0) {
            engine::LogError("Requirement not found in active requirements");
        }
        requirement->onUnregister();
    }
}

bool MissionManager::IsWatched(const MissionRequirement& requirement) {
    const std::optional<RequirementKind> kind = requirement.kind();
    // Compares addresses, so an equal but separate requirement does not count as watched.
    return kind && std::ranges::any_of(GetActiveRequirements(*kind),
                                       [&](const auto& each) { return each.get() == &requirement; });
}

// ---- messages

bool MissionManager::showMissionMessages(const MissionPtr& mission, std::string_view at,
                                         bool fromMissionsList) {
    const std::vector<MessagePtr>* messages = mission->messages.TryGet(at);
    if (!messages || messages->empty()) {
        return false;
    }
    // Works on a copy, so the loop holds if opening a window changes the mission's messages.
    for (const MessagePtr& message : std::vector<MessagePtr>(*messages)) {
        VantrelGUI::instance().openMessageNPCWindow(mission, message, fromMissionsList);
    }
    return true;
}

} // namespace brumvale
