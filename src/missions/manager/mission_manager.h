#pragma once

#include "content/records/price_vo.h"
#include "engine/core/signal.h"
#include "field/fwd.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/util/ordered_map.h"
#include "missions/fwd.h"
#include "missions/manager/mission_manager_event.h"
#include "missions/mission/mission_object_generator.h"
#include "missions/requirements/mission_requirement.h"
#include "transport/fwd.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// Runs the missions of one game session: it starts, advances and completes them as the player's operations
/// come in through its hooks, and dispatches a MissionManagerEvent for each step.
class MissionManager : public EventDispatcher {
public:
    /// Seconds between two checks of the date requirements.
    static constexpr std::uint32_t ON_DATE_REQ_CHECK_DELAY = 2;
    /// The most missions that one tick checks.
    static constexpr int kMissionsCheckedPerTick = 20;

    /// Throws when there is no game controller to take its helpers from.
    MissionManager();

    // ---- lifetime

    /// Replaces the session's manager by a new one, and connects the field to it.
    static MissionManager& CreateInstance();
    static void KillInstance();
    /// Null outside a game session.
    static MissionManager* instance();
    /// Throws outside a game session.
    static MissionManager& Current();

    void onGameInitialized();
    /// The pass after the launch, which starts the missions that are due.
    void afterGameInitialized();
    void update();
    /// Drops every listener of its three events.
    void Kill();

    engine::Signal<const MissionPtr&> MissionComplete;
    engine::Signal<> MissionsListUpdate;
    engine::Signal<> NewMissionsListUpdate;

    // ---- loading

    /// Throws when the mission has no id, or that of another.
    void RegisterMission(const MissionPtr& mission);
    void setMissionListLoaded();
    /// Takes the stored progress texts by mission id.
    void loadMissionsProgress(const OrderedMap<std::string, std::string>& progress);
    void addGiftNewItem(std::string_view itemId, int num);

    // ---- state steps, also taken by windows and the controller

    void checkMission(const MissionPtr& mission);
    int getMissionNextState(const MissionPtr& mission);
    void setMissionAnnounced(const MissionPtr& mission, bool atLoad);
    void setMissionStarted(const MissionPtr& mission, bool atLoad, bool repeat);
    void setMissionTimeout(const MissionPtr& mission);
    void setMissionCompleted(const MissionPtr& mission, bool atLoad, bool skipped);
    void setMissionProgress(const MissionPtr& mission);
    /// The briefing's skip button: false when the player cannot pay.
    bool skipMission(const MissionPtr& mission);

    // ---- queries

    /// Every mission of the file, in its order.
    const MissionList& missions() const { return _missions; }
    const MissionList& missionsAnnounced() const { return _missionsAnnounced; }
    const MissionList& missionStarted() const { return _missionsStarted; }
    const MissionList& missionsTutorial() const { return _missionsTutorial; }
    const MissionList& missionsActionExchange() const { return _missionsActionExchange; }
    const MissionList& missionsFinished() const { return _missionsFinished; }
    /// Null for an unknown id.
    MissionPtr GetMissionWithId(std::string_view id) const;
    /// In the order they were registered.
    MissionList GetMissionsForEvent(std::string_view eventId) const;
    bool isMissionCompleted(std::string_view missionId) const;
    /// Empty for an unknown id.
    std::string getMissionTitle(std::string_view missionId) const;
    /// Seconds, never below 0.
    double getMissionTimeLeft(const Mission& mission) const;
    double getMissionTimeLeftBeforeStart(const Mission& mission) const;
    double getMissionTimeLeftBeforeTimeout(const Mission& mission) const;
    int NewMissionsCount() const;
    void ClearNewMissionsList();
    void AddNewMission(const MissionPtr& mission);
    void RemoveNewMission(const MissionPtr& mission);
    int ReadyToFinishCount() const;
    bool InitialMissionProgressCheckComplete() const;
    /// Whether a mission wants more of the item placed, so that the next one should stay in hand.
    bool serialPurchaseHelper(const LibraryItemPtr& libraryItem) const;

