// Visits: the player's field and a friend's take turns in the one viewport, and what the player does on a
// friend's field pays both of them.

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "content/rules/friends.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/life/citizens_manager.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/actions/action_manager.h"
#include "foundation/core/game.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/sound/audio_manager.h"
#include "friends/visit/friend_action_for_player.h"
#include "friends/visit/friend_field_controller.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "missions/tutorial/reminder.h"
#include "missions/tutorial/tutorial_manager.h"
#include "server/background/action_timeout.h"
#include "transport/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/startup/loading_screen.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

constexpr float kHomeLoadingSeconds = 1.0f;
constexpr float kFullBar = 100;

void ShowLoadingScreen() {
    LoadingScreen& screen = UserInterface::Instance().GetLoadingScreen();
    screen.ShowLoading();
    // The wait for the own field has a fixed length and no measured progress, so the bar is sent
    // straight to its end.
    screen.GetProgressBar().goToPercent(kFullBar);
}

} // namespace

GameField& GameController::shownField() const {
    // The friend's field counts as shown only once the visit has one. Until then the player's own
    // field is returned, so callers always get a field.
    const FriendFieldController* visit = friendFieldController();
    return visit && visit->field() ? *visit->field() : *_field;
}

bool GameController::isVisitingFriend() const {
    // DestroyFriendField leaves the destroyed controller in the member, so a pointer alone does
    // not prove a visit, and destroyed() has to be asked too.
    return _friendFieldController && !_friendFieldController->destroyed();
}

FriendFieldController* GameController::friendFieldController() const {
    return _friendFieldController.get();
}

GameFieldPtr GameController::visitedFriendField() const {
    return _friendFieldController ? _friendFieldController->field() : nullptr;
}

void GameController::DestroyFriendField() {
    if (_friendFieldController) {
        _friendFieldController->destroy();
    }
}

bool GameController::canVisitingFriend(std::string_view userId) const {
    // Outside a visit anyone may be visited. During one, only the friend whose field is already
    // open is refused. The order of the test matters, as the controller is read only when a visit
    // is under way.
    return !isVisitingFriend() || _friendFieldController->player()->userId() != userId;
}

void GameController::visitOtherField(std::string_view playerId) {
    // Use actions still in the queue belong to the field now shown, so the change is refused with
    // a sound until they have finished.
    if (ActionManager::instance().getQueueByName(Globals::USE_ACTION_QUEUE).actionsInQueue() > 0) {
        AudioManager::PlayWrongAction();
        return;
    }
    // Whatever was being built or moved on the player's field is given up: it cannot go on over another.
    CancelBuildMode();
    if (_objectInHand) {
        releaseObjectInHand();
    }
    setBuildMode(Globals::BUILD_MODE_NONE);
    setGameMode(Globals::MODE_USE);
    _viewPort->centerViewPortOn(0, 0);
    const auto ground = Game::Facade::GetGameGround();
    if (ground) {
        ground->MarkAllSectorsLocked();
    }

    PlayerPtr friendPlayer = PlayerList::getInstance().getPlayerById(playerId);
    // The player's own id is turned into null, and from here on null means going home.
    // returnOwnField relies on this, and an id that is not in the player list ends up at home in
    // the same way.
    if (friendPlayer && friendPlayer->userId() == _playerSelf->userId()) {
        friendPlayer = nullptr;
    }
    VantrelGUI::instance().setVisitFriend(friendPlayer);
    if (ground) {
        ground->SetCanBuySectors(friendPlayer == nullptr);
    }

    // The member is emptied before the old visit is destroyed, so code that runs meanwhile finds
    // no visit. Going from one friend to another unpauses transport and reminders here and pauses
    // them again below; going home leaves them running.
    if (const std::shared_ptr<FriendFieldController> visit = std::exchange(_friendFieldController, nullptr)) {
        TransportManager::Current().setPause(false);
        _reminder->setPause(false);
        visit->destroy();
    }

    if (friendPlayer) {
        AssetsManager::instance().UnpauseNotLoadedLazyQueue();
        ActionManager::instance().cancelCurrActionInQueue(Globals::USE_ACTION_QUEUE);
        // The player's own vehicles and reminders stand still while a friend's field is shown, and
        // the next call of this method sets them going again.
        TransportManager::Current().setPause(true);
        _reminder->setPause(true);
        _friendFieldController = FriendFieldController::Create(friendPlayer, *_viewPort);
        return;
    }

    ShowLoadingScreen();
    // The timeout may fire after the controller has gone, so the handle is tested first. The
    // loading screen is hidden in either case, or it would stay up for good.
    const engine::Handle<GameController> self(this);
    ActionManager::instance().startAction(std::make_shared<ActionTimeout>(kHomeLoadingSeconds, [self] {
        if (self) {
            self->RestoreUnlockedSectors();
        }
        UserInterface::Instance().GetLoadingScreen().HideLoading();
        TutorialArrow& arrow = VantrelGUI::instance().tutorialArrow();
        arrow.UpdateSuspended();
        // The Home button is not the lesson's step, so tapping it put the lesson's arrow away; back on the
        // own field the lesson points on where it stood, as it does once the last window closes.
        if (!arrow.Visible()) {
            tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
        }
    }));
    // This runs at once, while the loading screen is up, whereas the sectors are unlocked about a
    // second later in the timeout above. The field and the friend flag are set before the paths
    // are refreshed, so that the refresh works on the right field.
    CitizensManager& citizens = CitizensManager::Instance();
    citizens.setGameField(_field);
    citizens.SetIsFriendField(false);
    citizens.RefreshPaths();
    for (const GameFieldObjectPtr& building : _field->GetAllActiveBuildings()) {
        building->buildingData()->updateVisualState();
    }
}

