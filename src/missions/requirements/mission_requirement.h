#pragma once

#include "content/static_id.h"
#include "engine/core/handle.h"
#include "missions/fwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace brumvale {

/// The class of a requirement. Missions and the help look requirements up by their exact class, never by
/// what they derive from: a requirement for an object already placed is not one for placing it.
enum class RequirementKind {
    CollectItems,
    CollectItemsOneSide,
    ItemCount,
    NeighborCollectItem,
    Produce,
    SellCollection,
    SendGift,
    UseObject,
    HavePlacedObject,
    PlaceObject,
    CollectBonus,
    DestroyObject,
    FinishBuilding,
    GrowComplete,
    Harvest,
    HaveFinishedBuilding,
    NeedFinishBuildingItem,
    Withered,
    BuyVehicle,
    HaveVehicle,
    SendVehicle,
    SpeedUpTrip,
    CollectRevenue,
    CollectRevenueGuest,
    Coins,
    Energy,
    Level,
    Population,
    SpendCoins,
    GameStart,
    MissionComplete,
    OnDate,
    SharedObject,
};

/// One condition for starting or finishing a mission: a counter against a needed count, a task for the
/// player, and a price for buying it off. The mission manager registers it, feeds it the player's operations,
/// and asks it to point the player at the next step.
class MissionRequirement : public engine::Tracked {
public:
    /// Endings of the type names, which say whether "value" names one catalogue id, a SmartGroup or a list.
    static constexpr StaticId ENDING_BY_ID = "ById";
    static constexpr StaticId ENDING_BY_SG = "BySG";
    static constexpr StaticId ENDING_BY_IDS = "ByIds";
    /// A "value" that holds it makes a promotion requirement, whose mission has no finish button.
    static constexpr StaticId PROMO_MARK = "glimmerkin";

    ~MissionRequirement() override = default;

    /// Its class; none for one that no type name of the missions file stands for.
    virtual std::optional<RequirementKind> kind() const { return std::nullopt; }

    /// The type name from the missions file.
    std::string reqType;
    /// An id that begins with "s" makes a start requirement.
    std::string reqId;
    /// The player's own count.
    std::uint32_t cnt = 0;
    /// The count of all players together, for a finish requirement of a global mission.
    std::uint32_t cntGlobal = 0;
    /// What the counts grew by since the last report of global progress.
    std::uint32_t delta = 0;
    bool skipped = false;
    /// In cash; 0 when it cannot be bought off.
    std::uint32_t skipCost = 0;
    /// The mission that owns it.
    engine::Handle<Mission> mission;
    /// Its completion has been shown to the player.
    bool displayedStatus = false;
    bool promo = false;
    bool missionComplete = false;

    bool isStart() const { return _isStart; }
    /// Its help arrow blocks every other action.
    bool obligatory() const { return _obligatory; }
    /// A negative count is met at once.
    int cntNeeded() const { return _cntNeeded; }
    /// The count that decides: that of all players for a finish requirement of a global mission.
    std::uint32_t cntCompleted() const;

    /// What the player is asked to do. Each "{a,b}" group is resolved by the mission's start time on the
    /// first call, and that choice is kept.
    std::string task() const;
    void setTask(std::string text) { _task = std::move(text); }

    /// "3/10", or for a global mission the share done: "22%".
    std::string getProgressString() const;
    bool canAsk() const { return itemForAsk().has_value(); }
    bool canSkip() const { return skipCost != 0; }
    /// It has a price and its mission is still under way: a mission that was finished or skipped in the
    /// meantime, while a window still shows it, has nothing left to buy off.
    bool canSkipNow() const;
    /// Buys it off for cash, or opens the bank when the player has too little.
    void skip();

    virtual void onRegister();
    virtual void onUnregister();
    virtual bool isFulfilled() const;
    virtual bool checkCanFinish() const { return true; }
    /// Reads its attributes from its `<req>` element; throws when the mission cannot take it.
    virtual MissionRequirement& parseFromXML(const pugi::xml_node& node);
    /// The catalogue id whose icon stands for it.
    virtual std::optional<std::string> getItemForIcon() const { return std::nullopt; }
    /// The catalogue id that friends can be asked for.
    virtual std::optional<std::string> itemForAsk() const { return std::nullopt; }
    virtual bool canShowHelp() const { return false; }
    virtual void showHelp() {}
    /// Its help still has a step to show once it is fulfilled, such as the way home from a friend's farm.
    virtual bool hasHelpWhenFulfilled() const { return false; }
    virtual bool showHelpReminder() { return false; }
    virtual void onMissionStarted() {}
    virtual void onMissionContinue() {}
    virtual void onMissionFinished() { missionComplete = true; }

protected:
    int _cntNeeded = 1;
    mutable std::string _task;
    bool _registered = false;
    bool _isStart = false;
    bool _obligatory = false;

private:
    bool IsOfGlobalMission() const;
};

} // namespace brumvale
