#pragma once

#include "missions/requirements/mission_requirement.h"

namespace brumvale {

/// Asks for coins held, as the HUD shows them.
class MissionRequirementCoins : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::Coins;
    static constexpr StaticId TYPE_COINS = "coins";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks for coins spent while the mission runs.
class MissionRequirementSpendCoins : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::SpendCoins;
    static constexpr StaticId TYPE_SPEND_COINS = "spendCoins";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks for a level reached ("level"), or not yet reached ("levelLessThan").
class MissionRequirementLevel : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::Level;
    static constexpr StaticId TYPE_LEVEL = "level";
    static constexpr StaticId TYPE_LEVEL_LESS_THAN = "levelLessThan";

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Takes the player's level; true when the count changed.
    bool update();
};

/// Asks for the town's power stations to produce that much electricity.
class MissionRequirementEnergy : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::Energy;
    static constexpr StaticId TYPE_ELECTRICITY = "electricity";

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Takes the electricity produced; true when the count changed.
    bool update();
};

/// Asks for homes for that many people.
class MissionRequirementPopulation : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::Population;
    static constexpr StaticId TYPE_POPULATION = "population";

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Takes the population housed; true when the count changed.
    bool update();
};

} // namespace brumvale
