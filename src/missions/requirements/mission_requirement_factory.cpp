#include "missions/requirements/mission_requirement_factory.h"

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

} // namespace brumvale
