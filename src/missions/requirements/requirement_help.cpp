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

void MarkMissionModified(const MissionRequirement& requirement, bool onServer) {
    MissionManager* manager = MissionManager::instance();
    if (!manager || !requirement.mission) {
        return;
    }
    if (const MissionPtr mission = manager->GetMissionWithId(requirement.mission->id)) {
        manager->markMissionModified(mission, onServer);
    }
}

bool OfTutorialMission(const MissionRequirement& requirement) {
    return requirement.mission && requirement.mission->tutorial;
}

bool PointHomeFromFriend(MissionRequirement& requirement) {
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
