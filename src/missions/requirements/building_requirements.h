#pragma once

#include "missions/manager/finish_building_helper.h"
#include "missions/requirements/field_object_requirement.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {

/// Asks for buildings finished or upgraded while the mission runs.
class MissionRequirementFinishBuilding : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::FinishBuilding;
    static constexpr StaticId TYPE_FINISH_BUILDING_BY_ID = "finishBuildingById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks that finished buildings stand on the field, however they came there.
class MissionRequirementHaveFinishedBuilding : public MissionRequirementFinishBuilding {
public:
    static constexpr RequirementKind Kind = RequirementKind::HaveFinishedBuilding;
    static constexpr StaticId TYPE_HAVE_FINISHED_BUILDING_BY_ID = "haveFinishedBuildingById";

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Counts them again; true when the count changed.
    bool update();
};

/// Asks for the items that the player's waiting buildings still need to be finished.
class MissionRequirementNeedFinishBuildingItem : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::NeedFinishBuildingItem;
    static constexpr StaticId TYPE_NEED_FINISH_BUILDING_ITEM_BY_IDS = "needFinishBuildingItemByIds";

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Takes what the waiting buildings still lack, by item.
    void Update(const FinishBuildingHelper::ItemCounts& items);

protected:
    /// None for any item.
    std::optional<std::vector<std::string>> _ids;
};

/// Asks for a building's output collected.
class MissionRequirementCollectBonus : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectBonus;
    static constexpr StaticId TYPE_COLLECT_BONUS_BY_ID = "collectBonusById";
    static constexpr StaticId TYPE_COLLECT_BONUS_BY_SG = "collectBonusBySG";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks for crops or trees harvested.
class MissionRequirementHarvest : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::Harvest;
    static constexpr StaticId TYPE_HARVEST_BY_ID = "harvestById";
    static constexpr StaticId TYPE_HARVEST_BY_SG = "harvestBySG";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks the player to clear objects away.
class MissionRequirementDestroyObject : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::DestroyObject;
    static constexpr StaticId TYPE_DESTROY_BY_ID = "destroyById";
    static constexpr StaticId TYPE_DESTROY_BY_SG = "destroyBySG";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Read from the missions file, but nothing counts it.
class MissionRequirementGrowComplete : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::GrowComplete;
    static constexpr StaticId TYPE_GROW_COMPLETE_BY_ID = "growCompleteById";
    static constexpr StaticId TYPE_GROW_COMPLETE_BY_SG = "growCompleteBySG";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Read from the missions file, but nothing counts it.
class MissionRequirementWithered : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::Withered;
    static constexpr StaticId TYPE_WITHERED_BY_ID = "witheredById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

} // namespace brumvale
