/*
 * Queues the launch steps in the constructor and leaves running them to the base class. One step
 * gets special treatment: when the server API step finishes, the handler requests the three
 * content files ahead of the steps that load them. The chain keeps a pointer to that step so that
 * its listener can be detached, either when the step finishes or when the chain is killed. A
 * cancelled step cancels the whole chain.
 */
#include "server/launch/action_initialize_game.h"

#include "foundation/loading/assets_manager.h"
#include "foundation/loading/version.h"
#include "gameplay/controller/game_controller.h"
#include "server/launch/action_fill_default_field.h"
#include "server/launch/action_initialize_vt_api.h"
#include "server/launch/action_load_progress.h"
#include "server/launch/action_prepare_field.h"
#include "server/launch/content_steps.h"
#include "server/launch/finishing_steps.h"
#include "server/launch/player_steps.h"

namespace brumvale {

ActionInitializeGame::ActionInitializeGame(GameController& controller, GameField& field)
    : _actionInitializeVTApi(std::make_shared<ActionInitializeVTApi>()) {
    _actionInitializeVTApi->addEventListener(ActionEvent::ACTION_FINISHED,
                                             {this, &ActionInitializeGame::handlerVTApiInitialized});
    // The order carries dependencies: the progress step looks up objects and boosters in the
    // library and hands saved state to the missions, so it stands behind both loads.
    addAction(std::make_shared<ActionInitializeVirtualPlayers>());
    addAction(std::make_shared<ActionSocialInitialize>());
    addAction(_actionInitializeVTApi);
    addAction(std::make_shared<ActionLoadTexts>());
    addAction(std::make_shared<ActionLoadLibrary>());
    addAction(std::make_shared<ActionLoadMissions>());
    addAction(std::make_shared<ActionPrepareField>(field, controller));
    addAction(std::make_shared<ActionLoadProgress>(field));
    addAction(std::make_shared<ActionFillDefaultField>(controller, field));
    addAction(std::make_shared<ActionLoadNotifications>());
    addAction(std::make_shared<ActionFinishLaunching>());
}

void ActionInitializeGame::onActionFinish() {
    _stopwatch.Log("Initialize game");
}

void ActionInitializeGame::onActionKilled() {
    ForgetApiStep();
    ComplexAction::onActionKilled();
}

void ActionInitializeGame::onCurrentActionCanceled(const ActionPtr&) {
    cancelAction();
}

void ActionInitializeGame::handlerVTApiInitialized() {
    ForgetApiStep();
    // Dereferenced without a check: the API step must have called Version::Initialize before it
    // finishes, which it does on an accepted sign-in.
    const Version& version = *Version::Instance();
    for (const std::string& url :
         {version.GetTextsUrl(), version.GetLibraryUrl(), version.GetMissionsUrl()}) {
        AssetsManager::instance().getAsset(url);
    }
}

void ActionInitializeGame::ForgetApiStep() {
    // The exchange empties the member first, so a second call does nothing, while the local
    // pointer keeps the step alive until the listener is removed.
    if (const ActionPtr step = std::exchange(_actionInitializeVTApi, nullptr)) {
        step->removeEventListener(ActionEvent::ACTION_FINISHED,
                                  {this, &ActionInitializeGame::handlerVTApiInitialized});
    }
}

} // namespace brumvale
