#pragma once

#include <memory>
#include <vector>

namespace brumvale {

class AbstractMissionRequirementForFieldObject;
class CanBuySectors;
class FinishBuildingHelper;
class GameEventButton;
class GameEventsManager;
class Message;
class Mission;
class MissionManager;
class MissionPopup;
class MissionProgressBadge;
/// Passed by pointer and kept by Handle.
class MissionRequirement;
class MissionRequirementFactory;
class Reminder;
class TargetChecker;
// Two classes share this name: the help system's here, the scripted tutorial's below.
class TutorialManager; // NOLINT(bugprone-forward-declaration-namespace)

namespace tutorial {
class TutorialManager; // NOLINT(bugprone-forward-declaration-namespace)
}

using MessagePtr = std::shared_ptr<Message>;
using MissionPtr = std::shared_ptr<Mission>;
using MissionList = std::vector<MissionPtr>;
using MissionRequirementPtr = std::shared_ptr<MissionRequirement>;
using MissionRequirementList = std::vector<MissionRequirementPtr>;

} // namespace brumvale
