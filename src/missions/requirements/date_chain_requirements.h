#pragma once

#include "content/rules/requirement_types.h"
#include "missions/requirements/mission_requirement.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brumvale {

/// Waits for a moment of the game clock, which the mission manager checks every two seconds.
class MissionRequirementOnDate : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::OnDate;
    static constexpr StaticId TYPE_ON_DATE = requirement_types::kDate;

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Throws when "value" is not a count of seconds.
    MissionRequirement& parseFromXML(const pugi::xml_node& node) override;
    /// Unix seconds.
    std::uint32_t time() const { return _time; }

protected:
    std::uint32_t _time = 0;
};

/// Waits for another mission to be completed: this links missions into chains and game events.
class MissionRequirementMissionComplete : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::MissionComplete;
    static constexpr StaticId TYPE_MISSION_COMPLETE = requirement_types::kMissionComplete;

    std::optional<RequirementKind> kind() const override { return Kind; }
    MissionRequirement& parseFromXML(const pugi::xml_node& node) override;

    /// The awaited mission; whether the missions have one of that id is not checked.
    std::optional<std::string> id;
};

/// Met once the game has started.
class MissionRequirementGameStart : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::GameStart;
    static constexpr StaticId TYPE_START = requirement_types::kStart;

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// A task outside the game, shown with its link; nothing in the game counts it. Its task text may carry
/// "task|link|button|icon".
class MissionRequirementSharedObject : public MissionRequirement {
public:
    static constexpr RequirementKind Kind = RequirementKind::SharedObject;
    static constexpr StaticId TYPE_GREATER_OR_EQUAL = requirement_types::kSharedObjectGtOrEq;

    std::optional<RequirementKind> kind() const override { return Kind; }
    MissionRequirement& parseFromXML(const pugi::xml_node& node) override;
    void onMissionStarted() override {}
    void onMissionContinue() override {}
    /// The shared value is not read here: the count changes only by the progress the server sends, or a skip.
    void checkNow() {}

    std::string variableName;
    std::optional<std::string> url;
    std::optional<std::string> urlIcon;
    std::optional<std::string> btnText;
};

} // namespace brumvale
