// The whole game at 1280x720, offscreen, on the starting farm and on full farms, measured against the cost of
// one screen of blended pixels drawn in the same run, so that the figures hold on a slow or busy machine. The
// frames are painted whole, as when the camera moves; the idle farm in a real window paints what changed.

#include "content/catalogue/library.h"
#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/http/http.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/window/draw_rate.h"
#include "field/geometry/cell.h"
#include "field/object/game_field_object.h"
#include "foundation/actions/action.h"
#include "foundation/actions/action_manager.h"
#include "foundation/util/json.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/input/input_event_manager.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "playtest/commands.h"
#include "playtest/script.h"
#include "timing.h"
#include "transport/actions/action_move_vehicle_animation_two_points.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "virtual_display.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sys/resource.h>

#include <ctime>
#include <fstream>
#include <map>

namespace brumvale {
namespace {

using engine::Vec2;
using playtest::Stage;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrames = 240;
constexpr int kSettleFrames = 240;
constexpr float kLongestReplySeconds = 60.0f;
constexpr double kMiB = 1024.0 * 1024.0;

// ---- the farms

constexpr int kSectorCells = 8;
constexpr int kBlockCells = 2;
constexpr int kBlocksInSector = (kSectorCells / kBlockCells) * (kSectorCells / kBlockCells);
/// Land may be bought between the main road and the shore, in these columns of sectors.
constexpr int kLandColumns[] = {0, 8, 16, 24, 32};
/// The starting farm's land, which the full farm's surrounds.
constexpr CellRect kStartingLand = CellRect::Between(0, -8, 15, 23);
constexpr int kLandMiddleY = 4;

/// What stands on each 2x2 block of a full farm, in turn: crops, trees, roads and small decorations.
constexpr const char* kBlockObjects[] = {
    "wheat|{}|{}|1|0",   "corn|{}|{}|1|0", "carrots|{}|{}|1|0", "tree_oak|{}|{}",  "apple_tree|{}|{}|2|0",
    "flowers_red|{}|{}", "road_2x2|{}|{}", "bush|{}|{}",        "tree_pine|{}|{}", "stone_01|{}|{}",
    "haystack|{}|{}",    "fence|{}|{}",    "street_lamp|{}|{}", "wheat|{}|{}|1|0", "bench|{}|{}",
};

/// The corners of as many sectors beside the starting land, row after row outward from it.
std::vector<Cell> NewLand(int sectors) {
    std::vector<Cell> corners;
    for (int row = 0; static_cast<int>(corners.size()) < sectors; ++row) {
        // Rows alternate on either side of the middle: 0, -1, 1, -2, ...
        const int y =
            kLandMiddleY / kSectorCells * kSectorCells + (row % 2 ? -(row + 1) / 2 : row / 2) * kSectorCells;
        for (const int x : kLandColumns) {
            if (!kStartingLand.Contains({x, y}) && static_cast<int>(corners.size()) < sectors) {
                corners.push_back({x, y});
            }
        }
    }
    return corners;
}

/// The starting farm with `count` more objects on new land beside it, one on each 2x2 block; or the starting
/// farm alone for 0.
std::filesystem::path WriteFarm(const std::filesystem::path& folder, int count) {
    std::filesystem::path file = folder / fmt::format("farm_{}.json", count);
    Json farm =
        Json::parse(engine::ReadFile(engine::ExecutableFolder() / "content" / "starting_farm.json").value());
    Json& objects = farm["objects"];
    int id = 1000;
    int placed = 0;
    for (const Cell corner : NewLand((count + kBlocksInSector - 1) / kBlocksInSector)) {
        objects[std::to_string(id++)] = fmt::format("opened_territory|{}|{}", corner.x, corner.y);
        for (int block = 0; block < kBlocksInSector && placed < count; ++block, ++placed) {
            const Cell cell =
                corner + Cell{block % (kSectorCells / kBlockCells), block / (kSectorCells / kBlockCells)} *
                             kBlockCells;
            const char* kind = kBlockObjects[placed % std::size(kBlockObjects)];
            objects[std::to_string(id++)] = fmt::format(fmt::runtime(kind), cell.x, cell.y);
        }
    }
    std::ofstream(file) << farm.dump();
    return file;
}

// ---- one screen of blended pixels, drawn with plain OpenGL beside the game's own state

GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

/// Covers a hidden 1280x720 picture with a half-transparent texture of the same size, blended, and waits for
/// it. Whatever it binds is put back, so that the game's next frame finds its own state.
class BlendedScreen {
public:
    BlendedScreen();
    double Seconds();

private:
    GLuint _program = 0;
    GLuint _source = 0;
    GLuint _target = 0;
    GLuint _framebuffer = 0;
    GLuint _vertices = 0;
    GLuint _buffer = 0;
};

BlendedScreen::BlendedScreen() {
    _program = glCreateProgram();
    glAttachShader(_program, Compile(GL_VERTEX_SHADER, "#version 300 es\n"
                                                       "layout(location = 0) in vec2 corner;\n"
                                                       "out vec2 uv;\n"
                                                       "void main() {\n"
                                                       "  uv = corner * 0.5 + 0.5;\n"
                                                       "  gl_Position = vec4(corner, 0.0, 1.0);\n"
                                                       "}\n"));
    glAttachShader(_program, Compile(GL_FRAGMENT_SHADER, "#version 300 es\n"
                                                         "precision mediump float;\n"
                                                         "uniform sampler2D picture;\n"
                                                         "in vec2 uv;\n"
                                                         "out vec4 color;\n"
                                                         "void main() { color = texture(picture, uv); }\n"));
    glLinkProgram(_program);

    GLint texture = 0;
    GLint arrayBuffer = 0;
    GLint vertexArray = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);

