#include "missions/field/field_mission_kind.h"

#include "content/catalogue/library.h"
#include "content/catalogue/shop_data.h"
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

constexpr KindOfType kKindsOfTypes[] = {
    {"haveVehicleById", Kind::Transport},
    {"buyVehicleById", Kind::Transport},
    {"sendVehicleById", Kind::Transport},
    {"speedUpTripById", Kind::Transport},
    {"produceById", Kind::Production},
    {"collectItemsById", Kind::Warehouse},
    {"collectItemsOneSideById", Kind::Warehouse},
    {"collectAndWithdrawItemsById", Kind::Warehouse},
    {"collectOneSideAndWithdrawItemsById", Kind::Warehouse},
    {"useObjectById", Kind::Warehouse},
    {"useObjectBySG", Kind::Warehouse},
    {"harvestById", Kind::Farming},
    {"harvestBySG", Kind::Farming},
    {"growCompleteById", Kind::Farming},
    {"growCompleteBySG", Kind::Farming},
    {"witheredById", Kind::Farming},
    {"collectBonusById", Kind::Revenue},
    {"collectBonusBySG", Kind::Revenue},
    {"collectRevenueById", Kind::Revenue},
    {"spendCoins", Kind::Infrastructure},
    {"coins", Kind::Infrastructure},
    {"havePlacedObjectById", Kind::Infrastructure},
    {"placeObjectBySG", Kind::Infrastructure},
    {"destroyById", Kind::Infrastructure},
    {"destroyBySG", Kind::Infrastructure},
    {"electricity", Kind::Infrastructure},
    {"population", Kind::Infrastructure},
    {"needFinishBuildingItemByIds", Kind::Infrastructure},
    {"collectRevenueGuestById", Kind::Municipal},
    // These take the kind of the building they name.
    {"placeObjectById", Kind::Undefined},
    {"finishBuildingById", Kind::Undefined},
    {"haveFinishedBuildingById", Kind::Undefined},
};

constexpr std::array<std::string_view, 5> kMunicipalNpcs = {"mayor", "doctor", "police", "firefighter",
                                                            "electrician"};

std::optional<Kind> KindOfRequirement(const MissionRequirement& requirement, const Mission& mission) {
    const std::optional<Kind> byType = FieldMissionKindOfType(requirement.reqType);
    if (byType != Kind::Undefined) {
        return byType;
    }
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

FieldMissionKind FieldMissionKindOfItem(const LibraryItem* item) {
    const LibraryItemShopData* shop = item ? item->shopData.get() : nullptr;
    if (!shop) {
        return Kind::Undefined;
    }
    const std::array tabs = {
        std::pair{shop->tabCommerce, Kind::Business},     std::pair{shop->tabDecor, Kind::Municipal},
        std::pair{shop->tabElectricity, Kind::Municipal}, std::pair{shop->tabFarm, Kind::Farming},
        std::pair{shop->tabHouses, Kind::Residence},      std::pair{shop->tabProduction, Kind::Production},
        std::pair{shop->tabTransport, Kind::Municipal},
    };
    for (const auto& [position, kind] : tabs) {
        if (position > 0) {
            return kind;
        }
    }
    return Kind::Undefined;
}

FieldMissionKind FieldMissionKindOfNpc(std::string_view npc) {
    if (npc == "old_woman") {
        return Kind::Residence;
    }
    return std::ranges::find(kMunicipalNpcs, npc) != kMunicipalNpcs.end() ? Kind::Municipal : Kind::Business;
}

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
