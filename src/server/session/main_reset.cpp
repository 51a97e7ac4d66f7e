// The end of a game session.

#include "server/session/main.h"

#include "content/records/constants.h"
#include "content/texts/local_texts.h"
#include "fieldview/life/citizens_manager.h"
#include "foundation/actions/action_manager.h"
#include "foundation/time/runtime.h"
#include "foundation/time/timer.h"
#include "gameplay/rewards/bonus_manager.h"
#include "server/protocol/vantrel_network.h"
#include "server/session/dezerorive2000.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/startup/connection_lost_panel.h"
#include "ui/startup/connection_window.h"
#include "ui/startup/loading_screen.h"
#include "ui/window/window_contracts.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

// ClosePoint only raises a flag here; Main::OnFrame sees it and starts the reset that ends on the
// login panel.
void RestartSession() {
    VantrelGUI::instance().killHelpArrow();
    UserInterface::Instance().GetLoadingScreen().ShowScreen();
    Main::ClosePoint();
}

void CoverWithLoadingScreen() {
    UserInterface& ui = UserInterface::Instance();
    ui.Windows().CloseAllWindows();
    ui.HideHuds();
    ui.GetLoadingScreen().ShowScreen();
}

// Blocks for up to kFlushSeconds, and reply callbacks run meanwhile, so the session they work on
// must still exist. Without a network there is nothing to send.
void SendLastPackets() {
    VantrelNetwork* network = VantrelNetwork::Existing();
    if (network && !network->Flush(Main::kFlushSeconds)) {
        engine::LogWarning("The last operations did not reach the server");
    }
}

} // namespace

void Main::ClosePoint() {
    engine::LogInfo("<color=orange>ClosePoint</color>");
    for (IResetable* resetable : engine::Scene::Current().root().GetAllBelow<IResetable>()) {
        resetable->ResetTask();
    }
    CoverWithLoadingScreen();
    SwitchInputOff();
    // OnFrame turns the flag into a reset. The timer is stopped so that its prompt to load the
    // game again cannot come up after the session has ended.
    if (Main* app = Existing()) {
        app->_closePoint = true;
        app->_sessionTimer.Stop();
    }
    Runtime::instance().SetEnabled(false);
    ActionManager::instance().CancelAllActions();
    // Two different classes share this name: the first is in brumvale, the second in
    // brumvale::transport. Both have to be stopped.
    TransportManager::KillInstance();
    transport::TransportManager::Instance().Kill();
    CitizensManager::Instance().Kill();
    BonusManager::Kill();
    Timer::Kill();
}

void Main::ResetGameSession(engine::Callback callback) {
    if (_closed) {
        return;
    }
    engine::LogInfo("Resetting game session");
    // Set before ClosePoint, which raises _closePoint: OnFrame would otherwise take that flag for
    // a new request and start a second reset.
    _closed = true;
    ClosePoint();
    StartTask(ReleaseSession(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine across the wait. Packets are
// flushed before KillInstance, which would discard them, and the callback comes last, when the
// network and the field are ready for a new sign-in.
engine::Task Main::ReleaseSession(engine::Callback callback) {
    // Whoever asked for the reset, and the rest of that frame, still have the session to work on.
    co_await engine::NextFrame();
    SendLastPackets();
    // A last reply, or a channel that has given up, may have opened a window since.
    CoverWithLoadingScreen();
    UserInterface::Instance().HideLoginPanel();
    UserInterface::Instance().HideVignette();
    Dezerorive2000::KillInstance();
    // Has to be lowered before ReInitialize clears _closed; with _closed false and this still
    // raised, the next frame would reset the session again.
    _closePoint = false;
    ReInitialize();
    callback();
}

void Main::Reload() {
    ResetGameSession({this, &Main::SignIn});
}

// Unlike Reload, this ends on the login panel instead of signing in with what is stored.
void Main::Restart() {
    UserInterface::Instance().GetConnectionLostPanel().HidePanel();
    ClosePoint();
}

void Main::OnQuit() {
    // Set before the flush, so that a reply arriving during it can neither open the connection
    // window nor start a reset.
    _closed = true;
    SendLastPackets();
}

// The windows through which the player starts the game again.

void UserInterface::ShowConnectionWindow(const std::string& reason) {
    // The session that has the problem is on its way out already.
    if (const Main* app = Main::Existing(); app && app->closed()) {
        return;
    }
    ConnectionWindow& window = SingleWindow<ConnectionWindow>();
    window.Initialize(reason);
    // The app is looked up when the window asks for the reload, not captured now, since it may be
    // gone by then.
    window.Reload = [] {
        if (Main* app = Main::Existing()) {
            app->Reload();
        }
    };
    // A window that is already up just takes the new reason, so repeated calls do not stack
    // windows.
    if (!Windows().IsWindowOnScreen(window)) {
        Windows().OpenChild(window);
    }
}

void VantrelGUI::openResetPopUp() {
    openMessageWindow(LocalTexts::ForcedUpdateTitle(), LocalTexts::ForcedUpdateText(), NPC::SECRETARY, true,
                      &RestartSession);
}

} // namespace brumvale
