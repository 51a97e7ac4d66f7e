#pragma once

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

#include <fstream>
#include <functional>
#include <optional>

namespace brumvale::engine {
struct HttpRequest;
}

namespace brumvale::playtest {

/// How far a new account has come with the missions of the file.
enum class MissionsAtStart {
    /// None begun: the tutorial leads it, as it leads a new player.
    New,
    /// The tutorial is done and the story lies ahead.
    AfterTutorial,
    /// Every mission is done, so that none opens a window or points an arrow.
    Done,
};

struct SessionOptions {
    /// Without a home the session has a temporary one.
    ApplicationOptions game{.engine = {.offscreen = true}};
    /// A "load" reply or, with "patch": true, a JSON merge patch over the starting farm.
    std::filesystem::path farm;
    std::filesystem::path wire;
    std::uint32_t seed = 1;
    MissionsAtStart missions = MissionsAtStart::Done;
    /// Whether an offer that stands in the way of a tap is closed first, as a player who wants none does.
    bool closeOffers = true;
    /// Written into the game's settings file before each start.
    std::map<std::string, std::string> settings;
    /// Plays one frame. Unless given, the frame is only stepped and not drawn.
    std::function<void(engine::Engine&)> frame;
};

/// The frames that the game plays in that much game time.
int FramesIn(float seconds);

/// The game under test, over any number of starts in one home. It owns the time, which the server shares and
/// which only passes here, and it holds each frame back until the replies that are due have come.
class Session {
public:
    /// What is still in the way, or nothing once all is well.
    using Obstacle = std::optional<std::string>;

    explicit Session(SessionOptions options);

    void Start();
    /// Written into the settings file from the next start on.
    void SetSetting(std::string name, std::string value) {
        _options.settings[std::move(name)] = std::move(value);
    }
    /// Both leave the session ready for another start.
    void Quit();
    void Crash();
    /// Plays until a request to the server leaves, and kills the game before its answer is read: as it
    /// leaves, or once the server has taken it and answered.
    void CrashAsItSends(bool delivered);

    bool running() const { return _game.has_value(); }
    const SessionOptions& options() const { return _options; }
    /// Throws unless it is running.
    Application& game();
    engine::Input& input() { return game().engine().input(); }
    /// In unix seconds.
    double now() const;
    /// Whether the date is still that of the last start.
    bool sameDay() const;

    /// Throws once an error has been logged that is not expected.
    void Step(int frames = 1);
    void Play(float seconds);
    /// Moves the clock on without frames in between.
    void Skip(double seconds);
    /// Plays until `check` finds no obstacle, or for that long; gives the obstacle that remains.
    Obstacle TryUntil(float seconds, const std::function<Obstacle()>& check);
    /// The same, but throws it.
    void Until(float seconds, const std::function<Obstacle()>& check);

    /// Errors that contain one of these texts are kept for TakeErrors.
    void SetExpectedErrors(std::vector<std::string> texts) { _expectedErrors = std::move(texts); }
    /// Forgets the errors that contain the text, and tells whether there were any.
    bool TakeErrors(std::string_view text);
    /// From now on errors that contain the text are not kept: what random play left on the farm may log
    /// them at every later start.
    void AllowErrors(std::string_view text) { _allowedErrors.emplace_back(text); }
    void CheckErrors() const;

private:
    void UseFarm(const std::filesystem::path& file);
    void OnSending(const engine::HttpRequest& request);
    void WriteClock();
    void WriteSettings() const;

    SessionOptions _options;
    engine::TemporaryFolder _scratch;
    std::ofstream _wire;
    std::vector<std::string> _errors;
    std::vector<std::string> _expectedErrors;
    std::vector<std::string> _allowedErrors;
    engine::LogListener _logListener;
    /// The time of the last start while the game runs, and of its end afterwards.
    double _clock = 0;
    std::uint32_t _starts = 0;
    /// Requests sent to the server since the session began.
    std::uint64_t _requestsSent = 0;
    /// The next request is to reach nobody: its server is killed as it leaves.
    bool _killServerAsItSends = false;
    std::optional<Application> _game;
};

} // namespace brumvale::playtest
