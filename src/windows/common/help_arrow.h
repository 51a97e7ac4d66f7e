#pragma once

#include "missions/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

TutorialArrow& HelpArrow();

/// Whether the requirement belongs to a tutorial mission, whose arrows are obligatory. False for null.
bool IsTutorialStep(const MissionRequirement* requirement);

} // namespace brumvale
