#pragma once

#include "missions/requirements/field_object_requirement.h"

namespace brumvale {

/// Asks the player to place objects.
class MissionRequirementPlaceObject : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::PlaceObject;
    static constexpr StaticId TYPE_PLACE_OBJECT_BY_ID = "placeObjectById";
    static constexpr StaticId TYPE_PLACE_OBJECT_BY_SG = "placeObjectBySG";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks that objects stand on the field, however they came there.
class MissionRequirementHavePlacedObject : public MissionRequirementPlaceObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::HavePlacedObject;
    static constexpr StaticId TYPE_HAVE_PLACED_OBJECT_BY_ID = "havePlacedObjectById";

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Counts them again; true when the count changed.
    bool update();
};

} // namespace brumvale