    /// False while a tutorial mission is started.
    bool tutorialComplete = true;

    // ---- the change queue and the watched requirements

    /// Queues the mission once for the next state check and, with onServer, once for the next report.
    void markMissionModified(const MissionPtr& mission, bool onServer);
    void markMissionModifiedAndUpdateOnServer(const MissionPtr& mission);
    /// The watched requirements of exactly that class, in the order they were registered; kept once asked
    /// for.
    MissionRequirementList& GetActiveRequirements(RequirementKind kind);
    void registerActiveRequirements(const MissionRequirementList& requirements);
    void unregisterActiveRequirements(const MissionRequirementList& requirements);

    /// Opens the mission's messages of that moment (one of Message::AT_*); false when it has none.
    bool showMissionMessages(const MissionPtr& mission, std::string_view at, bool fromMissionsList);

    // ---- reports to the server

    /// Sends the progress of every mission queued for the server.
    void updateOnServer();
    /// The "mission:requirement" keys whose counts are kept for all players together.
    std::vector<std::string> getActiveGlobalMissionsWithReqsIds() const;
    bool CanPotentiallyStartGlobalMission(const Mission& mission) const;
    void parseGlobalMissionsProgress(const OrderedMap<std::string, std::string>& counts);
    /// After the player paid for skipping the requirement: marks it skipped and tells the server.
    void onRequirementSkip(MissionRequirement& requirement);

    // ---- random missions and item generators

    void TryToStartRandomMissions();
    void registerMissionGenerators(const Mission& mission);
    void unregisterMissionGenerators(const Mission& mission);
    /// What the started missions add to the reward for that MissionObjectGenerator trigger and catalogue id.
    PriceList processGeneratorsByType(std::string_view trigger, std::string_view id);
    std::vector<std::shared_ptr<MissionObjectGenerator>>
    getGeneratorsWhichCanGenerateItem(std::string_view itemId) const;
    /// With show false, whether a generator can help the requirement to the item; with show true, helps.
    bool hasGeneratorWithBonus(std::string_view bonusId, MissionRequirement& requirement, bool show);
    GameFieldObjectPtr getRandomBuildingByGeneratorFilter(std::string_view filter) const;
    static bool isObjectFilterCheck(const LibraryItem& libraryItem, std::string_view filter);

    // ---- hooks: each reports an operation of the player

    void onPopulationChanged();
    void onEnergyChanged();
    void onLevelChanged();
    void onVehiclesChanged();
    void onPlacedObjectsChanged();
    void onFinishedBuildingChanged();
    void onItemsChangedDelta(std::string_view itemId, int delta);
    void onSpendCoins(int value);
    void onPlaceObjectAction(const GameFieldObjectPtr& object);
    void onMissionFinished(const MissionPtr& mission);
    void onObjectDestroyed(const GameFieldObjectPtr& object);
    void onHarvest(const GameFieldObjectPtr& object);
    void onBuildingComplete(const GameFieldObjectPtr& object);
    void onCollectBonus(const GameFieldObjectPtr& object);
    void onProductionComplete(std::string_view id, int cnt);
    void onUseInventoryObject(const LibraryItemPtr& libraryItem);
    void onSellCollection(const LibraryItemPtr& libraryItem);
    void onSendGift(const LibraryItemPtr& libraryItem);
    void onNeighborCollectItem(std::string_view itemId, int cnt);
    void onBuyVehicle(const VehicleVOPtr& vehicle);
    void onVehicleSend(const VehicleVOPtr& vehicle);
    void onSpeedUpTrip(const std::optional<std::string>& cargoId);
    void onCollectRevenue(const VehicleVOPtr& vehicle, const CargoVO& cargo);
    void onCollectRevenueGuest(const VehicleVOPtr& vehicle, const PriceVO& bonus);
    void updateExchangeMissionsProgressForPrice(std::string_view priceObjectId);
    /// The refresh when the finish-building countdown ends.
    void UpdateFinishBuildingItems();
    void updateCompletedMissionsRequirements();
    void checkOnDateRequirements(std::uint32_t unixTime);

private:
    /// Raise the events of the same stem.
    void OnMissionComplete(const MissionPtr& mission) { MissionComplete.Emit(mission); }
    void OnMissionsListUpdate() { MissionsListUpdate.Emit(); }
    void OnNewMissionsListUpdate() { NewMissionsListUpdate.Emit(); }

