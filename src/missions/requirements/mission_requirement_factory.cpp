#include "missions/requirements/mission_requirement_factory.h"

#include "missions/requirements/building_requirements.h"
#include "missions/requirements/cargo_revenue_requirements.h"
#include "missions/requirements/date_chain_requirements.h"
#include "missions/requirements/item_collection_requirements.h"
#include "missions/requirements/placement_requirements.h"
#include "missions/requirements/player_counter_requirements.h"
#include "missions/requirements/production_requirements.h"
#include "missions/requirements/vehicle_requirements.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brumvale {
namespace {

using Kind = RequirementKind;

/// Several names share a class, which tells them apart by its `reqType`.
constexpr std::array<std::pair<std::string_view, Kind>, 47> kTypes{{
    {"collectAndWithdrawItemsById", Kind::CollectItems},
    {"collectItemsById", Kind::CollectItems},
    {"collectItemsOneSideById", Kind::CollectItemsOneSide},
    {"collectOneSideAndWithdrawItemsById", Kind::CollectItemsOneSide},
    {"itemCountEqById", Kind::ItemCount},
    {"itemCountGeById", Kind::ItemCount},
    {"itemCountGtById", Kind::ItemCount},
    {"itemCountLeById", Kind::ItemCount},
    {"itemCountLtById", Kind::ItemCount},
    {"itemCountNeById", Kind::ItemCount},
    {"neighborCollectItemById", Kind::NeighborCollectItem},
    {"produceById", Kind::Produce},
    {"sellCollectionById", Kind::SellCollection},
    {"sendGiftById", Kind::SendGift},
    {"useObjectById", Kind::UseObject},
    {"useObjectBySG", Kind::UseObject},
    {"havePlacedObjectById", Kind::HavePlacedObject},
    {"placeObjectById", Kind::PlaceObject},
    {"placeObjectBySG", Kind::PlaceObject},
    {"collectBonusById", Kind::CollectBonus},
    {"collectBonusBySG", Kind::CollectBonus},
    {"destroyById", Kind::DestroyObject},
    {"destroyBySG", Kind::DestroyObject},
    {"finishBuildingById", Kind::FinishBuilding},
    {"growCompleteById", Kind::GrowComplete},
    {"growCompleteBySG", Kind::GrowComplete},
    {"harvestById", Kind::Harvest},
    {"harvestBySG", Kind::Harvest},
    {"haveFinishedBuildingById", Kind::HaveFinishedBuilding},
    {"needFinishBuildingItemByIds", Kind::NeedFinishBuildingItem},
    {"witheredById", Kind::Withered},
    {"buyVehicleById", Kind::BuyVehicle},
    {"haveVehicleById", Kind::HaveVehicle},
    {"sendVehicleById", Kind::SendVehicle},
    {"speedUpTripById", Kind::SpeedUpTrip},
    {"collectRevenueById", Kind::CollectRevenue},
    {"collectRevenueGuestById", Kind::CollectRevenueGuest},
    {"coins", Kind::Coins},
    {"electricity", Kind::Energy},
    {"level", Kind::Level},
    {"levelLessThan", Kind::Level},
    {"population", Kind::Population},
    {"spendCoins", Kind::SpendCoins},
    {"start", Kind::GameStart},
    {"missionComplete", Kind::MissionComplete},
    {"date", Kind::OnDate},
    {"sharedObjectGtOrEq", Kind::SharedObject},
}};

} // namespace

std::optional<RequirementKind> MissionRequirementFactory::KindOf(std::string_view requirementType) {
    const auto found = std::ranges::find(kTypes, requirementType, &std::pair<std::string_view, Kind>::first);
    return found == kTypes.end() ? std::nullopt : std::optional(found->second);
}

MissionRequirementPtr MissionRequirementFactory::Create(std::string_view requirementType) const {
    const std::optional<RequirementKind> kind = KindOf(requirementType);
    return kind ? Make(*kind) : nullptr;
}

MissionRequirementPtr MissionRequirementFactory::Make(RequirementKind kind) {
    switch (kind) {
    case Kind::CollectItems:
        return std::make_shared<MissionRequirementCollectItems>();
    case Kind::CollectItemsOneSide:
        return std::make_shared<MissionRequirementCollectItemsOneSide>();
    case Kind::ItemCount:
        return std::make_shared<MissionRequirementItemCount>();
    case Kind::NeighborCollectItem:
        return std::make_shared<MissionRequirementNeighborCollectItem>();
    case Kind::Produce:
        return std::make_shared<MissionRequirementProduce>();
    case Kind::SellCollection:
        return std::make_shared<MissionRequirementSellCollection>();
    case Kind::SendGift:
        return std::make_shared<MissionRequirementSendGift>();
    case Kind::UseObject:
        return std::make_shared<MissionRequirementUseObject>();
    case Kind::HavePlacedObject:
        return std::make_shared<MissionRequirementHavePlacedObject>();
    case Kind::PlaceObject:
        return std::make_shared<MissionRequirementPlaceObject>();
    case Kind::CollectBonus:
        return std::make_shared<MissionRequirementCollectBonus>();
    case Kind::DestroyObject:
        return std::make_shared<MissionRequirementDestroyObject>();
    case Kind::FinishBuilding:
        return std::make_shared<MissionRequirementFinishBuilding>();
    case Kind::GrowComplete:
        return std::make_shared<MissionRequirementGrowComplete>();
    case Kind::Harvest:
        return std::make_shared<MissionRequirementHarvest>();
    case Kind::HaveFinishedBuilding:
        return std::make_shared<MissionRequirementHaveFinishedBuilding>();
    case Kind::NeedFinishBuildingItem:
        return std::make_shared<MissionRequirementNeedFinishBuildingItem>();
    case Kind::Withered:
        return std::make_shared<MissionRequirementWithered>();
    case Kind::BuyVehicle:
        return std::make_shared<MissionRequirementBuyVehicle>();
    case Kind::HaveVehicle:
        return std::make_shared<MissionRequirementHaveVehicle>();
    case Kind::SendVehicle:
        return std::make_shared<MissionRequirementSendVehicle>();
    case Kind::SpeedUpTrip:
        return std::make_shared<MissionRequirementSpeedUpTrip>();
    case Kind::CollectRevenue:
        return std::make_shared<MissionRequirementCollectRevenue>();
    case Kind::CollectRevenueGuest:
        return std::make_shared<MissionRequirementCollectRevenueGuest>();
    case Kind::Coins:
        return std::make_shared<MissionRequirementCoins>();
    case Kind::Energy:
        return std::make_shared<MissionRequirementEnergy>();
    case Kind::Level:
        return std::make_shared<MissionRequirementLevel>();
    case Kind::Population:
        return std::make_shared<MissionRequirementPopulation>();
    case Kind::SpendCoins:
        return std::make_shared<MissionRequirementSpendCoins>();
    case Kind::GameStart:
        return std::make_shared<MissionRequirementGameStart>();
    case Kind::MissionComplete:
        return std::make_shared<MissionRequirementMissionComplete>();
    case Kind::OnDate:
        return std::make_shared<MissionRequirementOnDate>();
    case Kind::SharedObject:
        return std::make_shared<MissionRequirementSharedObject>();
    }
    return nullptr;
}

} // namespace brumvale
