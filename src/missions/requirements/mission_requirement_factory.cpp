/*
 * Turns a requirement's type name into a new object of the matching class in two steps: a lookup
 * in the constant table `kTypes` gives a `RequirementKind`, and a switch over that kind constructs
 * the object. `Create` joins both steps, while `KindOf` and `Make` can also be called alone, by
 * code that has just the name or just the kind. The name itself does not travel to the new object,
 * so whoever creates it has to fill in `reqType` before the classes that serve several names can
 * tell which one they stand for.
 */
#include "missions/requirements/mission_requirement_factory.h"

#include "content/rules/requirement_types.h"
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
    {requirement_types::kCollectAndWithdrawItemsById, Kind::CollectItems},
    {requirement_types::kCollectItemsById, Kind::CollectItems},
    {requirement_types::kCollectItemsOneSideById, Kind::CollectItemsOneSide},
    {requirement_types::kCollectOneSideAndWithdrawItemsById, Kind::CollectItemsOneSide},
    {requirement_types::kItemCountEqById, Kind::ItemCount},
    {requirement_types::kItemCountGeById, Kind::ItemCount},
    {requirement_types::kItemCountGtById, Kind::ItemCount},
    {requirement_types::kItemCountLeById, Kind::ItemCount},
    {requirement_types::kItemCountLtById, Kind::ItemCount},
    {requirement_types::kItemCountNeById, Kind::ItemCount},
    {requirement_types::kNeighborCollectItemById, Kind::NeighborCollectItem},
    {requirement_types::kProduceById, Kind::Produce},
    {requirement_types::kSellCollectionById, Kind::SellCollection},
    {requirement_types::kSendGiftById, Kind::SendGift},
    {requirement_types::kUseObjectById, Kind::UseObject},
    {requirement_types::kUseObjectBySG, Kind::UseObject},
    {requirement_types::kHavePlacedObjectById, Kind::HavePlacedObject},
    {requirement_types::kPlaceObjectById, Kind::PlaceObject},
    {requirement_types::kPlaceObjectBySG, Kind::PlaceObject},
    {requirement_types::kCollectBonusById, Kind::CollectBonus},
    {requirement_types::kCollectBonusBySG, Kind::CollectBonus},
    {requirement_types::kDestroyById, Kind::DestroyObject},
    {requirement_types::kDestroyBySG, Kind::DestroyObject},
    {requirement_types::kFinishBuildingById, Kind::FinishBuilding},
    {requirement_types::kGrowCompleteById, Kind::GrowComplete},
    {requirement_types::kGrowCompleteBySG, Kind::GrowComplete},
    {requirement_types::kHarvestById, Kind::Harvest},
    {requirement_types::kHarvestBySG, Kind::Harvest},
    {requirement_types::kHaveFinishedBuildingById, Kind::HaveFinishedBuilding},
    {requirement_types::kNeedFinishBuildingItemByIds, Kind::NeedFinishBuildingItem},
    {requirement_types::kWitheredById, Kind::Withered},
    {requirement_types::kBuyVehicleById, Kind::BuyVehicle},
    {requirement_types::kHaveVehicleById, Kind::HaveVehicle},
    {requirement_types::kSendVehicleById, Kind::SendVehicle},
    {requirement_types::kSpeedUpTripById, Kind::SpeedUpTrip},
    {requirement_types::kCollectRevenueById, Kind::CollectRevenue},
    {requirement_types::kCollectRevenueGuestById, Kind::CollectRevenueGuest},
    {requirement_types::kCoins, Kind::Coins},
    {requirement_types::kElectricity, Kind::Energy},
    {requirement_types::kLevel, Kind::Level},
    {requirement_types::kLevelLessThan, Kind::Level},
    {requirement_types::kPopulation, Kind::Population},
    {requirement_types::kSpendCoins, Kind::SpendCoins},
    {requirement_types::kStart, Kind::GameStart},
    {requirement_types::kMissionComplete, Kind::MissionComplete},
    {requirement_types::kDate, Kind::OnDate},
    {requirement_types::kSharedObjectGtOrEq, Kind::SharedObject},
}};

} // namespace

// The comparison is exact: case, ending and length all count, so a name that differs from its row
// in one letter gives no kind.
std::optional<RequirementKind> MissionRequirementFactory::KindOf(std::string_view requirementType) {
    // The search is linear and the first row with the name wins, so a second row for the same name
    // would have no effect. The array's size is written out in its type and must grow with the
    // rows: a row too many does not compile, while a slot left over would hold an empty name
    // paired with `CollectItems`, the enumerator of value zero, and an empty type name would then
    // match it.
    const auto found = std::ranges::find(kTypes, requirementType, &std::pair<std::string_view, Kind>::first);
    // The missing case must be tested before `found` is read, since the end iterator points at no
    // row.
    return found == kTypes.end() ? std::nullopt : std::optional(found->second);
}

// An unknown name is reported by a null pointer and not by an exception, so the caller has to test
// the result before filling it in.
MissionRequirementPtr MissionRequirementFactory::Create(std::string_view requirementType) const {
    // Electricity shows why the table is needed: the row of `kElectricity` gives `Kind::Energy`,
    // and that kind makes a `MissionRequirementEnergy`, so a class cannot be derived from the
    // spelling of the name.
    const std::optional<RequirementKind> kind = KindOf(requirementType);
    return kind ? Make(*kind) : nullptr;
}

// Each call makes a separate object, held by a shared pointer whose first owner is the caller. The
// object is default-constructed: its count is 0 and its `reqType` and `reqId` are empty until the
// caller sets them.
MissionRequirementPtr MissionRequirementFactory::Make(RequirementKind kind) {
    // There is no default branch, so a compiler that checks switches over enumerations can point
    // out a new enumerator that has no case here. A new class needs an enumerator, a case and at
    // least one row in `kTypes`; without the row `Create` cannot reach it.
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
    // `MissionRequirementHavePlacedObject` derives from `MissionRequirementPlaceObject` but counts
    // in another way, so the two kinds must not be merged into one case.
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
    // `kLevel` and `kLevelLessThan` both end here. The object compares its `reqType` with the
    // second name to turn the condition round, so while `reqType` is still empty it acts as a
    // plain "reach this level" requirement.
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
    // Reached just for a value outside the enumeration, such as one cast from a number, because
    // every enumerator returns above.
    return nullptr;
}

} // namespace brumvale
