#pragma once

#include "missions/fwd.h"
#include "missions/requirements/mission_requirement.h"

#include <optional>
#include <string_view>

namespace brumvale {

/// Makes the requirement that a type name of the missions file stands for. It keeps no state, so one serves a
/// whole document.
class MissionRequirementFactory {
public:
    virtual ~MissionRequirementFactory() = default;

    /// A new requirement of the class that the exact type name stands for; null for any other name.
    virtual MissionRequirementPtr Create(std::string_view requirementType) const;

    /// The class that the exact type name stands for.
    static std::optional<RequirementKind> KindOf(std::string_view requirementType);
    /// A new requirement of that class.
    static MissionRequirementPtr Make(RequirementKind kind);
};

} // namespace brumvale
