#pragma once

#include "content/records/price_vo.h"
#include "engine/core/signal.h"
#include "field/fwd.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/util/ordered_map.h"
#include "missions/fwd.h"
#include "missions/manager/mission_manager_event.h"
#include "transport/fwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// Runs the missions of one game session: it starts, advances and completes them as the player's operations
/// come in through its hooks, and dispatches a MissionManagerEvent for each step.
class MissionManager : public EventDispatcher {
public:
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

    engine::Signal<const MissionPtr&> MissionComplete;
    engine::Signal<> MissionsListUpdate;
    engine::Signal<> NewMissionsListUpdate;

    // ---- loading

    /// Throws when the mission has no id, or that of another.
    void RegisterMission(const MissionPtr& mission);
    void setMissionListLoaded();
    /// Takes the stored progress texts by mission id.
    void loadMissionsProgress(const OrderedMap<std::string, std::string>& progress);
    /// The "mission:requirement" keys whose counts are kept for all players together.
    std::vector<std::string> getActiveGlobalMissionsWithReqsIds() const;
    void parseGlobalMissionsProgress(const OrderedMap<std::string, std::string>& counts);
    void addGiftNewItem(std::string_view itemId, int num);

    // ---- queries

    const MissionList& missionStarted() const { return _missionsStarted; }
    const MissionList& missionsAnnounced() const { return _missionsAnnounced; }
    /// Null for an unknown id.
    MissionPtr GetMissionWithId(std::string_view id) const;
    bool isMissionCompleted(std::string_view missionId) const;
    /// Empty for an unknown id.
    std::string getMissionTitle(std::string_view missionId) const;
    int NewMissionsCount() const;
    int ReadyToFinishCount() const;
    bool InitialMissionProgressCheckComplete() const;
    /// Whether a mission wants more of the item placed, so that the next one should stay in hand.
    bool serialPurchaseHelper(const LibraryItemPtr& libraryItem) const;

    /// False while a tutorial mission is started.
    bool tutorialComplete = true;

    // ---- hooks: each reports an operation of the player

    void onPopulationChanged();
    void onEnergyChanged();
    void onLevelChanged();
    void onItemsChangedDelta(std::string_view itemId, int delta);
    void onPlaceObjectAction(const GameFieldObjectPtr& object);
    void onObjectDestroyed(const GameFieldObjectPtr& object);
    void onHarvest(const GameFieldObjectPtr& object);
    void onBuildingComplete(const GameFieldObjectPtr& object);
    void onCollectBonus(const GameFieldObjectPtr& object);
    void onProductionComplete(std::string_view id, int cnt);
    void onUseInventoryObject(const LibraryItemPtr& libraryItem);
    void onSellCollection(const LibraryItemPtr& libraryItem);
    void onBuyVehicle(const VehicleVOPtr& vehicle);
    void onVehicleSend(const VehicleVOPtr& vehicle);
    void onSpeedUpTrip(const std::optional<std::string>& cargoId);
    void onCollectRevenue(const VehicleVOPtr& vehicle, const CargoVO& cargo);
    void onCollectRevenueGuest(const VehicleVOPtr& vehicle, const PriceVO& bonus);
    void updateExchangeMissionsProgressForPrice(std::string_view priceObjectId);

    /// After the player paid for skipping the requirement: marks it skipped and tells the server.
    void onRequirementSkip(MissionRequirement& requirement);

    /// What the started missions add to the reward for that MissionObjectGenerator trigger and catalogue id.
    PriceList processGeneratorsByType(std::string_view trigger, std::string_view id);

private:
    MissionList _missionsAnnounced;
    MissionList _missionsStarted;
};

} // namespace brumvale
