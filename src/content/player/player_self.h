#pragma once

#include "content/player/inventory.h"
#include "content/player/player.h"
#include "content/records/constants.h"
#include "content/records/value_records.h"

#include <array>
#include <functional>

namespace brumvale {

/// One of the town's balances: how much of something is made and how much is used.
struct TypeConsumerProducer {
    int consume = 0;
    int produce = 0;

    int total() const { return produce - consume; }
    /// A negative value is consumed and a positive one produced; `reverse` takes the effect back.
    void addValue(int value, bool reverse);
};

/// The signed-in player, with everything that the session keeps about them.
class PlayerSelf : public Player {
public:
    /// Makes the garage record of one GarageType. Garages belong to the transport, above this floor.
    using GarageFactory = std::function<std::shared_ptr<Garage>(int garageType)>;

    /// Without a factory the player has no garages: each of them reads as null.
    explicit PlayerSelf(const GarageFactory& makeGarage = {});

    Inventory inventory;

    TypeConsumerProducer population;
    TypeConsumerProducer electricity;
    TypeConsumerProducer government;
    TypeConsumerProducer commerce;
    TypeConsumerProducer ecology;
    TypeConsumerProducer beauty;

    /// The reputation level; its points are an inventory item.
    uint32_t reputation = 0;
    int warehouseCapacity = 0;
    int warehouseCapacityMultiplier = 1;
    /// The second warehouse holds field objects.
    int warehouse2Capacity = 0;
    int warehouse2CapacityMultiplier = 1;

    /// Days in a row that the player came back; a daily bonus is due while `bonusTakedDaily` is below it.
    int daysrunning = 0;
    int bonusTakedDaily = 0;
    int invited = 0;
    int invitedFromMissionStart = 0;
    int inviteBonusTaked = 0;
    bool joinedToGroup = false;
    bool statusIsSet = false;
    bool bonusTaked = false;
    bool firstPaymentBonusEnabled = false;
    uint32_t fortuneWheelToday = 0;
    uint32_t numOfFriendsVisitedToday = 0;
    uint32_t beautyBonusTaked = 0;
    uint32_t earningsMax = 0;
    uint32_t earningsPrev = 0;
    uint32_t visitsToday = 0;
    std::vector<PendingBonusVO> pendingBonuses;

    // The available amounts.
    uint32_t coins();
    uint32_t money();
    uint32_t oil();
    uint32_t experience();

    int warehouseCapacityWithMultiplier() const { return warehouseCapacity * warehouseCapacityMultiplier; }
    int warehouse2CapacityWithMultiplier() const { return warehouse2Capacity * warehouse2CapacityMultiplier; }

    /// Null for NOT_GARAGE, and with an error for a number that is no garage type.
    Garage* getGarageByType(int garageType) const;
    Garage* garage() const { return getGarageByType(GarageType::GARAGE); }
    Garage* policeDepartment() const { return getGarageByType(GarageType::POLICE); }
    Garage* ambulance() const { return getGarageByType(GarageType::AMBULANCE); }
    Garage* fireDepartment() const { return getGarageByType(GarageType::FIRE); }
    Garage* taxiStation() const { return getGarageByType(GarageType::TAXI); }
    Garage* terminal() const { return getGarageByType(GarageType::TERMINAL); }
    Garage* school() const { return getGarageByType(GarageType::SCHOOL); }
    Garage* port() const { return getGarageByType(GarageType::PORT); }
    Garage* recycle() const { return getGarageByType(GarageType::RECYCLE); }
    Garage* helipad() const { return getGarageByType(GarageType::HELIPAD); }
    Garage* aerostateStation() const { return getGarageByType(GarageType::AEROSTAT); }

private:
    std::array<std::shared_ptr<Garage>, GarageType::kCount> _garages;
};

} // namespace brumvale