    std::vector<std::uint8_t> pixels(std::size_t{kWidth} * kHeight * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Premultiplied, half covering.
        pixels[i] = i % 4 == 3 ? 128 : static_cast<std::uint8_t>((i * 7) % 128);
    }
    for (GLuint* name : {&_source, &_target}) {
        glGenTextures(1, name);
        glBindTexture(GL_TEXTURE_2D, *name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     name == &_source ? pixels.data() : nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glGenFramebuffers(1, &_framebuffer);

    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &_vertices);
    glBindVertexArray(_vertices);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    glBindVertexArray(static_cast<GLuint>(vertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
}

double BlendedScreen::Seconds() {
    GLint program = 0;
    GLint texture = 0;
    GLint framebuffer = 0;
    GLint vertexArray = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const bool blend = glIsEnabled(GL_BLEND);
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST);

    glFinish();
    const double seconds = SecondsOf([&] {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _target, 0);
        glViewport(0, 0, kWidth, kHeight);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(_program);
        glBindTexture(GL_TEXTURE_2D, _source);
        glBindVertexArray(_vertices);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
    });

    glBindVertexArray(static_cast<GLuint>(vertexArray));
    glUseProgram(static_cast<GLuint>(program));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    (blend ? glEnable : glDisable)(GL_BLEND);
    (scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
    return seconds;
}

/// The processor time of the whole process so far, its drawing threads included.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The processor time of the calling thread so far: the game's own, with what the driver does on it.
double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + time.tv_nsec * 1e-9;
}

/// The processor time that one screen of blended pixels takes, summed over the drawing threads.
double ScreenCpuSeconds(BlendedScreen& screen) {
    glFinish();
    const double before = ProcessCpuSeconds();
    screen.Seconds();
    return ProcessCpuSeconds() - before;
}

// ---- the game

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

double Worst(const std::vector<double>& values) {
    return values.empty() ? 0.0 : std::ranges::max(values);
}

/// A line of /proc/self/status, in MiB.
double StatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size() + 1)) * 1024.0 / kMiB;
        }
    }
    return 0.0;
}

/// Lets the peak that StatusMiB("VmHWM") reports start again from what is resident now.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// In seconds, from the start of the program.
struct StartTimes {
    /// Real time, with every frame drawn.
    double wallToFarm = 0.0;
    double gameToFarm = 0.0;
    double wallToRest = 0.0;
    double gameToRest = 0.0;
};

/// The game, started on one farm and played by a hand, with each frame stepped and drawn.
class Game {
public:
    /// Starts a returning player's game on the starting farm with that many objects more.
    explicit Game(int objects);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    int objects() const { return _objects; }
    engine::Engine& engine() { return _stage.session.game().engine(); }
    playtest::Session& session() { return _stage.session; }

    /// Plays a line of a playtest script.
    void Play(std::string_view line);
    /// Plays frames, each stepped and drawn once in `drawEvery`.
    void Settle(int frames, int drawEvery = 1);
    /// Turns the wheel to the end of the zoom in that direction and waits for the view to arrive.
    void ZoomToEnd(float notches);

    /// Plays one frame, and gives the time of its step and of the whole frame.
    std::pair<double, double> TimedFrame();
    double Screen();
    /// Quits and starts again as a returning player, until the farm is shown and until the camera's glide
    /// in has ended.
    StartTimes Restart();

    /// The times of the frames played while this is on: of the step, and of the whole frame.
    std::vector<std::pair<double, double>>* record = nullptr;

private:
    playtest::SessionOptions OptionsFor(int objects);
    /// Each frame measured here is painted whole, as when the camera moves.
    void StartPaintingWhole();
    void Frame(engine::Engine& engine);

    int _objects;
    engine::TemporaryFolder _folder;
    int _drawEvery = 1;
    long _frame = 0;
    std::optional<BlendedScreen> _screen;
    Stage _stage;
};

playtest::SessionOptions Game::OptionsFor(int objects) {
    playtest::SessionOptions options{.farm = WriteFarm(_folder.path(), objects)};
    options.game.engine.home = _folder.path() / "home";
    options.game.engine.width = kWidth;
    options.game.engine.height = kHeight;
    options.frame = [this](engine::Engine& engine) { Frame(engine); };
    return options;
}

