// What the player does on a friend's field: tapping a building that offers an action, and the states that
// say which buildings still offer one.

#include "content/globals/vantrel_globals.h"
#include "content/player/player.h"
#include "content/rules/friends.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/actions/action_manager.h"
#include "foundation/sound/audio_manager.h"
#include "friends/hud/friend_hud.h"
#include "friends/visit/action_use_friend.h"
#include "friends/visit/friend_field_controller.h"
#include "missions/tutorial/target_checker.h"
#include "ui/facade/user_interface.h"

#include <algorithm>

namespace brumvale {

void FriendFieldController::OnViewPortClick(const GameFieldObjectPtr& object) {
    // A tap on empty ground or on an object without building data is ignored, as is one that the
    // target checker turns down.
    if (!object || !object->buildingData() || !TargetChecker::Instance().Check(object)) {
        return;
    }
    const bool offered = object->buildingData()->state() == BuildingState::FRIENDFIELD_READY_FOR_COLLECT;
    if (_clickedFieldObjects.size() < _numOfCanClickObjects && offered) {
        AudioManager::PlayClick();
        ActionManager::instance().startAction(std::make_shared<ActionUseFriend>(shared_from_this(), object),
                                              VantrelGlobals::USE_ACTION_QUEUE);
        // Counted at the tap rather than at the reward, so actions still queued use up the
        // allowance. With an allowance of 3, the third tap withdraws the offer from the other
        // buildings at once.
        _clickedFieldObjects.push_back(object);
    }
    // Also true for an allowance of 0 with nothing clicked, where the buildings become idle.
    if (_clickedFieldObjects.size() == _numOfCanClickObjects) {
        updateStateForAllFieldObjects(_clickedFieldObjects, false);
    }
}

void FriendFieldController::onBuildingBonusCollect(const GameFieldObjectPtr& object) {
    updateStateForFieldObject(object, false);
    // With a limit of 5, a daily count of 4 still refreshes the other buildings and a count of 5
    // does not.
    if (_player->numOfFriendActionsToday <= rules::kFriendActionsPerField - 1) {
        updateStateForAllFieldObjects(_clickedFieldObjects, false);
    }
    UserInterface::Instance().GetFriendHud().ActionPerformed();
}

void FriendFieldController::updateStateForAllFieldObjects(const GameFieldObjects& clicked, bool initialize) {
    const bool canCollect = clicked.size() < _numOfCanClickObjects;
    // While actions remain, the buildings keep the states they have; only the first pass has to
    // hand them out.
    if (canCollect && !initialize) {
        return;
    }
    for (const GameFieldObjectPtr& object : _field->children()) {
        // A clicked building may still be waiting on the use queue. Making it idle here would have
        // ActionUseFriend refuse it, so its state is left to its own action.
        if (std::ranges::find(clicked, object) == clicked.end()) {
            updateStateForFieldObject(object, canCollect);
        }
    }
}

void FriendFieldController::updateStateForFieldObject(const GameFieldObjectPtr& object, bool canCollect) {
    if (const GameFieldObjectBuildingDataPtr& building = object->buildingData()) {
        building->setState(canCollect ? BuildingState::FRIENDFIELD_READY_FOR_COLLECT
                                      : BuildingState::FRIENDFIELD_IDLE);
        building->updateStateIcon();
    }
}

} // namespace brumvale
