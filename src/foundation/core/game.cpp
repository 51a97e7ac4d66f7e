/*
 * On creation this makes the dispatcher and, when asked, the log file. Later it turns resize text
 * into a window request followed by a signal, and the facade's calls pass quit, restart and store
 * requests on to the scene, the slots and the device.
 */
#include "foundation/core/game.h"

#include "engine/platform/system.h"
#include "engine/render/screen.h"
#include "foundation/core/log_writer.h"
#include "foundation/core/main_thread_dispatcher.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

namespace brumvale {

Game::Game(bool writeLogFile) : _writeLogFile(writeLogFile) {}

// Defined here because the header only forward-declares LogWriter, and unique_ptr needs the whole
// type to delete it.
Game::~Game() = default;

void Game::OnCreate() {
    // Made now, because its first user may be on another thread.
    MainThreadDispatcher::PreInstantiate();
    if (_writeLogFile) {
        const std::string dataPath = engine::Scene::Get<engine::Device>().folders().data;
        _logWriter = std::make_unique<LogWriter>(dataPath, "zelkorn", "brumvale.log");
    }
}

void Game::OnWindowResize(std::string_view size) {
    engine::LogInfo("Resize message received {}", size);
    engine::Screen& screen = engine::Screen::Get();
    if (screen.fullscreen()) {
        engine::LogInfo("Ignore external resize while in fullscreen");
        return;
    }
    // "800x600" splits into "800" and "600"; with fewer than two parts, at() throws before the
    // screen is touched.
    const std::vector<std::string> sides = StringUtils::Split(size, 'x');
    const int width = ParseInt(sides.at(0));
    const int height = ParseInt(sides.at(1));
    screen.RequestSize(width, height);
    // The ratio comes from the size the screen reports after the request, not from the parsed
    // numbers.
    AspectChanged.Emit(screen.size().x / screen.size().y);
}

void Game::Facade::CloseApplication() {
    engine::Scene::Current().RequestQuit();
}

void Game::Facade::RestartApplication() {
    slots().restartApplication();
}

void Game::Facade::OpenMarketForUpdate() {
    engine::Scene::Get<engine::Device>().OpenUrl("market://details?id=" + slots().storePackageId);
}

} // namespace brumvale
