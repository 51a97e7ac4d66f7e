/*
 * Small helpers that requirement help calls to ask about the tutorial, lead the player home, show
 * a message or find a garage; they keep no state of their own.
 */
#include "missions/requirements/requirement_help.h"

#include "content/globals/game_constants.h"
#include "content/records/constants.h"
#include "field/game_field.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_manager.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {

bool OfTutorialMission(const MissionRequirement& requirement) {
    // A requirement without a mission counts as outside the tutorial.
    return requirement.mission && requirement.mission->tutorial;
}

bool PointHomeFromFriend(MissionRequirement& requirement) {
    // The result tells the caller whether to stop: false means no visit is on and nothing was
    // shown.
    if (!VantrelGUI::instance().visitFriendMode()) {
        return false;
    }
    TutorialManager::instance().showReturnFromFriendButton(&requirement);
    return true;
}

void TruckerSays(const std::string& text) {
    VantrelGUI::instance().openMessageWindow({}, text, std::string(NPC::TRUCKER), true);
}

GameFieldObjectPtr FindFirstGarage() {
    return GameController::Current().field().GetObjectByLibraryItem(GameConstants::BUILDING_GARAGE_L1, true);
}

} // namespace brumvale
