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
class TutorialManager;

namespace tutorial {
class TutorialManager;
}

using MessagePtr = std::shared_ptr<Message>;
using MissionPtr = std::shared_ptr<Mission>;
using MissionList = std::vector<MissionPtr>;
using MissionRequirementPtr = std::shared_ptr<MissionRequirement>;
using MissionRequirementList = std::vector<MissionRequirementPtr>;

} // namespace brumvale