void GameController::returnOwnField() {
    AssetsManager::instance().PauseNotLoadedLazyQueue();
    visitOtherField(_playerSelf->userId());
}

std::uint32_t GameController::getNumOfActionsOnFriendField(const Player& player) const {
    // The allowance combines what was already done today for this friend, how many friends were
    // visited today and the player's reputation, so it can differ from friend to friend.
    return rules::FriendActionsAllowed(player.numOfFriendActionsToday, _playerSelf->numOfFriendsVisitedToday,
                                       _playerSelf->reputation);
}

void GameController::onFriendFieldBuildingBonusCollect(const PlayerPtr& friendPlayer,
                                                       const GameFieldObjectPtr& object,
                                                       std::string_view actionType, bool animation) {
    Report(Packet::METHOD_FRIEND_ACTION, {{Packet::FIELD_FRIEND, friendPlayer->userId()},
                                          {Packet::FIELD_OID, object->objectId()},
                                          Optime(),
                                          {Packet::FIELD_ADDITIONAL_PARAMS, actionType}});
    // The counter still holds the earlier actions, as it is raised at the end of this method. If
    // kReputationAction were 5, reputation would be earned with 4 actions already done, on the
    // fifth.
    const bool earnsReputation = friendPlayer->numOfFriendActionsToday == rules::kReputationAction - 1;
    BonusManager& bonuses = BonusManager::Instance();
    PriceList reward;
    // With animation the reward comes from GenerateBonusForFriendBuilding and this method adds
    // nothing to the resources. Without it the loop below adds each entry itself. Crediting in
    // both branches would risk paying twice.
    if (animation) {
        reward = bonuses.GenerateBonusForFriendBuilding(object, actionType, earnsReputation);
    } else {
        reward = bonuses.GenerateBonusForFriendBuildingInternal(object, actionType, earnsReputation);
        for (const PriceVO& entry : reward) {
            modifyResourceValue(entry.item, static_cast<int>(entry.cnt));
        }
    }
    for (const PriceVO& entry : reward) {
        MissionManager::Current().onNeighborCollectItem(entry.item, static_cast<int>(entry.cnt));
    }
    // A friend counts as visited with the first action of the day, not on arrival. This test has
    // to stand before the increment below, since afterwards the counter can no longer be 0.
    if (friendPlayer->numOfFriendActionsToday == 0) {
        ++_playerSelf->numOfFriendsVisitedToday;
    }
    ++friendPlayer->numOfFriendActionsToday;
}

void GameController::onBuildingFriendBonusCollect(const GameFieldObjectPtr& object) {
    object->setFriendVisited(std::nullopt);
    // The action is worked out once and then both reported and rewarded, so the server and the
    // bonus refer to the same one.
    const std::string action = FriendActionForPlayer::GetAction(*object);
    Report(Packet::METHOD_FRIEND_ACTION_RECEIVE,
           {{Packet::FIELD_OID, object->objectId()}, {Packet::FIELD_ADDITIONAL_PARAMS, action}, Optime()});
    BonusManager::Instance().GenerateBonusForFriendAction(object, action);
}

} // namespace brumvale
