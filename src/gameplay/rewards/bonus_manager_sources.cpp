// What each source of rewards yields.

#include "gameplay/rewards/bonus_manager.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/rules/economy.h"
#include "content/rules/friends.h"
#include "content/rules/trips.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "foundation/util/numbers.h"
#include "friends/visit/friend_action_for_player.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission_object_generator.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;
using Trigger = MissionObjectGenerator;

/// The reward followed by what the running missions add for that trigger and source.
PriceList WithDrops(PriceList reward, std::string_view trigger, std::string_view sourceId) {
    // Drops are appended as entries of their own and not merged, so one item id can occur twice in
    // the list. An empty answer leaves the reward as it was.
    const PriceList drops = MissionManager::Current().processGeneratorsByType(trigger, sourceId);
    reward.insert(reward.end(), drops.begin(), drops.end());
    return reward;
}

// Sends the reward flying from the source's place, converted to GUI coordinates, and hands the
// same list back, so that a caller can launch and return in one expression.
PriceList LaunchFrom(const auto& source, PriceList reward) {
    BonusManager::Instance().GenerateBonuses(reward, BonusManager::FieldToGui(source));
    return reward;
}

} // namespace

PriceList BonusManager::GenerateBonusForGrowingObject(const GameFieldObjectPtr& object) {
    const LibraryItem& item = *object->libraryItem();
    return LaunchFrom(*object, WithDrops(item.growData->bonus, Trigger::ON_HARVEST, item.id));
}

PriceList BonusManager::GenerateBonusForBuilding(const GameFieldObjectPtr& object) {
    const LibraryItem& item = *object->libraryItem();
    // The coin boost goes into the rule with the building's own yield. The drops join afterwards
    // and so stay outside the boost.
    const PriceList yield = rules::BuildingReward(*item.buildingData, object->buildingData()->recipe().get(),
                                                  Globals::BOOST_MULTIPLIER_BONUS_COINS);
    return LaunchFrom(*object, WithDrops(yield, Trigger::ON_BUILDING_COLLECT, item.id));
}

PriceList BonusManager::GenerateBonusForBeauty(const GameFieldObjectPtr& object) {
    // The amount comes from the game and not from this object, which only gives the place to fly
    // from. No mission trigger is processed, so there are no drops.
    return LaunchFrom(*object, {{Globals::RESOURCE_COINS, GameController::Current().CalcBeautyBonus()}});
}

PriceList BonusManager::GenerateBonusForGuestVehicle(VehicleVO& vehicle) {
    // The toll does not depend on the vehicle, whose library id only selects the drops.
    const PriceList toll = rules::GuestBonus(Globals::BOOST_MULTIPLIER_BONUS_COINS);
    return LaunchFrom(*vehicle.vehicleSprite(),
                      WithDrops(toll, Trigger::ON_GUEST_VEHICLE_COLLECT, vehicle.libraryItem()->id));
}

void BonusManager::GenerateBonusForVehicle(VehicleVO& vehicle, int bonusCoins) {
    const CargoVO* cargo = vehicle.Cargo();
    // Without cargo, or for a special vehicle, nothing flies and no mission trigger is processed.
    if (!cargo || vehicle.IsSpecial()) {
        return;
    }
    // Here the drops are added first, so TripReward receives the cargo's price and the drops as
    // one list. The drops are looked up by the id of the cargo, not of the vehicle.
    LaunchFrom(*vehicle.vehicleSprite(),
               rules::TripReward(WithDrops(cargo->price, Trigger::ON_VEHICLE_COLLECT, cargo->id),
                                 Globals::BOOST_MULTIPLIER_BONUS_COINS, bonusCoins));
}

PriceList BonusManager::GenerateBonusForFriendAction(const GameFieldObjectPtr& object,
                                                     std::string_view action) {
    return LaunchFrom(*object, FriendActionForPlayer::GetBonus(action));
}

PriceList BonusManager::GenerateBonusForFriendBuilding(const GameFieldObjectPtr& object,
                                                       std::string_view actionType, bool generateReputation) {
    // The inner method only computes the reward; the flight is added here. Calling both for one
    // visit would process the mission generators twice.
    return LaunchFrom(*object,
                      GenerateBonusForFriendBuildingInternal(object, actionType, generateReputation));
}

PriceList BonusManager::GenerateBonusForFriendBuildingInternal(const GameFieldObjectPtr& object,
                                                               std::string_view actionType,
                                                               bool generateReputation) {
    // The reputation boost is cut to a whole number before the rule sees it: 1.5 would count as 1.
    const PriceList reward = rules::VisitorReward(actionType, generateReputation,
                                                  TruncateToUInt(Globals::BOOST_MULTIPLIER_REPUTATION));
    return WithDrops(reward, Trigger::ON_NEIGHBOR_BUILDING_COLLECT, object->libraryItem()->id);
}

} // namespace brumvale
