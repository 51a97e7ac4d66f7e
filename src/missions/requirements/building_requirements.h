#pragma once

#include "content/fwd.h"
#include "content/rules/requirement_types.h"
#include "missions/manager/finish_building_helper.h"
#include "missions/requirements/field_object_requirement.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {

/// Asks for buildings finished or upgraded while the mission runs. A building at its purchase limit counts
/// as done. Its help points at the site to finish or the building to upgrade, else at the warehouse or the
/// shop.
class MissionRequirementFinishBuilding : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::FinishBuilding;
    static constexpr StaticId TYPE_FINISH_BUILDING_BY_ID = requirement_types::kFinishBuildingById;

    std::optional<RequirementKind> kind() const override { return Kind; }

    bool canShowHelp() const override { return true; }
    void showHelp() override;
    bool showHelpReminder() override;
    void onMissionStarted() override;

    /// Counts the requirement as done when the player may own no more of the item (and, with the flag, none
    /// of it is still being built); returns whether it did.
    bool correctCntByLimitOfItem(bool withUnderConstructions);
    static GameFieldObjectPtr getBuildingUnderConstructionById(const std::string& itemId);
    /// The building of the previous level that would become this item when upgraded; null when there is none
    /// (or, with `checkLevel`, when the player's level is too low for the item).
    static GameFieldObjectPtr getCanUpgradeBuildingById(const std::string& itemId, bool checkLevel);
};

/// Asks that finished buildings stand on the field, however they came there; a later level counts too.
class MissionRequirementHaveFinishedBuilding : public MissionRequirementFinishBuilding {
public:
    static constexpr RequirementKind Kind = RequirementKind::HaveFinishedBuilding;
    static constexpr StaticId TYPE_HAVE_FINISHED_BUILDING_BY_ID =
        requirement_types::kHaveFinishedBuildingById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    void onMissionStarted() override;
    /// Counts them again; true when the count changed.
    bool update();
};

/// Asks for the items that the player's waiting buildings still need to be finished: a start condition of
/// random missions, whose reward then names one of those items.
class MissionRequirementNeedFinishBuildingItem : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::NeedFinishBuildingItem;
    static constexpr StaticId TYPE_NEED_FINISH_BUILDING_ITEM_BY_IDS =
        requirement_types::kNeedFinishBuildingItemByIds;

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// "value" lists catalogue ids, separated by "," or "|"; throws for an unknown one.
    MissionRequirement& parseFromXML(const pugi::xml_node& node) override;
    /// Takes what the waiting buildings still lack, by item; true when that has just become enough.
    bool Update(const FinishBuildingHelper::ItemCounts& items);
    /// None for any item.
    const std::optional<std::vector<std::string>>& ids() const { return _ids; }

protected:
    std::optional<std::vector<std::string>> _ids;
};

/// Asks for a building's output collected; the output of a later level counts for an earlier one.
class MissionRequirementCollectBonus : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectBonus;
    static constexpr StaticId TYPE_COLLECT_BONUS_BY_ID = requirement_types::kCollectBonusById;
    static constexpr StaticId TYPE_COLLECT_BONUS_BY_SG = requirement_types::kCollectBonusBySG;

    std::optional<RequirementKind> kind() const override { return Kind; }

    bool isApplicable(const GameFieldObject& fieldObject) const override;
    bool canShowHelp() const override { return true; }
    void showHelp() override;
    bool showHelpReminder() override;

    /// Each points at a building that has its output ready, else (unless `onlyReady`) at one that makes it,
    /// and returns it; null when there is none.
    GameFieldObjectPtr showArrowOnBuildingById(const std::string& itemId, bool onlyReady);
    /// Tries the item and then each later level of it.
    GameFieldObjectPtr showArrowOnBuildingIncludeChild(const std::string& itemId, bool onlyReady);
    GameFieldObjectPtr showArrowOnGeneratorBuildingBySG(const std::string& group, bool onlyReady);

private:
    GameFieldObjectPtr ShowArrowOnBest(const GameFieldObjects& buildings, bool onlyReady);
    GameFieldObjectPtr ShowArrowByIdOrGroup(bool onlyReady);
};

/// Asks for crops or trees harvested. Its help points at a ripe one, else any, else the shop.
class MissionRequirementHarvest : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::Harvest;
    static constexpr StaticId TYPE_HARVEST_BY_ID = requirement_types::kHarvestById;
    static constexpr StaticId TYPE_HARVEST_BY_SG = requirement_types::kHarvestBySG;

    std::optional<RequirementKind> kind() const override { return Kind; }

    bool canShowHelp() const override { return true; }
    void showHelp() override;
    bool showHelpReminder() override;
    /// The first ripe one of the item on the field, else the first of it; null when there is none.
    static GameFieldObjectPtr getPlantOnFieldById(const std::string& itemId);
};

/// Asks the player to clear objects away. Of stones it never asks for more than are left. Its help leads from
/// the edit button to the object and the destroy button, and from there to the missions.
class MissionRequirementDestroyObject : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::DestroyObject;
    static constexpr StaticId TYPE_DESTROY_BY_ID = requirement_types::kDestroyById;
    static constexpr StaticId TYPE_DESTROY_BY_SG = requirement_types::kDestroyBySG;

    std::optional<RequirementKind> kind() const override { return Kind; }

    /// For stones, first lowers the needed count to the stones left when that many could not be found.
    bool isFulfilled() const override;
    bool canShowHelp() const override { return true; }
    void showHelp() override;

    static int numOfStonesOnField();
    /// The last placed object of the item; null when there is none.
    static GameFieldObjectPtr getFieldObjectById(const std::string& itemId);
};

/// Read from the missions file, but nothing counts it.
class MissionRequirementGrowComplete : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::GrowComplete;
    static constexpr StaticId TYPE_GROW_COMPLETE_BY_ID = requirement_types::kGrowCompleteById;
    static constexpr StaticId TYPE_GROW_COMPLETE_BY_SG = requirement_types::kGrowCompleteBySG;

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Read from the missions file, but nothing counts it.
class MissionRequirementWithered : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::Withered;
    static constexpr StaticId TYPE_WITHERED_BY_ID = requirement_types::kWitheredById;

    std::optional<RequirementKind> kind() const override { return Kind; }
};

} // namespace brumvale
