#include "playtest/session.h"

#include "engine/http/http.h"
#include "engine/platform/system.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/json.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "playtest/script.h"
#include "server/protocol/vantrel_network.h"
#include "services/local_server_process.h"

#include <pugixml.hpp>

namespace brumvale::playtest {
namespace {

/// 1 June 2026, 09:00 UTC.
constexpr double kFirstStart = 1780304400;
/// In real time; only a server that hangs takes this long.
constexpr float kLongestReplySeconds = 60.0f;
/// Game time within which the game sends what it has queued for the server, with room to spare.
constexpr float kLongestSendWaitSeconds = 10.0f;

Json ReadJson(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        throw Failure(fmt::format("{} cannot be read", file.string()));
    }
    Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        throw Failure(fmt::format("{} does not hold a JSON object", file.string()));
    }
    return json;
}

void Write(const std::filesystem::path& file, std::string_view text) {
    if (!engine::WritePrivateFile(file, text)) {
        throw Failure(fmt::format("{} cannot be written", file.string()));
    }
}

/// The missions that a new account of these playtests has done already, as the game is served them.
std::vector<std::string> MissionsDone(MissionsAtStart missions) {
    const std::filesystem::path file = engine::ExecutableFolder() / "content" / "en" / "missions.xml";
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) {
        throw Failure(fmt::format("{} cannot be read", file.string()));
    }
    std::vector<std::string> ids;
    for (const pugi::xml_node mission : document.child("missions").children("mission")) {
        if (missions == MissionsAtStart::Done || mission.attribute("tutorial").as_bool()) {
            ids.emplace_back(mission.attribute("id").value());
        }
    }
    return ids;
}

double DayOf(double unixTime) {
    return std::floor(unixTime / TimeManager::SecondsInDay);
}

} // namespace

int FramesIn(float seconds) {
    return TruncateToInt(std::round(seconds / engine::kFrameSeconds));
}

Session::Session(SessionOptions options)
    : _options(std::move(options)), _logListener([this](engine::LogLevel level, std::string_view message) {
          const auto allows = [&](const std::string& text) { return StringUtils::Contains(message, text); };
          if (level >= engine::LogLevel::Error && std::ranges::none_of(_allowedErrors, allows)) {
              _errors.emplace_back(message);
          }
      }) {
    ApplicationOptions& game = _options.game;
    if (game.engine.home.empty()) {
        game.engine.home = _scratch.path() / "home";
    }
    // A home that was played in before goes on from where its clock stopped.
    game.serverClockFile = game.engine.home / "playtest-clock";
    _clock = TryParseDouble(engine::ReadFile(game.serverClockFile).value_or("")).value_or(kFirstStart);
    if (!_options.farm.empty()) {
        UseFarm(_options.farm);
    } else if (_options.missions != MissionsAtStart::New) {
        UseFarm({});
    }
    if (!_options.wire.empty()) {
        _wire.open(_options.wire);
        if (!_wire) {
            throw Failure(fmt::format("{} cannot be written", _options.wire.string()));
        }
    }
}

void Session::UseFarm(const std::filesystem::path& file) {
    Json farm = file.empty() ? Json{{"patch", true}} : ReadJson(file);
    // The server reads a whole farm itself, so that what it finds wrong is said of the file that was given.
    if (!farm.contains("patch") || farm["patch"] != true) {
        _options.game.startingFarm = std::filesystem::absolute(file);
        return;
    }
    farm.erase("patch");
    const Json patch =
        std::exchange(farm, ReadJson(engine::ExecutableFolder() / "content" / "starting_farm.json"));
    farm.merge_patch(patch);
    if (_options.missions != MissionsAtStart::New) {
        // Done a minute before the first start, unless the farm says otherwise.
        const std::string done = fmt::format("complete|{0}|{0}", kFirstStart - 60);
        for (const std::string& id : MissionsDone(_options.missions)) {
            if (!farm["missions"].contains(id)) {
                farm["missions"][id] = done;
            }
        }
    }
    _options.game.startingFarm = _scratch.path() / "farm.json";
    Write(_options.game.startingFarm, farm.dump());
}

void Session::Start() {
    if (running()) {
        throw Failure("the game is running already");
    }
    _options.game.engine.unixAtStart = _clock;
    _options.game.engine.randomSeed = _options.seed + _starts++;
    WriteClock();
    WriteSettings();
    _game.emplace(_options.game);
    engine::Scene::Get<engine::Http>().Sending.Add(
        [this](const engine::HttpRequest& request) { OnSending(request); });
}

