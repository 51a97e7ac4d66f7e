#pragma once

#include "content/rules/requirement_types.h"
#include "engine/core/handle.h"
#include "field/fwd.h"
#include "missions/requirements/mission_requirement.h"

namespace brumvale {

class FEvent;
class Inventory;

/// Asks for coins held, as the HUD shows them: the count follows the shown coins while it is registered.
class MissionRequirementCoins : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::Coins;
    static constexpr StaticId TYPE_COINS = requirement_types::kCoins;

    std::optional<RequirementKind> kind() const override { return Kind; }
    void onRegister() override;
    void onUnregister() override;
    std::optional<std::string> getItemForIcon() const override;
    void onMissionStarted() override;
    void onMissionContinue() override;
    void handlerVisualValueChanged(const FEvent& event);

private:
    void Take(int coins);

    engine::Handle<Inventory> _inventory;
};

/// Asks for coins spent while the mission runs; earning coins never lowers the count.
class MissionRequirementSpendCoins : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::SpendCoins;
    static constexpr StaticId TYPE_SPEND_COINS = requirement_types::kSpendCoins;

    std::optional<RequirementKind> kind() const override { return Kind; }
    std::optional<std::string> getItemForIcon() const override;
};

/// Asks for a level reached ("level"), or not yet reached ("levelLessThan").
class MissionRequirementLevel : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::Level;
    static constexpr StaticId TYPE_LEVEL = requirement_types::kLevel;
    static constexpr StaticId TYPE_LEVEL_LESS_THAN = requirement_types::kLevelLessThan;

    std::optional<RequirementKind> kind() const override { return Kind; }
    bool isFulfilled() const override;
    std::optional<std::string> getItemForIcon() const override;
    void onMissionStarted() override;
    /// Takes the player's level; true when the count changed.
    bool update();
};

/// Asks for the town's power stations to produce that much electricity. Its help points at a station being
/// built, or one that the player can afford to upgrade, or the shop.
class MissionRequirementEnergy : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::Energy;
    static constexpr StaticId TYPE_ELECTRICITY = requirement_types::kElectricity;

    std::optional<RequirementKind> kind() const override { return Kind; }
    std::optional<std::string> getItemForIcon() const override;
    bool canShowHelp() const override { return true; }
    void showHelp() override;
    bool showHelpReminder() override;
    void onMissionStarted() override;
    /// Takes the electricity produced; true when the count changed.
    bool update();
    /// The last power station on the field that is not finished, or null.
    static GameFieldObjectPtr getEnergyBuildingUnderConstructionOnField();
};

/// Asks for homes for that many people. Its help points at a house being built, or the shop.
class MissionRequirementPopulation : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::Population;
    static constexpr StaticId TYPE_POPULATION = requirement_types::kPopulation;

    std::optional<RequirementKind> kind() const override { return Kind; }
    std::optional<std::string> getItemForIcon() const override;
    bool canShowHelp() const override { return true; }
    void showHelp() override;
    bool showHelpReminder() override;
    void onMissionStarted() override;
    /// Takes the population housed; true when the count changed.
    bool update();
    /// The last house on the field that is not finished, or null.
    static GameFieldObjectPtr getHouseUnderConstructionOnField();
};

} // namespace brumvale