Game::Game(int objects) : _objects(objects), _stage(OptionsFor(objects)) {
    // The first start signs in and agrees; the second is a returning player's.
    _stage.session.Start();
    _stage.hand.EnterAsGuest();
    _stage.session.Quit();
    StartPaintingWhole();
    _stage.hand.WaitForFarm();
}

void Game::StartPaintingWhole() {
    _stage.session.Start();
    engine().SetPaintChangesOnly(false);
}

double Game::Screen() {
    // Each start has a context of its own.
    if (!_screen) {
        _screen.emplace();
    }
    return _screen->Seconds();
}

StartTimes Game::Restart() {
    _screen.reset();
    _stage.session.Quit();
    const double before = _stage.session.now();
    const auto start = std::chrono::steady_clock::now();
    const auto wall = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    StartTimes times;
    StartPaintingWhole();
    _stage.session.Until(kLongestReplySeconds, [&]() -> playtest::Session::Obstacle {
        if (!_stage.session.game().playing()) {
            return "the farm is not shown";
        }
        times.wallToFarm = wall();
        times.gameToFarm = _stage.session.now() - before;
        return std::nullopt;
    });
    _stage.hand.WaitForFarm();
    times.wallToRest = wall();
    times.gameToRest = _stage.session.now() - before;
    return times;
}

Game::~Game() {
    _stage.session.Quit();
}

void Game::Frame(engine::Engine& engine) {
    if (record) {
        double step = 0.0;
        const double whole = SecondsOf([&] {
            step = SecondsOf([&] { engine.Step(); });
            engine.Draw();
        });
        record->emplace_back(step, whole);
        return;
    }
    engine.Step();
    if (++_frame % _drawEvery == 0) {
        engine.Draw();
    }
}

void Game::Play(std::string_view line) {
    playtest::Words words(line);
    playtest::ReadCommand(words).play(_stage);
}

void Game::Settle(int frames, int drawEvery) {
    _drawEvery = drawEvery;
    _stage.session.Step(frames);
    _drawEvery = 1;
}

void Game::ZoomToEnd(float notches) {
    _stage.hand.TurnWheel(notches);
    Settle(kSettleFrames);
}

std::pair<double, double> Game::TimedFrame() {
    // The replies that are due come in first, as in Session::Step, but outside the time.
    engine::Scene::Get<engine::Http>().WaitForReplies(kLongestReplySeconds);
    double step = 0.0;
    const double whole = SecondsOf([&] {
        step = SecondsOf([&] { engine().Step(); });
        engine().Draw();
    });
    _stage.session.CheckErrors();
    return {step, whole};
}

// ---- frames

enum Zoom { kNearest, kFarthest };
enum Motion { kStill, kPanning };

constexpr float kZoomNotches = 30.0f;
constexpr int kObjectsCompared = 2'500;
/// A swipe across the screen, as a player's finger makes it, a few times one way and then back.
constexpr Vec2 kSwipeStart(1100.0f, 600.0f);
constexpr Vec2 kSwipeEnd(180.0f, 120.0f);
constexpr int kSwipeMoves = 40;
constexpr int kSwipeFrames = 46;
constexpr int kSwipesEachWay = 4;

/// A still frame in screens, by farm and zoom, for the later benchmarks of the same run. Each benchmark
/// reckons in its own screens, so that a machine that is busier for one than for another does not count.
std::map<std::pair<int, int>, double> stillFrameScreens;

/// Moves the pointer for one frame of a swipe.
void Swipe(engine::Input& input, int frame) {
    const int swipe = frame / kSwipeFrames;
    const int step = frame % kSwipeFrames;
    const bool back = swipe / kSwipesEachWay % 2 == 1;
    const Vec2 from = back ? kSwipeEnd : kSwipeStart;
    const Vec2 to = back ? kSwipeStart : kSwipeEnd;
    if (step == 0) {
        input.MoveMouse(from);
        input.PressMouse(from);
    } else if (step <= kSwipeMoves) {
        input.MoveMouse(from + (to - from) * (static_cast<float>(step) / kSwipeMoves));
    } else if (step == kSwipeFrames - 1) {
        input.ReleaseMouse(to);
    }
}

