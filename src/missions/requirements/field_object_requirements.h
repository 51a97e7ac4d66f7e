#pragma once

#include "foundation/geometry/point.h"
#include "missions/requirements/mission_requirement.h"

#include <optional>
#include <vector>

namespace brumvale {

/// Base of the requirements that are about objects on the field.
class AbstractMissionRequirementForFieldObject : public MissionRequirement {
public:
    /// The objects that count: those of one catalogue id, or those of a SmartGroup.
    std::optional<std::string> id;
    std::optional<std::string> smartGroup;
    /// The cells on which the tutorial wants them.
    std::vector<Point> tutcoords;

    bool hasTutorialCoords() const { return !tutcoords.empty(); }
};

/// Asks the player to place objects.
class MissionRequirementPlaceObject : public AbstractMissionRequirementForFieldObject {};

/// Asks the player to clear objects away.
class MissionRequirementDestroyObject : public AbstractMissionRequirementForFieldObject {};

/// Asks that finished buildings stand on the field.
class MissionRequirementHaveFinishedBuilding : public AbstractMissionRequirementForFieldObject {};

} // namespace brumvale
