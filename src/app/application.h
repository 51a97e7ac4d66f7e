#pragma once

#include "engine/engine.h"
#include "services/settings.h"

#include <filesystem>
#include <memory>
#include <string>

namespace brumvale {

namespace services {
class LocalServerProcess;
}

struct ApplicationOptions {
    /// Its `home` also holds the settings file and the local server's files.
    engine::EngineOptions engine;
    /// A two-letter code; the device's own when empty.
    std::string language;
    /// For the local server: a file that holds the unix time to go by, and the state of a new account.
    std::filesystem::path serverClockFile;
    std::filesystem::path startingFarm;
};

/// The whole game: the engine, the settings, the local server unless another is configured, and the scene
/// with its floors connected. The start-up begins with the first frame. One exists at a time; the next one
/// starts as afresh as a new process does.
class Application {
public:
    /// Throws, with one line that a player can act on, when the game cannot start.
    explicit Application(const ApplicationOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Quits, unless that has been done.
    ~Application();

    engine::Engine& engine() { return *_engine; }
    /// The farm is on the screen and takes input.
    bool playing() const;

    /// Plays in real time until the window is closed, then quits.
    void Run();
    /// Sends what is queued, saves the preferences and then stops the local server. No frame may follow.
    void Quit();
    /// Ends as a killed program does: nothing more is sent, and the local server gets no warning.
    void Crash();

    /// Null when another server is configured, and while it is stopped.
    services::LocalServerProcess* server() const { return _server.get(); }
    void StopServer();
    /// Starts the local server again, on the port that it had.
    void StartServer();
    /// Where the local server keeps the farms, its certificate and its key.
    std::filesystem::path ServerFolder() const;

private:
    void UseLocalServer(services::Settings& settings);
    /// Where the key of that name is handed to the local server.
    std::filesystem::path KeyFile(const char* name) const;
    /// The stand-ins and the local server must sign and check with the same key: the setting's, or else the
    /// one kept for the server.
    void ShareKey(std::string& setting, const char* name) const;

    ApplicationOptions _options;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<services::LocalServerProcess> _server;
    int _serverPort = 0;
    bool _ended = false;
};

} // namespace brumvale
