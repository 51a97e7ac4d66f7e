#pragma once

#include "missions/fwd.h"

#include <string_view>

namespace brumvale {

/// Makes the requirement that a type name in the missions file stands for.
class MissionRequirementFactory {
public:
    /// Null for an unknown type.
    MissionRequirementPtr Create(std::string_view requirementType) const;
};

} // namespace brumvale
