/*
 * Runs a visit from its creation to its teardown. Create builds the controller with an empty field
 * and starts the load, which reports each placed object back here so that it joins the traffic and
 * growth managers. When the load finishes, those managers are started, the action allowance is
 * fetched and the buildings get their states. Teardown hands the viewport and ground back to the
 * player's own field. Two flags guard these stages: one closes object registration after loading,
 * the other stops late calls from reaching managers that are gone.
 */
#include "friends/visit/friend_field_controller.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player.h"
#include "field/extensions/building_data.h"
#include "field/extensions/connectable.h"
#include "field/extensions/grow_data.h"
#include "field/game_field.h"
#include "field/grow_manager.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "fieldview/life/citizens_manager.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/actions/action_manager.h"
#include "foundation/core/game.h"
#include "foundation/util/numbers.h"
#include "friends/visit/action_load_friend_field.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "transport/transport_manager.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {

using Globals = VantrelGlobals;

std::shared_ptr<FriendFieldController> FriendFieldController::Create(PlayerPtr player,
                                                                     GameViewPort& viewPort) {
    auto visit = std::make_shared<FriendFieldController>(std::move(player), viewPort);
    // The constructor alone loads nothing. The load takes references to the controller and its
    // field, so it is made once both exist.
    visit->_loadAction = std::make_shared<ActionLoadFriendField>(visit->_player, *visit, *visit->_field);
    // Added before the action starts, so that its finish cannot be missed.
    visit->_loadAction->addEventListener(ActionEvent::ACTION_FINISHED,
                                         {visit.get(), &FriendFieldController::handlerFieldInitialized});
    ActionManager::instance().startAction(visit->_loadAction, ActionManager::DEFAULT_QUEUE_NAME);
    return visit;
}

FriendFieldController::FriendFieldController(PlayerPtr player, GameViewPort& viewPort)
    : _gameController(GameController::instance()), _viewPort(viewPort.SharedAs<GameViewPort>()),
      _player(std::move(player)) {
    // Remembered here so that destroy can put the ground back as it was.
    if (const auto ground = Game::Facade::GetGameGround()) {
        _ownIslandState = ground->IslandState();
    }
    _field = std::make_shared<GameField>();
    viewPort.setField(_field);
    ActionManager::instance()
        .getQueueByName(Globals::TRANSPORT_FRIEND_ANIMATION_QUEUE)
        .setParallelExecution(true);
    _transportManager = std::make_unique<TransportManager>(Globals::TRANSPORT_FRIEND_ANIMATION_QUEUE);
    _transportManager->setGameField(_field);
    _transportManager->guestVehiclesActiveMax = 0;
    _growManager = std::make_unique<GrowManager>();
}

FriendFieldController::~FriendFieldController() {
    destroy();
}

void FriendFieldController::handlerFieldInitialized() {
    if (_loadAction) {
        _loadAction->removeEventListener(ActionEvent::ACTION_FINISHED,
                                         {this, &FriendFieldController::handlerFieldInitialized});
    }
    if (_initialized) {
        engine::LogError("Error FriendFieldController already initialized");
        return;
    }
    // destroy clears the initialised flag, so a late finish passes the check above and must stop
    // here, before it reaches the managers that destroy has reset.
    if (_destroyed) {
        return;
    }
    _initialized = true;
    engine::LogInfo("FriendFieldController initialized");
    _transportManager->onGameInitialized();
    _field->onGameInitialized();
    _growManager->onGameInitialized();
    // Must come before the states are updated, because they compare the number of clicked
    // buildings with this allowance. With none clicked, an allowance of 5 makes the buildings
    // ready and 0 makes them idle.
    _numOfCanClickObjects = _gameController->getNumOfActionsOnFriendField(*_player);
    updateStateForAllFieldObjects(_clickedFieldObjects, true);
    VantrelGUI::instance().tutorialArrow().UpdateSuspended();

    CitizensManager& citizens = CitizensManager::Instance();
    citizens.setGameField(_field);
    citizens.SetIsFriendField(true);
    citizens.RefreshPaths();
}

void FriendFieldController::onFieldObjectAdded(const GameFieldObjectPtr& object) {
    if (_initialized) {
        engine::LogError("Error onFieldObjectAdded FriendFieldController already initialized");
        return;
    }
    if (object->isRoad()) {
        _transportManager->addRoad(object, true);
        object->roadData()->updateRoadsAround(true);
    }
    if (const GameFieldObjectGrowDataPtr& growth = object->growData()) {
        // A plant that arrives unplaced is moved to the placed state, with its picture, before the
        // grow manager takes it over.
        if (growth->state() == Globals::STATE_PLANT_NOT_PLACED) {
            growth->setState(Globals::STATE_PLANT_PLACED);
            growth->updateVisualState();
        }
        _growManager->registerGrowingObject(object);
    }
    if (const GameFieldObjectBuildingDataPtr& building = object->buildingData()) {
        building->updateStateIcon();
        _growManager->registerBuilding(object);
        _field->checkBuildingForRoads(object);
    }
    GameFieldObjectConnectable::onObjectAdded(object, *_field);
    object->setHideProgress(0);
}

void FriendFieldController::OnInventoryLoaded(std::map<std::string, std::string> inventory) {
    _inventory = std::move(inventory);
}

// An amount that does not parse as a number also counts as 0; the text "12" gives 12.
int FriendFieldController::getResourceValue(std::string_view itemId) const {
    if (!_inventory) {
        return 0;
    }
    const auto found = _inventory->find(std::string(itemId));
    return found == _inventory->end() ? 0 : TryParseInt(found->second).value_or(0);
}

void FriendFieldController::update() {
    // The managers are null after destroy, so this check must come before they are used.
    if (_destroyed) {
        return;
    }
    _transportManager->update();
    _growManager->update();
}

void FriendFieldController::UpdateTransportLights() {
    if (_transportManager) {
        _transportManager->UpdateLights();
    }
}

// Can be called more than once: the destructor calls it again after an explicit end, and the flag
// makes that second call do nothing.
void FriendFieldController::destroy() {
    if (_destroyed) {
        return;
    }
    // Both flags change before the teardown starts, so code called back during it already sees the
    // visit as over.
    _initialized = false;
    _destroyed = true;
    // The load's field steps hold the field and this controller by reference.
    if (const auto load = std::exchange(_loadAction, nullptr); load && !load->isFinished()) {
        load->cancelAction();
        load->kill();
    }
    // The transport manager was given the field, so it is stopped and freed before the field is
    // destroyed.
    _transportManager->Kill();
    _transportManager.reset();
    _growManager.reset();
    // The viewport gets the player's own field before the friend's is destroyed, so it is not left
    // showing a dead one.
    if (const auto viewPort = _viewPort.lock(); viewPort && _gameController) {
        viewPort->setField(_gameController->field().SharedAs<GameField>());
    }
    if (const auto ground = Game::Facade::GetGameGround()) {
        ground->SetIslandState(_ownIslandState);
    }
    _field->destroy();
    _field.reset();
    _clickedFieldObjects.clear();
    _gameController = nullptr;
}

} // namespace brumvale
