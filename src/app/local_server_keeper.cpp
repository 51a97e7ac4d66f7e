#include "app/local_server_keeper.h"

#include "app/application.h"
#include "engine/core/log.h"
#include "services/local_server_process.h"

#include <exception>

namespace brumvale {

void LocalServerKeeper::OnStart() {
    StartTask(Watch());
}

engine::Task LocalServerKeeper::Watch() {
    for (;;) {
        co_await engine::Seconds(kSecondsBetweenLooks);
        Look();
    }
}

void LocalServerKeeper::Look() {
    services::LocalServerProcess* server = _application->server();
    if (!server || !server->HasEnded()) {
        return;
    }
    engine::LogWarning("The local server has ended; starting it again");
    _application->StopServer();
    try {
        _application->StartServer();
    } catch (const std::exception& error) {
        // Logged once: the keeper then has no server to look after, and the game goes on showing the
        // connection window as for any server that cannot be reached.
        engine::LogError("{}", error.what());
    }
}

} // namespace brumvale
