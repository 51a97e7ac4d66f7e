// The app component's own life, and the way from sign-in into a game session.

#include "server/session/main.h"

#include "content/globals/vantrel_globals.h"
#include "content/records/constants.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "field/layout/initial_field_data.h"
#include "fieldview/ground/game_ground.h"
#include "foundation/core/game.h"
#include "foundation/display/display_tree.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/storage/local_storage.h"
#include "gameplay/input/input_event_manager.h"
#include "gameplay/input/input_mode_use.h"
#include "gameplay/roads/road_builder.h"
#include "missions/field/field_missions.h"
#include "missions/tutorial/tutorial_manager.h"
#include "server/protocol/vantrel_network.h"
#include "server/session/vantrel.h"
#include "server/social/social_manager.h"
#include "transport/facade/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/startup/connection_lost_panel.h"
#include "ui/startup/loading_screen.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

// The language is detected first because the global copy and the log lines below read it. The
// restart slot lets code that knows only the Game facade reach Restart.
void Main::OnCreate() {
    LocalTexts::AutoDetectLanguage();
    VantrelGlobals::LANGUAGE = LocalTexts::Language;
    Game::Facade::slots().restartApplication = {this, &Main::Restart};

    engine::LogInfo("App version: {}", engine::AppVersion());
    engine::LogInfo("App language: {} (systemLanguage: {})", LocalTexts::Language,
                    engine::Scene::Get<engine::Device>().language());
    engine::LogInfo("App target frameRate: {} fps", VantrelGlobals::FRAME_RATE);
    engine::LogInfo("System memorySize: {} Mb", engine::SystemMemoryMegabytes());
}

// Runs once per program, so the window sounds are hooked up here and not in ReInitialize, which
// runs again after each reset and would add them twice. The loading screen comes first to cover
// the rest of the set-up.
void Main::OnStart() {
    LoadingScreen& loadingScreen = UserInterface::Instance().GetLoadingScreen();
    loadingScreen.ShowScreen();
    loadingScreen.GetProgressBar().Hide();
    SwitchInputOff();
    LocalStorage::SetString(KeyBundlesCheck, "false");

    WindowsManager& windows = WindowsManager::Instance();
    windows.Initialize();
    windows.WindowShowStart.Add(&AudioManager::PlayWindowIn);
    windows.WindowHideStart.Add(&AudioManager::PlayWindowOut);
    transport::TransportManager::Instance().Initialize();
    tutorial::TutorialManager::Instance().Initialize();

    // Signing in may send packets, and the network drops them until ReInitialize has given it a
    // server group.
    ReInitialize();
    InitializeGame();
}

void Main::OnFrame() {
    // ResetGameSession raises _closePoint as well, through ClosePoint, but with _closed already
    // set; only a ClosePoint called on its own starts a reset here.
    if (!_closed && _closePoint) {
        ResetGameSession({this, &Main::ShowLoginPanel});
    }
    // Until the farm is up the game's input is off, and with it the back key; the windows of the way in (the
    // welcome's pages, a lost connection) still close with it as with their close buttons.
    if (!InputEventManager::Instance().enabled() &&
        engine::Scene::Get<engine::Input>().WasReleased(engine::Key::Escape)) {
        WindowsManager::Instance().CloseTopByBackKey();
    }
}

void Main::SwitchInputOff() {
    InputEventManager::Instance().SetEnabled(false);
    InputEventManager::Instance().SetPointerEnabled(false);
}

// Used at start-up and at the end of each reset, after the old session's singletons are released.
// It leaves the network with an empty queue and a fresh URL, and the ground with all sectors
// locked.
void Main::ReInitialize() {
    DisplayTree::InitializeFlashStage();
    VantrelNetwork::instance().Initialize(ServerGroup::Fb);
    Game::Facade::GetRoadBuilder()->Reinitialize();
    Game::Facade::GetGameGround()->GetInitialFieldData().Reset();
    Game::Facade::GetGameGround()->MarkAllSectorsLocked();
    FieldMissions::ResetState();
    // Last, because it lets sign-in answers and new resets through again, and these rely on
    // everything above.
    _closed = false;
}

void Main::SignIn() {
    SocialManager::instance().Initialize();
}

// A network that is still signed in skips the login panel and goes straight to loading.
void Main::SocialManagerOnInitialized() {
    engine::LogInfo("SocialManager initialized");
    if (SocialManager::instance().IsAnyNetworkSignedIn()) {
        engine::LogInfo("SocialManager: enabled networks found");
        LoadGame();
    } else {
        ShowLoginPanel();
    }
}

// The bar belongs to loading, and LoadGame shows it again once a sign-in succeeds.
void Main::ShowLoginPanel() {
    UserInterface::Instance().GetLoadingScreen().GetProgressBar().Hide();
    UserInterface::Instance().ShowLoginPanel({this, &Main::InitialLoginWithNetwork});
}

void Main::InitialLoginWithNetwork(const std::string& networkCode) {
    engine::LogInfo("Login with {} selected", networkCode);
    UserInterface::Instance().HideLoginPanel();
    SocialManager::instance().SignIn(networkCode, {this, &Main::OnSignedIn});
}

void Main::OnSignedIn(AuthResultEnum result) {
    // An answer that comes in while a reset sends the last packets belongs to the session that is over.
    if (_closed) {
        return;
    }
    // The lost-connection panel is hidden before the login panel opens, so the player picks a
    // network again instead of repeating the failed one unasked.
    const auto tryAgain = [this] {
        UserInterface::Instance().GetConnectionLostPanel().HidePanel();
        ShowLoginPanel();
    };
    switch (result) {
    case AuthResultEnum::Success:
        LoadGame();
        break;
    case AuthResultEnum::Canceled:
        ShowLoginPanel();
        break;
    case AuthResultEnum::Error:
        UserInterface::Instance().GetConnectionLostPanel().ShowPanel(LocalTexts::ConnectionLost(),
                                                                     {this, tryAgain});
        break;
    }
}

// The first refusal sets _signingInAfresh and resets the session. If the new token is refused
// before OnSignInAccepted clears the flag, the second call opens the connection window, which
// keeps refusals from looping through resets. The same window opens when no network is known to
// sign in with.
void Main::SignInAfresh() {
    if (_closed) {
        return;
    }
    SocialManager& social = SocialManager::instance();
    const std::optional<std::string> network = social.CurrentNetworkCode();
    if (_signingInAfresh || !network) {
        VantrelGUI::instance().openConnectionWindow(Packet::ErrorBadToken);
        return;
    }
    engine::LogWarning("The server refused the token of {}; signing in again", *network);
    _signingInAfresh = true;
    // Read now because the reset kills the SocialManager before SignInAgainWith runs.
    _refusedUserId = social.UserId().value_or("");
    // The code is copied into the callback, which runs a frame or more later, when the local is
    // gone.
    ResetGameSession({this, [this, code = *network] { SignInAgainWith(code); }});
}

// Goes straight to the given network, so the player does not have to choose one on the login
// panel.
void Main::SignInAgainWith(const std::string& networkCode) {
    SocialManager::instance().Kill();
    SocialManager::instance().SignIn(networkCode, {this, &Main::OnSignedInAfresh});
}

// A failed or cancelled attempt clears the flag, so a later refusal may try afresh again; after a
// success it stays up until the server accepts the token.
void Main::OnSignedInAfresh(AuthResultEnum result) {
    if (result != AuthResultEnum::Success) {
        _signingInAfresh = false;
    } else if (!_closed) {
        // Refused id "17" and new id "17" mean the same account; "42" means that the old one is
        // gone. A missing new id also counts as different. During a reset nothing is recorded, as
        // OnSignedIn ignores that answer too.
        _farmLost = SocialManager::instance().UserId() != _refusedUserId;
    }
    OnSignedIn(result);
}

void Main::TellOfAnyLostFarm() {
    // Reading the flag also clears it, so the notice appears once however often this is called.
    if (std::exchange(_farmLost, false)) {
        UserInterface::Instance().ShowMessageWindow(
            VantrelTexts::TXT_FARM_LOST_TITLE, VantrelTexts::TXT_FARM_LOST_MESSAGE, NPC::SECRETARY, false);
    }
}

// Shared end of every successful sign-in, from a stored login, the login panel or a fresh token.
// It resets the progress bar, creates the session's root and starts the session clock.
void Main::LoadGame() {
    ProgressBar& bar = UserInterface::Instance().GetLoadingScreen().GetProgressBar();
    bar.Show();
    bar.Reset();
    bar.setText(LocalTexts::Loading());

    Vantrel::Create();
    // Stops the timer of an earlier session, so that its prompt does not interrupt this one.
    _sessionTimer.Stop();
    // 12000 seconds are 3 hours and 20 minutes. The root is looked up when the timer fires,
    // because the session may have been released by then.
    _sessionTimer = CallAfter(kSessionSeconds, [] {
        if (Vantrel* root = Vantrel::instance()) {
            root->showResetPopUp();
        }
    });
    // Only the mode is chosen here; input that SwitchInputOff disabled stays off.
    InputEventManager::Instance().SetInputMode(&InputModeUse::Instance());
}

} // namespace brumvale