/// A frame against one screen of blended pixels: the whole frame should cost at most 7 screens in at most 50
/// draw calls at 2,500 objects, and the game's step at most 1.5 screens. A still frame at 10,000 objects
/// should cost at most twice one at 2,500, and no frame of a pan more than two still frames.
void GameFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const auto zoom = static_cast<Zoom>(state.range(1));
    const auto motion = static_cast<Motion>(state.range(2));
    Game game(objects);
    game.ZoomToEnd(zoom == kNearest ? kZoomNotches : -kZoomNotches);

    std::vector<double> steps;
    std::vector<double> frames;
    std::vector<double> screens;
    int drawCalls = 0;
    int inView = 0;
    float overdraw = 0.0f;
    float camera = 0.0f;
    for (auto _ : state) {
        const engine::Vec3 before = engine::Camera::Main().node().worldPosition();
        if (motion == kPanning) {
            Swipe(game.engine().input(), static_cast<int>(frames.size()));
        }
        const auto [step, whole] = game.TimedFrame();
        camera += engine::Length(engine::Camera::Main().node().worldPosition() - before);
        steps.push_back(step);
        frames.push_back(whole);
        screens.push_back(game.Screen());
        state.SetIterationTime(frames.back());
        drawCalls = std::max(drawCalls, game.engine().stats().drawCalls);
        inView = std::max(inView, game.engine().stats().drawables);
        overdraw = std::max(overdraw, game.engine().stats().overdraw);
    }

    const double screen = Median(screens);
    const double frame = Median(frames);
    state.counters["screen_ms"] = screen * 1000.0;
    state.counters["frame_ms"] = frame * 1000.0;
    state.counters["step_ms"] = Median(steps) * 1000.0;
    state.counters["frame_vs_screen"] = frame / screen;
    state.counters["step_vs_screen"] = Median(steps) / screen;
    state.counters["draw_calls"] = drawCalls;
    state.counters["in_view"] = inView;
    state.counters["overdraw"] = overdraw;
    if (motion == kStill) {
        stillFrameScreens[{objects, zoom}] = frame / screen;
        if (const auto compared = stillFrameScreens.find({kObjectsCompared, zoom});
            objects > kObjectsCompared && compared != stillFrameScreens.end()) {
            state.counters["vs_2500_still"] = frame / screen / compared->second;
        }
    } else {
        state.counters["camera_moved"] = camera;
        state.counters["worst_vs_frame"] = Worst(frames) / frame;
        if (const auto still = stillFrameScreens.find({objects, zoom}); still != stillFrameScreens.end()) {
            state.counters["worst_vs_still"] = Worst(frames) / screen / still->second;
        }
    }
}

// ---- missions

constexpr int kMissionsActive = 20;
constexpr int kMissionsWithTimeLimit = 5;
constexpr int kMissionsAnnounced = 5;

/// A mission in the middle of the story: it waits for harvests, flour and houses, none of which come while
/// the frames are measured, so that nothing goes to the server.
std::string FixtureMission(int index, bool timed) {
    return fmt::format(R"(<mission id="bench_{}" title="Bench" {}>
        <req id="s1" type="start"/>
        <req id="f1" type="harvestById" value="wheat" cnt="1000"/>
        <req id="f2" type="produceById" value="item_flour" cnt="1000"/>
        <req id="f3" type="placeObjectById" value="house_1" cnt="1000"/>
        <generate id="g1" when="onHarvest" item="item_flour" chance="10" filter="wheat"/></mission>)",
                       index, timed ? R"(timeout="86400")" : "");
}

/// Gives the player's game twenty started missions, five of them with a time limit, and five more announced,
/// as the launch would have restored them.
void StartFixtureMissions() {
    MissionManager& missions = MissionManager::Current();
    for (int index = 0; index < kMissionsActive + kMissionsAnnounced; ++index) {
        const std::string text = FixtureMission(index, index < kMissionsWithTimeLimit);
        pugi::xml_document document;
        document.load_string(text.c_str());
        const auto mission = std::make_shared<Mission>();
        mission->parseFromXML(document.first_child(), MissionRequirementFactory());
        missions.RegisterMission(mission);
        if (index < kMissionsActive) {
            missions.setMissionStarted(mission, true, false);
        } else {
            missions.setMissionAnnounced(mission, true);
        }
    }
}

/// The game's step at 2,500 objects with twenty missions running, against one screen of blended pixels: it
/// should stay within 1.5 screens, as without missions.
void GameFrameWithMissions(benchmark::State& state) {
    const auto zoom = static_cast<Zoom>(state.range(0));
    Game game(kObjectsCompared);
    game.ZoomToEnd(zoom == kNearest ? kZoomNotches : -kZoomNotches);
    StartFixtureMissions();
    std::vector<double> steps;
    std::vector<double> screens;
    for (auto _ : state) {
        const auto [step, whole] = game.TimedFrame();
        steps.push_back(step);
        screens.push_back(game.Screen());
        state.SetIterationTime(whole);
    }
    const double screen = Median(screens);
    state.counters["missions_started"] =
        static_cast<double>(MissionManager::Current().missionStarted().size());
    state.counters["step_ms"] = Median(steps) * 1000.0;
    state.counters["step_vs_screen"] = Median(steps) / screen;
}

// ---- what a player does

/// The frames played while an action's lines are played, against a still frame of that farm at the usual
/// zoom.
struct ActionFrames {
    /// The worst frame, which should stay within 2, and the step within it.
    double worst = 0.0;
    double stepInWorst = 0.0;
    /// The busiest step, which is where the action happens, and the whole frame around it: on a busy machine
    /// the worst frame may well be another, slowed by what else runs.
    double busiestStep = 0.0;
    double frameOfBusiestStep = 0.0;

    /// The worst of both, each with its own companion figure.
    void Keep(const ActionFrames& other) {
        if (other.worst > worst) {
            worst = other.worst;
            stepInWorst = other.stepInWorst;
        }
        if (other.busiestStep > busiestStep) {
            busiestStep = other.busiestStep;
            frameOfBusiestStep = other.frameOfBusiestStep;
        }
    }
};

