/*
 * Runs one friend action from the tap to the reward. Initialisation checks the building and marks
 * it as being collected, the updates count down a delay, and finishing credits the reward through
 * the game controller before telling the visit. A cancel gives the building its ready state back.
 * The visit is held weakly and looked up again at each stage, because it can end while the action
 * is still queued or running.
 */
#include "friends/visit/action_use_friend.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "field/extensions/building_data.h"
#include "field/extensions/friend_field_action_type.h"
#include "field/object/game_field_object.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/numbers.h"
#include "friends/visit/friend_field_controller.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {

ActionUseFriend::ActionUseFriend(const std::shared_ptr<FriendFieldController>& controller,
                                 const GameFieldObjectPtr& object)
    : _friendFieldController(controller), _gameFieldObject(object) {}

// Checks two things, because a visit that has been destroyed may still be kept in memory by
// another owner.
FriendFieldController* ActionUseFriend::LiveVisit() const {
    FriendFieldController* visit = _friendFieldController.lock().get();
    return visit && !visit->destroyed() ? visit : nullptr;
}

void ActionUseFriend::onActionInit() {
    FriendFieldController* visit = LiveVisit();
    const GameFieldObjectBuildingDataPtr building =
        _gameFieldObject ? _gameFieldObject->buildingData() : nullptr;
    if (!visit || !building || !_gameFieldObject->libraryItem()) {
        AudioManager::PlayWrongAction();
        cancelAction();
        return;
    }
    _actionType = FriendFieldActionType::GetForLibraryItem(*_gameFieldObject->libraryItem());
    _player = visit->player();
    // Actions wait on a queue, so the building may have changed since the tap. A second action for
    // a building already helped finds it idle here and is cancelled.
    if (building->state() != BuildingState::FRIENDFIELD_READY_FOR_COLLECT) {
        AudioManager::PlayWrongAction();
        cancelAction();
        return;
    }
    if (_gameFieldObject->libraryItem()->isResidential()) {
        AudioManager::PlayClickHouse();
    } else {
        AudioManager::PlayClickIndustry();
    }
    // Marks the collection as under way. onActionCanceled looks for exactly this state to know
    // that there is something to undo.
    building->setState(BuildingState::FRIENDFIELD_COLLECT_BONUS);
    if (const auto& popUp = _gameFieldObject->statePopUpIcon()) {
        popUp->animationFlip();
    }
}

void ActionUseFriend::onActionStart() {
    if (!LiveVisit()) {
        return;
    }
    _frameCounter = 0;
    // With a multiplier of 1 the action finishes at its 30th update; a product of 0 finishes it at
    // the first, since the counter is raised before the test.
    _framesTotal = COLLECT_DELAY_FRAMES * TruncateToUInt(VantrelGlobals::BOOST_MULTIPLIER_COLLECTING_TIME);
    AudioManager::PlayCollectBuildingBonus();
    _gameFieldObject->ShowBuildingPopAnimation();
}

void ActionUseFriend::onActionUpdate() {
    ++_frameCounter;
    if (!LiveVisit()) {
        // Ends the wait in this same update. It also works if onActionStart returned early and
        // left the total at 0, as the test below accepts equality.
        _frameCounter = _framesTotal;
    }
    if (_frameCounter >= _framesTotal) {
        finishAction();
    }
}

void ActionUseFriend::onActionFinish() {
    FriendFieldController* visit = LiveVisit();
    // The visit holds the player; once it is over, the action's own reference stands in.
    if (GameController* game = GameController::instance(); game && _player) {
        // The last argument tells the game whether the visit is still there.
        game->onFriendFieldBuildingBonusCollect(_player, _gameFieldObject, _actionType, visit != nullptr);
    }
    if (visit) {
        visit->onBuildingBonusCollect(_gameFieldObject);
    }
    VantrelGUI::instance().tutorialArrow().UpdateSuspended();
}

void ActionUseFriend::onActionCanceled() {
    if (!LiveVisit() || !_gameFieldObject) {
        return;
    }
    _gameFieldObject->statePopUpRestore();
    const GameFieldObjectBuildingDataPtr& building = _gameFieldObject->buildingData();
    // Only the state set by onActionInit is undone. An action refused because its building was
    // idle must not make that building ready.
    if (building && building->state() == BuildingState::FRIENDFIELD_COLLECT_BONUS) {
        building->setState(BuildingState::FRIENDFIELD_READY_FOR_COLLECT);
    }
}

// Lets go of the building, so that a killed action still held somewhere does not keep it alive.
void ActionUseFriend::onActionKilled() {
    _friendFieldController.reset();
    _gameFieldObject.reset();
}

} // namespace brumvale
