/*
 * Sorts a field mission into a kind by its finish requirements. Each requirement is first looked
 * up by type in a table. Types marked Undefined there are settled by the shop tab of the catalogue
 * item they name and, failing that, by the character who gives the mission. The first requirement
 * that yields a kind ends the search, so the order of requirements matters.
 */
#include "missions/field/field_mission_kind.h"

#include "content/catalogue/library.h"
#include "content/catalogue/shop_data.h"
#include "content/rules/requirement_types.h"
#include "missions/mission/mission.h"
#include "missions/requirements/field_object_requirement.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brumvale {

namespace {

using Kind = FieldMissionKind;

struct KindOfType {
    std::string_view type;
    Kind kind;
};

// Undefined and a missing entry mean different things: Undefined sends KindOfRequirement on to the
// item and the character, while a type that is not listed gives no kind at all. The table never
// gives Building, and neither do the item and character rules.
constexpr KindOfType kKindsOfTypes[] = {
    {requirement_types::kHaveVehicleById, Kind::Transport},
    {requirement_types::kBuyVehicleById, Kind::Transport},
    {requirement_types::kSendVehicleById, Kind::Transport},
    {requirement_types::kSpeedUpTripById, Kind::Transport},
    {requirement_types::kProduceById, Kind::Production},
    {requirement_types::kCollectItemsById, Kind::Warehouse},
    {requirement_types::kCollectItemsOneSideById, Kind::Warehouse},
    {requirement_types::kCollectAndWithdrawItemsById, Kind::Warehouse},
    {requirement_types::kCollectOneSideAndWithdrawItemsById, Kind::Warehouse},
    {requirement_types::kUseObjectById, Kind::Warehouse},
    {requirement_types::kUseObjectBySG, Kind::Warehouse},
    {requirement_types::kHarvestById, Kind::Farming},
    {requirement_types::kHarvestBySG, Kind::Farming},
    {requirement_types::kGrowCompleteById, Kind::Farming},
    {requirement_types::kGrowCompleteBySG, Kind::Farming},
    {requirement_types::kWitheredById, Kind::Farming},
    {requirement_types::kCollectBonusById, Kind::Revenue},
    {requirement_types::kCollectBonusBySG, Kind::Revenue},
    {requirement_types::kCollectRevenueById, Kind::Revenue},
    {requirement_types::kSpendCoins, Kind::Infrastructure},
    {requirement_types::kCoins, Kind::Infrastructure},
    {requirement_types::kHavePlacedObjectById, Kind::Infrastructure},
    {requirement_types::kPlaceObjectBySG, Kind::Infrastructure},
    {requirement_types::kDestroyById, Kind::Infrastructure},
    {requirement_types::kDestroyBySG, Kind::Infrastructure},
    {requirement_types::kElectricity, Kind::Infrastructure},
    {requirement_types::kPopulation, Kind::Infrastructure},
    {requirement_types::kNeedFinishBuildingItemByIds, Kind::Infrastructure},
    {requirement_types::kCollectRevenueGuestById, Kind::Municipal},
    // These take the kind of the building they name.
    {requirement_types::kPlaceObjectById, Kind::Undefined},
    {requirement_types::kFinishBuildingById, Kind::Undefined},
    {requirement_types::kHaveFinishedBuildingById, Kind::Undefined},
};

constexpr std::array<std::string_view, 5> kMunicipalNpcs = {"mayor", "doctor", "police", "firefighter",
                                                            "electrician"};

std::optional<Kind> KindOfRequirement(const MissionRequirement& requirement, const Mission& mission) {
    const std::optional<Kind> byType = FieldMissionKindOfType(requirement.reqType);
    // An empty optional also differs from Undefined, so an unlisted type returns here with no kind
    // and its item is not looked at.
    if (byType != Kind::Undefined) {
        return byType;
    }
    // A requirement that is not about a field object gives a null item, which
    // FieldMissionKindOfItem answers with Undefined, so the character decides.
    const auto* placement = dynamic_cast<const AbstractMissionRequirementForFieldObject*>(&requirement);
    const LibraryItemPtr item = placement ? Library::instance().getItemById(placement->id) : nullptr;
    const Kind byItem = FieldMissionKindOfItem(item.get());
    return byItem != Kind::Undefined ? byItem : FieldMissionKindOfNpc(mission.npc.value_or(""));
}

} // namespace

std::optional<FieldMissionKind> FieldMissionKindOfType(std::string_view reqType) {
    for (const auto& [type, kind] : kKindsOfTypes) {
        if (type == reqType) {
            return kind;
        }
    }
    return std::nullopt;
}

// The order of the tabs below is the order of precedence, and the size of a position plays no
// part. An item with tabDecor 3 and tabHouses 2 is Municipal, because decor is asked before
// houses.
FieldMissionKind FieldMissionKindOfItem(const LibraryItem* item) {
    const LibraryItemShopData* shop = item ? item->shopData.get() : nullptr;
    if (!shop) {
        return Kind::Undefined;
    }
    // The array's type is deduced from its elements, so all the tab fields must have the same type
    // for this to compile.
    const std::array tabs = {
        std::pair{shop->tabCommerce, Kind::Business},     std::pair{shop->tabDecor, Kind::Municipal},
        std::pair{shop->tabElectricity, Kind::Municipal}, std::pair{shop->tabFarm, Kind::Farming},
        std::pair{shop->tabHouses, Kind::Residence},      std::pair{shop->tabProduction, Kind::Production},
        std::pair{shop->tabTransport, Kind::Municipal},
    };
    for (const auto& [position, kind] : tabs) {
        // Zero or less means that the item is not in that tab.
        if (position > 0) {
            return kind;
        }
    }
    return Kind::Undefined;
}

// Never gives Undefined: a name that matches nothing here falls to Business. That is why it can
// serve as the last resort in KindOfRequirement.
FieldMissionKind FieldMissionKindOfNpc(std::string_view npc) {
    if (npc == "old_woman") {
        return Kind::Residence;
    }
    return std::ranges::find(kMunicipalNpcs, npc) != kMunicipalNpcs.end() ? Kind::Municipal : Kind::Business;
}

// Take a mission with an unlisted type, then kHarvestById, then kBuyVehicleById: the first is
// passed over, the second gives Farming, and the third is not looked at.
std::optional<FieldMissionKind> ClassifyFieldMission(const Mission& mission) {
    for (const MissionRequirementPtr& requirement : mission.finishRequirements) {
        if (const std::optional<Kind> kind = KindOfRequirement(*requirement, mission);
            kind && kind != Kind::Undefined) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace brumvale