/// How far the object in hand is moved, in cells to the right, before it is moved back.
constexpr int kMoveCells = 2;

ActionFrames FramesOf(Game& game, double stillFrame, std::initializer_list<std::string_view> lines) {
    std::vector<std::pair<double, double>> frames;
    game.record = &frames;
    for (const std::string_view line : lines) {
        game.Play(line);
    }
    game.record = nullptr;
    ActionFrames result;
    for (const auto& [step, whole] : frames) {
        result.Keep({.worst = whole / stillFrame,
                     .stepInWorst = step / stillFrame,
                     .busiestStep = step / stillFrame,
                     .frameOfBusiestStep = whole / stillFrame});
    }
    return result;
}

void GameActions(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    game.ZoomToEnd(-kZoomNotches);
    game.Play("key X");
    game.Settle(kSettleFrames);
    ActionFrames shop;
    // Placing as a player does it, in three parts: the Buy tap, which closes the shop and takes the object in
    // hand, up to the shop gone and the object shown where it fits; moving the object in hand to another cell
    // and back; and the Confirm tap, which puts it down and takes the next of the series in hand. The frame
    // of the Buy tap's busiest step is the one that takes the object in hand; its worst frame may be that
    // one or one of the shop's fading out.
    ActionFrames buy;
    ActionFrames move;
    ActionFrames place;
    double stillWorst = 0.0;
    double shopShown = 0.0;
    float shopOverdraw = 0.0f;
    for ([[maybe_unused]] auto round : state) {
        std::vector<double> still;
        for (int frame = 0; frame < kSettleFrames / 4; ++frame) {
            still.push_back(game.TimedFrame().second);
        }
        const double frame = Median(still);
        stillWorst = std::max(stillWorst, Worst(still) / frame);
        shop.Keep(FramesOf(game, frame, {"tap ShopButton", "wait 1"}));
        std::vector<double> shown;
        for (int frame = 0; frame < kSettleFrames / 4; ++frame) {
            shown.push_back(game.TimedFrame().second);
        }
        shopShown = std::max(shopShown, Median(shown) / frame);
        shopOverdraw = game.engine().stats().overdraw;
        game.Play("tap Tabs/decoration");
        game.Play("tap ShopWindow/flowers_red");
        buy.Keep(FramesOf(game, frame, {"tap BuyButton", "wait 0.5"}));
        const GameFieldObjectPtr& held = GameController::Current().objectInHand();
        const Cell cell{held->isoX(), held->isoY()};
        move.Keep(FramesOf(game, frame,
                           {fmt::format("tap cell {} {}", cell.x + kMoveCells, cell.y),
                            fmt::format("tap cell {} {}", cell.x, cell.y)}));
        place.Keep(FramesOf(game, frame, {"tap Confirm", "wait 0.5"}));
        game.Play("tap Cancel");
        game.Settle(kSettleFrames);
        state.SetIterationTime(frame);
    }
    // The worst of the still frames against their median: how far an action's worst frame may stray here
    // with nothing happening in it.
    state.counters["still_worst_vs_frame"] = stillWorst;
    state.counters["open_shop_vs_frame"] = shop.worst;
    state.counters["open_shop_step_vs_frame"] = shop.stepInWorst;
    state.counters["shop_shown_vs_frame"] = shopShown;
    state.counters["shop_overdraw"] = shopOverdraw;
    state.counters["buy_vs_frame"] = buy.worst;
    state.counters["buy_step_vs_frame"] = buy.stepInWorst;
    state.counters["buy_busiest_step_vs_frame"] = buy.busiestStep;
    state.counters["buy_frame_of_busiest_step_vs_frame"] = buy.frameOfBusiestStep;
    state.counters["move_vs_frame"] = move.worst;
    state.counters["move_busiest_step_vs_frame"] = move.busiestStep;
    state.counters["place_vs_frame"] = place.worst;
    state.counters["place_step_vs_frame"] = place.stepInWorst;
    state.counters["place_busiest_step_vs_frame"] = place.busiestStep;
    state.counters["place_frame_of_busiest_step_vs_frame"] = place.frameOfBusiestStep;
    // The whole of placing, from the Buy tap to the object put down: the worst frame of the three parts.
    state.counters["placing_whole_vs_frame"] = std::max({buy.worst, move.worst, place.worst});
}

// ---- an idle farm in a real window

constexpr double kIdleSettleSeconds = 1.0;
constexpr double kIdleSeconds = 10.0;
constexpr int kIdleScreens = 30;

/// What the frames drawn in real time add up to, from the end of the start's glide on.
struct IdleRun {
    std::chrono::steady_clock::time_point start;
    std::optional<BlendedScreen> screen;
    /// The game's time at which the start's glide came to rest.
    std::optional<double> restedAt;
    double cpuAtStart = 0.0;
    double cpu = 0.0;
    double gameThreadAtStart = 0.0;
    double gameThread = 0.0;
    int frames = 0;
    double painted = 0.0;
    std::vector<double> screens;
    /// Pixels of the window's last picture that differ from the same frame painted whole.
    long differing = 0;
    bool ended = false;

