/*
 * Gives windows the interface's one tutorial arrow and a null-tolerant test for requirements whose
 * mission is a tutorial.
 */
#include "windows/common/help_arrow.h"

#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

TutorialArrow& HelpArrow() {
    return UserInterface::Instance().GetTutorialArrow();
}

bool IsTutorialStep(const MissionRequirement* requirement) {
    return requirement && requirement->mission && requirement->mission->tutorial;
}

} // namespace brumvale