    using GeneratorList = std::vector<std::shared_ptr<MissionObjectGenerator>>;

    void setInitialized();
    void onGameStartedAction();
    void CheckForNewMissions();
    void continueMissions();
    /// The step that a mission timed out at once takes after its announcement.
    void TimeoutWithoutLaunch(const MissionPtr& mission);
    MissionPtr getNextModifiedMission();
    /// Whether the requirement is still among the watched ones, which a hook asks of each requirement it
    /// visits from its copy: what an earlier one set off may have unregistered it.
    bool IsWatched(const MissionRequirement& requirement);
    /// Visits the watched requirements of the class that pass the test, and counts each.
    template <class Requirement>
    void ForEachWatched(const auto& count);
    /// The update() hooks: marks the missions of those whose count changed.
    template <class Requirement>
    void UpdateAll();
    /// Whether a hook's count also goes to the count of all players and to the report of global progress.
    enum class Counting { Own, WithGlobal };
    /// Adds the amount to each watched requirement of the class that matches, and queues its mission.
    template <class Requirement>
    void Count(const auto& matches, std::uint32_t amount, Counting counting);
    void incrementRequirementValue(MissionRequirement& requirement, std::uint32_t value);
    /// Queues the requirement's mission for its check and, with onServer, its report.
    void Mark(const MissionRequirement& requirement, bool onServer);
    /// The registered mission that holds the requirement; null for one outside the registry.
    MissionPtr OwnerOf(const MissionRequirement& requirement) const;
    /// A random mission starts again from nothing.
    static void ResetFinishRequirements(const Mission& mission);
    void LeaveTutorialList(const MissionPtr& mission);
    void LeaveActionExchangeList(const MissionPtr& mission);

    void Send(std::string_view method, const Mission& mission, double optime);
    void registerActiveGenerator(const std::shared_ptr<MissionObjectGenerator>& generator);
    void unregisterActiveGenerator(const std::shared_ptr<MissionObjectGenerator>& generator);
    std::optional<PriceVO> generateMissionObjectByGenerator(const MissionObjectGenerator& generator);
    bool HelpThroughVehicles(const MissionObjectGenerator& generator, MissionRequirement& requirement,
                             bool show);

    MissionList _newMissions;
    MissionList _missions;
    MissionList _missionsRandom;
    MissionList _missionsAnnounced;
    MissionList _missionsStarted;
    MissionList _missionsWithTimeout;
    MissionList _missionsFinished;
    MissionList _missionsTutorial;
    MissionList _missionsActionExchange;
    MissionList _missionsForBadge;
    std::map<std::string, MissionPtr, std::less<>> _missionsById;
    std::map<RequirementKind, MissionRequirementList> _activeRequirementsByType;
    OrderedMap<std::string, GeneratorList> _activeGeneratorsByType;
    bool _missionListLoaded = false;
    bool _initialized = false;
    bool _gameInitialized = false;
    bool _initialMissionProgressCheckComplete = false;
    std::deque<MissionPtr> _modifiedMissions;
    std::deque<MissionPtr> _modifiedMissionsServer;
    std::uint32_t _onDateReqNextCheckTime = 0;
    OrderedMap<std::string, int> _giftNewItems;
    FinishBuildingHelper* _finishBuildingHelper = nullptr;
};

} // namespace brumvale
