#pragma once

#include "missions/requirements/item_requirement.h"

namespace brumvale {

/// Asks for items gathered while the mission runs ("collectItemsById"), or held and handed over when it
/// completes ("collectAndWithdrawItemsById").
class MissionRequirementCollectItems : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectItems;
    static constexpr StaticId TYPE_COLLECT_ITEMS_BY_ID = "collectItemsById";
    static constexpr StaticId TYPE_COLLECT_AND_WITHDRAW_ITEMS_BY_ID = "collectAndWithdrawItemsById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Counts only what comes in, never what goes out ("collectItemsOneSideById"), and may hand the items over
/// when the mission completes ("collectOneSideAndWithdrawItemsById").
class MissionRequirementCollectItemsOneSide : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectItemsOneSide;
    static constexpr StaticId TYPE_COLLECT_ITEMS_ONE_SIDE_BY_ID = "collectItemsOneSideById";
    static constexpr StaticId TYPE_COLLECT_ONE_SIDE_AND_WITHDRAW_ITEMS_BY_ID =
        "collectOneSideAndWithdrawItemsById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Compares the amount held with a number: equal, less, at most, more, at least or other than.
class MissionRequirementItemCount : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::ItemCount;
    static constexpr StaticId TypeItemCountEqById = "itemCountEqById";
    static constexpr StaticId TypeItemCountLtById = "itemCountLtById";
    static constexpr StaticId TypeItemCountLeById = "itemCountLeById";
    static constexpr StaticId TypeItemCountGtById = "itemCountGtById";
    static constexpr StaticId TypeItemCountGeById = "itemCountGeById";
    static constexpr StaticId TypeItemCountNeById = "itemCountNeById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

} // namespace brumvale