void Session::WriteSettings() const {
    if (_options.settings.empty()) {
        return;
    }
    const std::filesystem::path file = _options.game.engine.home / "settings.json";
    Json settings = std::filesystem::exists(file) ? ReadJson(file) : Json::object();
    for (const auto& [name, value] : _options.settings) {
        const Json parsed = Json::parse(value, nullptr, false);
        settings[name] = parsed.is_discarded() ? Json(value) : parsed;
    }
    Write(file, settings.dump(4));
}

void Session::Quit() {
    game().Quit();
    _clock = std::ceil(now());
    _game.reset();
    WriteClock();
}

void Session::Crash() {
    game().Crash();
    Quit();
}

void Session::CrashAsItSends(bool delivered) {
    // Over the connection kept from the last request, a request reaches the server in the same call that
    // sends it, so the game's own server, which the crash kills too, is killed first.
    _killServerAsItSends = !delivered;
    const std::uint64_t sent = _requestsSent;
    for (int frame = 0; _requestsSent == sent; ++frame) {
        if (frame == FramesIn(kLongestSendWaitSeconds)) {
            throw Failure("no request left for the server");
        }
        Step();
    }
    // The answers are read at the next frame, which does not come.
    if (delivered && !engine::Scene::Get<engine::Http>().WaitForReplies(kLongestReplySeconds)) {
        throw Failure("the server does not answer");
    }
    Crash();
}

Application& Session::game() {
    if (!running()) {
        throw Failure("the game has not been launched");
    }
    return *_game;
}

double Session::now() const {
    return running() ? engine::Time().unixNow() : _clock;
}

bool Session::sameDay() const {
    return DayOf(now()) == DayOf(_options.game.engine.unixAtStart.value_or(_clock));
}

void Session::OnSending(const engine::HttpRequest& request) {
    if (request.form.empty()) {
        return;
    }
    ++_requestsSent;
    if (std::exchange(_killServerAsItSends, false) && game().server()) {
        game().server()->Kill();
    }
    // The server only looks at its clock to answer a request.
    WriteClock();
    if (_wire.is_open()) {
        Json fields;
        for (const auto& [name, value] : request.form) {
            fields[name] = value;
        }
        _wire << fields.dump() << std::endl;
    }
}

void Session::WriteClock() {
    Write(_options.game.serverClockFile, std::to_string(TruncateToLong(now())));
}

void Session::Step(int frames) {
    engine::Engine& engine = game().engine();
    for (int frame = 0; frame < frames; ++frame) {
        if (!engine::Scene::Get<engine::Http>().WaitForReplies(kLongestReplySeconds)) {
            throw Failure("the server does not answer");
        }
        if (_options.frame) {
            _options.frame(engine);
        } else {
            engine.Step();
        }
        CheckErrors();
    }
}

void Session::Play(float seconds) {
    Step(FramesIn(seconds));
}

void Session::Skip(double seconds) {
    engine::Scene& scene = game().engine().scene();
    // What the game has done reaches the server before the jump, as it would while the player waited: the
    // server dates an operation no further back than a few minutes.
    VantrelNetwork::instance().Flush(kLongestReplySeconds);
    engine::Scene::Get<engine::Http>().WaitForReplies(kLongestReplySeconds);
    scene.SkipRealTime(seconds);
    Step();
}

Session::Obstacle Session::TryUntil(float seconds, const std::function<Obstacle()>& check) {
    game();
    Obstacle obstacle = check();
    for (int frames = FramesIn(seconds); obstacle && frames > 0; --frames) {
        Step();
        obstacle = check();
    }
    return obstacle;
}

void Session::Until(float seconds, const std::function<Obstacle()>& check) {
    if (const Obstacle obstacle = TryUntil(seconds, check)) {
        throw Failure(*obstacle);
    }
}

bool Session::TakeErrors(std::string_view text) {
    return std::erase_if(_errors,
                         [&](const std::string& error) { return StringUtils::Contains(error, text); }) > 0;
}

void Session::CheckErrors() const {
    for (const std::string& error : _errors) {
        const auto describes = [&](const std::string& text) { return StringUtils::Contains(error, text); };
        if (std::ranges::none_of(_expectedErrors, describes)) {
            throw Failure("the game logged an error: " + error);
        }
    }
}

} // namespace brumvale::playtest