    /// The window's back buffer, which is what it shows, against the same frame painted whole into a picture,
    /// colour for colour.
    static long DifferingFromWhole(engine::Engine& engine) {
        const auto window = [] {
            engine::Pixels pixels(kWidth, kHeight);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data().data());
            return pixels;
        };
        const engine::Pixels shown = window();
        long differing = 0;
        const engine::Pixels whole = engine.CaptureWhole();
        for (int y = 0; y < kHeight; ++y) {
            // The window's rows come from the bottom.
            const auto a = shown.Row(kHeight - 1 - y);
            const auto b = whole.Row(y);
            for (int x = 0; x < kWidth; ++x) {
                differing += a[x].r != b[x].r || a[x].g != b[x].g || a[x].b != b[x].b ? 1 : 0;
            }
        }
        return differing;
    }

    bool whole = false;

    void OnDrawn(engine::Engine& engine, const Application& game) {
        if (ended) {
            return;
        }
        // From a second after the start's glide in has come to rest: until then the frames are painted whole,
        // as when the camera moves, and for longer on a slower or busier machine.
        if (!restedAt) {
            if (game.playing() && !InputEventManager::Instance().StartZoom()) {
                restedAt = engine::Time().game;
            }
            return;
        }
        if (engine::Time().game < *restedAt + kIdleSettleSeconds) {
            return;
        }
        if (!screen) {
            screen.emplace();
            start = std::chrono::steady_clock::now();
            cpuAtStart = ProcessCpuSeconds();
            gameThreadAtStart = ThreadCpuSeconds();
            return;
        }
        ++frames;
        painted += engine.stats().painted;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kIdleSeconds) {
            return;
        }
        cpu = ProcessCpuSeconds() - cpuAtStart;
        gameThread = ThreadCpuSeconds() - gameThreadAtStart;
        // Painted whole, the window is painted directly, with the driver's own rounding.
        differing = whole ? 0 : DifferingFromWhole(engine);
        for (int i = 0; i < kIdleScreens; ++i) {
            screens.push_back(ScreenCpuSeconds(*screen));
        }
        ended = true;
        engine.scene().RequestQuit();
    }
};

