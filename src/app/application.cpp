/*
 * Brings the game up and takes it down. The constructor makes the engine, loads the settings,
 * starts a local server when no API host is configured, hands the completed settings out, and only
 * then builds the scene. Quit and Crash share the flag _ended, so whichever comes first decides
 * how the game ends. StopServer and StartServer can follow each other while the game runs, and the
 * port is kept between them.
 */
#include "app/application.h"

#include "app/game_scene.h"
#include "app/local_server_keeper.h"
#include "app/settings_file.h"
#include "content/globals/vantrel_globals.h"
#include "content/reset.h"
#include "engine/http/http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/system.h"
#include "foundation/core/game.h"
#include "gameplay/controller/game_controller.h"
#include "server/protocol/vantrel_network.h"
#include "server/session/dezerorive2000.h"
#include "server/session/main.h"
#include "server/session/vantrel.h"
#include "services/local_server_process.h"
#include "services/signing.h"
#include "ui/facade/user_interface.h"
#include "ui/startup/loading_screen.h"

namespace brumvale {
namespace {

// Relative to the device's config folder; the three names below are relative to its data folder.
constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kServerFolder = "server";
constexpr const char* kStoreKeyFile = "store/receipt.key";
constexpr const char* kSignInKeyFile = "sign-in/networks.key";

engine::Device& Device() {
    return engine::Scene::Get<engine::Device>();
}

void FillIfEmpty(std::string& setting, const std::string& value) {
    if (setting.empty()) {
        setting = value;
    }
}

/// Whatever has no host of its own is served by the game server.
void CompleteHosts(services::Settings& settings) {
    FillIfEmpty(settings.apiHostFb, settings.apiHostOther);
    FillIfEmpty(settings.apiHostOther, settings.apiHostFb);
    FillIfEmpty(settings.contentHost, settings.apiHostFb);
    FillIfEmpty(settings.webHost, settings.contentHost);
    FillIfEmpty(settings.sharePictureHost, settings.contentHost);
    FillIfEmpty(settings.connectivityCheckUrl, settings.contentHost + "/vt/");
    FillIfEmpty(settings.geolocationUrl, settings.contentHost + "/country");
}

void ApplySettings(const services::Settings& settings) {
    services::CurrentSettings() = settings;
    engine::Scene::Get<engine::Http>().SetExtraCaFile(settings.trustedCertificates);
    VantrelNetwork::instance().SetHosts({.fb = settings.apiHostFb, .other = settings.apiHostOther});
    VantrelGlobals::SetHosts(settings.contentHost, settings.webHost);
    Game::Facade::slots().storePackageId = settings.storePackageId;
}

} // namespace

// The engine is made before the body runs, because the body already asks the scene for the device.
Application::Application(const ApplicationOptions& options)
    : _options(options), _engine(std::make_unique<engine::Engine>(options.engine)) {
    ResetContent();
    if (!options.language.empty()) {
        Device().SetLanguage(options.language);
    }
    services::Settings settings = LoadSettings(Device().folders().config / kSettingsFile);
    // One API host is enough to count as a configured server, as CompleteHosts copies it to the
    // other.
    if (settings.apiHostFb.empty() && settings.apiHostOther.empty()) {
        UseLocalServer(settings);
    }
    CompleteHosts(settings);
    ApplySettings(settings);

    engine::Node::Create("Game").Add<Game>(/*writeLogFile=*/!options.engine.offscreen);
    if (_server) {
        engine::Node::Create("LocalServerKeeper").Add<LocalServerKeeper>(*this);
    }
    // First, because it chooses the language in which the interface is built.
    Main::PreInstantiate();
    BuildGameScene();
}

Application::~Application() {
    Quit();
    // A session's objects count on the scene's managers for as long as they live.
    if (Vantrel::instance()) {
        // The members are destroyed after this body, so the engine and its scene still exist here.
        engine::Guarded(&Main::ClosePoint);
        engine::Guarded(&Dezerorive2000::KillInstance);
    }
}

// The keys are shared first, because StartServer passes on only key files that exist. The origin
// and the certificate are read from the process object, so they come after the start.
void Application::UseLocalServer(services::Settings& settings) {
    ShareKey(settings.storeReceiptKey, kStoreKeyFile);
    ShareKey(settings.signInKey, kSignInKeyFile);
    StartServer();
    settings.apiHostFb = _server->origin();
    settings.trustedCertificates = _server->certificateFile();
}

// The loading screen is asked about last, so the interface is not touched before the controller is
// initialized.
bool Application::playing() const {
    const GameController* controller = GameController::instance();
    return controller && controller->initialized() && !UserInterface::Instance().GetLoadingScreen().shown();
}

void Application::Run() {
    _engine->Run();
    Quit();
}

void Application::Quit() {
    // Sets the flag and tests its old value in one step, so the destructor's call does nothing
    // after Run or Crash.
    if (std::exchange(_ended, true)) {
        return;
    }
    // The server is stopped last, so that what is sent on this announcement still finds it
    // running.
    _engine->scene().AnnounceQuit();
    engine::Scene::Get<engine::Preferences>().Save();
    StopServer();
}

void Application::Crash() {
    // Keeps the destructor's Quit from announcing the end and saving the preferences.
    _ended = true;
    VantrelNetwork::instance().Kill();
    if (_server) {
        _server->Kill();
    }
    _server.reset();
}

// The pointer is cleared even after a fault, because StartServer returns at once while it is set.
void Application::StopServer() {
    if (_server && !_server->Stop()) {
        engine::LogError("The local server ended with a fault");
    }
    _server.reset();
}

std::filesystem::path Application::KeyFile(const char* name) const {
    return Device().folders().data / name;
}

// Works in both directions: an empty setting takes the key from the file, or stays empty if that
// yields none, while a filled one is written to the file when the two differ. A failed write is
// logged and the start goes on.
void Application::ShareKey(std::string& setting, const char* name) const {
    if (setting.empty()) {
        setting = services::KeyInFile(KeyFile(name)).value_or("");
    } else if (engine::ReadFile(KeyFile(name)) != setting &&
               !engine::WritePrivateFile(KeyFile(name), setting)) {
        engine::LogError("The key {} could not be handed to the local server", name);
    }
}

std::filesystem::path Application::ServerFolder() const {
    return Device().folders().data / kServerFolder;
}

void Application::StartServer() {
    if (_server) {
        return;
    }
    // The port is 0 at the first start and afterwards the one the server reported, so the origin
    // already handed to the network still fits after a restart.
    services::LocalServerProcess::Options server{.home = ServerFolder(), .port = _serverPort};
    const auto addPath = [&](const char* option, const std::filesystem::path& path) {
        if (!path.empty()) {
            server.arguments.insert(server.arguments.end(), {option, path.string()});
        }
    };
    addPath("--clock-file", _options.serverClockFile);
    addPath("--starting-farm", _options.startingFarm);
    for (const auto& [option, name] :
         {std::pair{"--store-key-file", kStoreKeyFile}, std::pair{"--sign-in-key-file", kSignInKeyFile}}) {
        if (std::filesystem::exists(KeyFile(name))) {
            addPath(option, KeyFile(name));
        }
    }
    _server = std::make_unique<services::LocalServerProcess>(server);
    _serverPort = _server->port();
}

} // namespace brumvale
