/*
 * Tears down the session's singletons in a fixed order, from the interface and managers through
 * the network and the field to content, time and sound. Nothing is sent from here, and the
 * network's queue is discarded, so the caller has to flush it beforehand. Main::ReInitialize has
 * to follow before packets can be queued again.
 */
#include "server/session/dezerorive2000.h"

#include "content/reset.h"
#include "field/grow_manager.h"
#include "foundation/actions/action_manager.h"
#include "foundation/events/vantrel_dispatcher.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/loading/version.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/time/runtime.h"
#include "foundation/time/time_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_manager.h"
#include "missions/manager/mission_manager.h"
#include "server/protocol/vantrel_network.h"
#include "server/session/vantrel.h"
#include "server/social/social_manager.h"
#include "transport/transport_manager.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

// The friend's field is destroyed while its controller is still registered, and only then is the
// instance cleared. With no controller there is no field to destroy, and clearing is all that
// happens.
void ReleaseController() {
    if (GameController* controller = GameController::instance()) {
        controller->DestroyFriendField();
    }
    GameController::setInstance(nullptr);
}

} // namespace

void Dezerorive2000::KillInstance() {
    engine::LogInfo("Dezerorive2000.KillInstance()");
    Runtime::setInstance(nullptr);
    VantrelGUI::setInstance(nullptr);
    TransportManager::KillInstance();
    SocialManager::instance().Kill();
    MissionManager::KillInstance();
    TutorialManager::ResetInstance();
    // Clears the server URL too, so a packet sent by anything released further down is ignored
    // with a warning.
    VantrelNetwork::instance().Kill();
    ReleaseController();
    Vantrel::setInstance(nullptr);
    // After the field, whose objects may still look at these as they go.
    GrowManager::setInstance(nullptr);
    ResetContentSession();
    VantrelDispatcher::Kill();
    AssetsManager::setInstance(nullptr);
    TimeManager::Instance().Kill();
    ActionManager::setInstance(nullptr);
    Version::KillInstance();
    AudioManager::Instance().StopAllMusic();
    AudioManager::Instance().StopAllSounds();
}

} // namespace brumvale