/// The processor time of the whole process over 10 s of the idle farm, played in real time at 60 frames a
/// second in a window of an X server of its own, in screens of blended pixels a frame: it should be at most
/// 0.5 on the starting farm and at 2,500 objects. With `whole`, every frame is painted whole, for comparison.
void GameIdleInWindow(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const bool whole = state.range(1) != 0;
    engine::TemporaryFolder folder;
    playtest::SessionOptions options{.farm = WriteFarm(folder.path(), objects)};
    options.game.engine.home = folder.path() / "home";
    options.game.engine.width = kWidth;
    options.game.engine.height = kHeight;
    {
        // The first start signs in and agrees, offscreen; the one in the window is a returning player's.
        Stage stage(options);
        stage.session.Start();
        stage.hand.EnterAsGuest();
        stage.session.Quit();
    }
    std::optional<VirtualDisplay> display;
    try {
        display.emplace(kWidth, kHeight);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    options.game.engine.offscreen = false;
    IdleRun run;
    for ([[maybe_unused]] auto round : state) {
        Stage stage(options);
        stage.session.Start();
        engine::Engine& engine = stage.session.game().engine();
        engine.SetPaintChangesOnly(!whole);
        run = IdleRun{.whole = whole};
        engine::Scene::Get<engine::DrawRate>().Drawn.Add(
            [&](float) { run.OnDrawn(engine, stage.session.game()); });
        stage.session.game().Run();
        stage.session.CheckErrors();
        state.SetIterationTime(kIdleSeconds);
    }
    const double screen = Median(run.screens);
    state.counters["screen_cpu_ms"] = screen * 1000.0;
    state.counters["fps"] = run.frames / kIdleSeconds;
    state.counters["cpu_percent"] = run.cpu / kIdleSeconds * 100.0;
    state.counters["painted_share"] = run.frames ? run.painted / run.frames : 0.0;
    state.counters["idle_screens_a_frame"] = run.frames ? run.cpu / run.frames / screen : 0.0;
    // Of which the game's own thread, the rest being the driver's drawing threads.
    state.counters["game_thread_screens_a_frame"] = run.frames ? run.gameThread / run.frames / screen : 0.0;
    state.counters["window_differing_pixels"] = static_cast<double>(run.differing);
    if (run.differing > 0) {
        state.SkipWithError(
            fmt::format("The window shows another picture than the same frame painted whole {}",
                        run.differing)
                .c_str());
    }
}

// ---- the kept picture against the whole one

/// A farm at the level from which nights come.
constexpr const char* kFarmWithNights =
    R"({"patch": true, "profile": {"level": "5", "bonus_taked_daily": "1"}})";
constexpr int kComparedSeconds = 10;
constexpr int kDayInSteps = 12;
constexpr int kDaySeconds = 1200;

/// Plays a minute and more of the game, each frame painted only where it changed and, beside that, whole,
/// and fails on any pixel that differs: idle, in edit mode, with a window open and closing, through a day
/// and its night, and in rain.
void GameKeptPicture(benchmark::State& state) {
    engine::TemporaryFolder folder;
    const std::filesystem::path farm = folder.path() / "farm.json";
    std::ofstream(farm) << kFarmWithNights;
    playtest::SessionOptions options{.farm = farm};
    options.game.engine.width = kWidth;
    options.game.engine.height = kHeight;
    long frames = 0;
    long differing = 0;
    long layered = 0;
    double painted = 0.0;
    options.frame = [&](engine::Engine& engine) {
        engine.Step();
        const engine::Pixels kept = engine.Capture();
        painted += engine.stats().painted;
        layered += engine.stats().layered ? 1 : 0;
        differing += std::ranges::equal(kept.data(), engine.CaptureWhole().data()) ? 0 : 1;
        ++frames;
    };
    for ([[maybe_unused]] auto round : state) {
        Stage stage(options);
        const auto play = [&](std::string_view line) {
            playtest::Words words(line);
            playtest::ReadCommand(words).play(stage);
        };
        const auto watch = [&](int seconds) { play(fmt::format("wait {}", seconds)); };
        play("launch");
        watch(kComparedSeconds);
        play("tap EditButton");
        watch(kComparedSeconds);
        play("tap BuildingModeSelect/Confirm");
        play("tap ShopButton");
        watch(kComparedSeconds);
        play("key Escape");
        watch(1);
        for (int step = 0; step < kDayInSteps; ++step) {
            play(fmt::format("skip {}", kDaySeconds / kDayInSteps));
            watch(1);
        }
        GameController::Current().StartRainfall();
        watch(kComparedSeconds);
        stage.session.CheckErrors();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["differing_frames"] = static_cast<double>(differing);
    state.counters["layered_frames"] = static_cast<double>(layered);
    state.counters["painted_share"] = frames ? painted / frames : 0.0;
    if (differing > 0) {
        const std::string error = fmt::format(
            "{} of {} frames painted where they changed differ from the whole", differing, frames);
        state.SkipWithError(error.c_str());
    }
}

// ---- starting and memory

/// A returning player's start, up to the farm on the screen and taking input, which should be about 2
/// seconds, and on until the camera's glide in has ended: in real time, with each frame played and drawn, and
/// in the game's time, which counts the waits and animations of the start.
void GameReturningStart(benchmark::State& state) {
    Game game(0);
    StartTimes sum;
    for ([[maybe_unused]] auto round : state) {
        const StartTimes times = game.Restart();
        sum.wallToFarm += times.wallToFarm;
        sum.gameToFarm += times.gameToFarm;
        sum.wallToRest += times.wallToRest;
        sum.gameToRest += times.gameToRest;
        state.SetIterationTime(times.wallToFarm);
    }
    const auto average = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["farm_wall_s"] = average(sum.wallToFarm);
    state.counters["farm_game_s"] = average(sum.gameToFarm);
    state.counters["at_rest_wall_s"] = average(sum.wallToRest);
    state.counters["at_rest_game_s"] = average(sum.gameToRest);
}

constexpr int kHourFrames = 60 * 60 * 60;
constexpr int kTenMinutesFrames = kHourFrames / 6;
/// An hour of drawing every frame would take the better part of one here.
constexpr int kDrawOneFrameIn = 30;

/// The resident memory on the starting farm: its peak, from the program's start, should stay within 280 MiB,
/// and it should not grow over an hour of play.
void GameMemoryOverAnHour(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        Game game(0);
        game.Settle(kTenMinutesFrames, kDrawOneFrameIn);
        state.counters["peak_mib"] = StatusMiB("VmHWM:");
        const double early = StatusMiB("VmRSS:");
        ResetPeakMemory();
        game.Settle(kHourFrames - kTenMinutesFrames, kDrawOneFrameIn);
        state.counters["rss_at_10_min_mib"] = early;
        state.counters["rss_at_1_h_mib"] = StatusMiB("VmRSS:");
        state.counters["peak_after_10_min_mib"] = StatusMiB("VmHWM:");
    }
}

// ---- traffic

constexpr int kOwnVehicles = 20;
/// Frames between two of the player's vans setting off, so that they spread along the road.
constexpr int kVanSpacingFrames = 40;
constexpr int kTrafficFrames = 600;

/// The player's vans, driving up and down the lanes of the main road, each setting off again once it is off
/// the field.
class Convoy {
public:
    explicit Convoy(TransportManager& transport) : _transport(transport) {
        const LibraryItemPtr van = Library::instance().getItemById("farm_van");
        for (int i = 0; i < kOwnVehicles; ++i) {
            _vans.push_back({std::make_shared<VehicleVO>(van), nullptr, i % 2 + 1});
        }
    }

    ~Convoy() {
        for (Van& van : _vans) {
            if (van.drive && !van.drive->isKilled()) {
                van.drive->cancelAction();
            }
            van.vehicle->activeAction.reset();
        }
    }

    /// Sets off the vans whose turn it is and that are not on the road.
    void Frame(int frame) {
        const int due = std::min<int>(kOwnVehicles, frame / kVanSpacingFrames + 1);
        for (int i = 0; i < due; ++i) {
            Van& van = _vans[i];
            if (van.drive && !van.drive->isKilled()) {
                continue;
            }
            van.drive = std::make_shared<ActionMoveVehicleAnimationTwoPoints>(
                &_transport, van.vehicle, _transport.getRoadOfArrival(van.lane),
                _transport.getRoadOfDeparture(van.lane == 1 ? 2 : 1), true, true, 1.0, false);
            ActionManager::instance().startAction(van.drive, _transport.animationQueue());
        }
    }

    int OnTheRoad() const {
        return static_cast<int>(std::ranges::count_if(
            _vans, [](const Van& van) { return van.vehicle->vehicleSprite()->parent() != nullptr; }));
    }

private:
    struct Van {
        VehicleVOPtr vehicle;
        ActionPtr drive;
        int lane;
    };

    TransportManager& _transport;
    std::vector<Van> _vans;
};

/// Takes the passing cars and guests off the field and keeps them off, while the manager is paused.
void StopTraffic(TransportManager& transport) {
    transport.setPause(true);
    for (const VehicleList* vehicles : {&transport.npcVehicles(), &transport.guestShipsActive()}) {
        for (const VehicleVOPtr& vehicle : VehicleList(*vehicles)) {
            if (const ActionPtr drive = vehicle->activeAction) {
                drive->cancelAction();
            }
            // A guest cut short while it waited is still on its road.
            if (vehicle->vehicleSprite()->parent()) {
                vehicle->activeAction.reset();
                vehicle->vehicleSprite()->removeFromParent();
                transport.onNPCVehicleReturned(vehicle);
            }
        }
    }
}

/// With the passing traffic running and twenty of the player's vans on the roads of the farm of 2,500
/// objects, the whole frame should cost at most 1.3 still frames of that farm without any traffic.
void GameTraffic(benchmark::State& state) {
    Game game(kObjectsCompared);
    TransportManager& transport = TransportManager::Current();
    StopTraffic(transport);
    // Past the camera's glide in, so that both measure the same view.
    game.Settle(kSettleFrames * 3);
    std::vector<double> still;
    std::vector<double> stillScreens;
    for (int i = 0; i < kFrames; ++i) {
        still.push_back(game.TimedFrame().second);
        stillScreens.push_back(game.Screen());
    }

    transport.setPause(false);
    Convoy convoy(transport);
    int frame = 0;
    for (; frame < kOwnVehicles * kVanSpacingFrames; ++frame) {
        convoy.Frame(frame);
        game.Settle(1);
    }
    std::vector<double> frames;
    std::vector<double> steps;
    std::vector<double> screens;
    int onTheRoad = kOwnVehicles;
    for (auto _ : state) {
        convoy.Frame(frame++);
        const auto [step, whole] = game.TimedFrame();
        frames.push_back(whole);
        steps.push_back(step);
        screens.push_back(game.Screen());
        state.SetIterationTime(whole);
        onTheRoad = std::min(onTheRoad, convoy.OnTheRoad());
    }
    const double stillFrame = Median(still) / Median(stillScreens);
    const double screen = Median(screens);
    state.counters["still_frame_vs_screen"] = stillFrame;
    state.counters["frame_vs_screen"] = Median(frames) / screen;
    state.counters["step_vs_screen"] = Median(steps) / screen;
    state.counters["traffic_vs_still"] = Median(frames) / screen / stillFrame;
    state.counters["worst_vs_still"] = Worst(frames) / screen / stillFrame;
    state.counters["passing_cars"] = static_cast<double>(transport.npcVehiclesActive().size());
    state.counters["own_on_the_road"] = onTheRoad;
}

BENCHMARK(GameKeptPicture)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GameIdleInWindow)
    ->ArgNames({"objects", "whole"})
    ->Args({0, 0})
    ->Args({kObjectsCompared, 0})
    ->Args({0, 1})
    ->Args({kObjectsCompared, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(GameMemoryOverAnHour)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GameReturningStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(GameTraffic)->Iterations(kTrafficFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void FramesOn(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"objects", "far", "pan"});
    for (const int objects : {0, kObjectsCompared, 10'000}) {
        for (const int zoom : {kNearest, kFarthest}) {
            for (const int motion : {kStill, kPanning}) {
                benchmark->Args({objects, zoom, motion});
            }
        }
    }
}
BENCHMARK(GameFrame)->Apply(FramesOn)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameFrameWithMissions)
    ->ArgName("far")
    ->Arg(kNearest)
    ->Arg(kFarthest)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GameActions)
    ->Arg(0)
    ->Arg(kObjectsCompared)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvale
