#pragma once

#include "field/fwd.h"
#include "missions/fwd.h"
#include "missions/requirements/requirement_marks.h"

#include <string>

namespace brumvale {

// What the requirements of several families share.
/// The tutorial flag of the requirement's mission: its arrows are then obligatory.
bool OfTutorialMission(const MissionRequirement& requirement);
/// While a friend's field is visited, points at the way home and returns true: help has nothing else to show.
bool PointHomeFromFriend(MissionRequirement& requirement);
/// The trucker's message, with an empty title, over whatever is open.
void TruckerSays(const std::string& text);
/// The garage of the first level, or of any later one, so that an upgrade leaves the help a target. Null
/// when the player's field has none.
GameFieldObjectPtr FindFirstGarage();

} // namespace brumvale
