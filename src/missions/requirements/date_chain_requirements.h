#pragma once

#include "missions/requirements/mission_requirement.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brumvale {

/// Waits for a moment of the game clock.
class MissionRequirementOnDate : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::OnDate;
    static constexpr StaticId TYPE_ON_DATE = "date";

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Unix seconds.
    std::uint32_t time() const { return _time; }

protected:
    std::uint32_t _time = 0;
};

/// Waits for another mission to be completed.
class MissionRequirementMissionComplete : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::MissionComplete;
    static constexpr StaticId TYPE_MISSION_COMPLETE = "missionComplete";

    std::optional<RequirementKind> kind() const override { return Kind; }

    /// The awaited mission.
    std::optional<std::string> id;
};

/// Met once the game has started.
class MissionRequirementGameStart : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::GameStart;
    static constexpr StaticId TYPE_START = "start";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// A task outside the game, shown with its link; nothing in the game counts it.
class MissionRequirementSharedObject : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::SharedObject;
    static constexpr StaticId TYPE_GREATER_OR_EQUAL = "sharedObjectGtOrEq";

    std::optional<RequirementKind> kind() const override { return Kind; }

    std::string variableName;
    std::optional<std::string> url;
    std::optional<std::string> urlIcon;
    std::optional<std::string> btnText;
};

} // namespace brumvale
