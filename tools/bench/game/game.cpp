/*
 * Builds farm files of a chosen size, runs the whole game on them, and times its frames against
 * one blended screen drawn in the same GL context. A Game writes its farm into its own temporary
 * folder and hands the session a frame hook, so frames that the session plays come through
 * Game::Frame, while TimedFrame steps and draws the engine directly. The session is started twice
 * on construction, and again by Restart. The blended screen belongs to one start: it is made when
 * first asked for and dropped before the session quits. Timings are in seconds throughout.
 */
#include "bench/game/game.h"

#include "bench/timing.h"
#include "engine/engine.h"
#include "engine/http/http.h"
#include "engine/platform/files.h"
#include "field/geometry/cell.h"
#include "foundation/util/json.h"
#include "playtest/script.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>

namespace brumvale::bench {
namespace {

// The longest wait both for the farm to appear after a restart and for the replies due before a
// timed frame.
constexpr float kLongestReplySeconds = 60.0f;

// ---- the farms

constexpr int kSectorCells = 8;
constexpr int kBlockCells = 2;
// (8 / 2) * (8 / 2) = 16 blocks, and so at most 16 objects, to a sector.
constexpr int kBlocksInSector = (kSectorCells / kBlockCells) * (kSectorCells / kBlockCells);
/// Land may be bought between the main road and the shore, in these columns of sectors.
constexpr int kLandColumns[] = {0, 8, 16, 24, 32};
/// The starting farm's land, which the full farm's surrounds.
constexpr CellRect kStartingLand = CellRect::Between(0, -8, 15, 23);
// Integer division takes this down to the corner of its sector: 4 / 8 * 8 = 0, so the rows start
// at y = 0.
constexpr int kLandMiddleY = 4;
/// The first level at which the wheel turns.
constexpr int kFortuneWheelLevel = 6;

/// What stands on each 2x2 block of a full farm, in turn: crops, trees, roads and small decorations.
constexpr const char* kBlockObjects[] = {
    "wheat|{}|{}|1|0",   "corn|{}|{}|1|0", "carrots|{}|{}|1|0", "tree_oak|{}|{}",  "apple_tree|{}|{}|2|0",
    "flowers_red|{}|{}", "road_2x2|{}|{}", "bush|{}|{}",        "tree_pine|{}|{}", "stone_01|{}|{}",
    "haystack|{}|{}",    "fence|{}|{}",    "street_lamp|{}|{}", "wheat|{}|{}|1|0", "bench|{}|{}",
};

/// The corners of as many sectors beside the starting land, row after row outward from it.
std::vector<Cell> NewLand(int sectors) {
    std::vector<Cell> corners;
    // The rows have no fixed end: they go on outward until there are enough corners. With a middle
    // of 0 they lie at y = 0, -8, 8, -16 and so on.
    for (int row = 0; static_cast<int>(corners.size()) < sectors; ++row) {
        // Rows alternate on either side of the middle: 0, -1, 1, -2, ...
        const int y =
            kLandMiddleY / kSectorCells * kSectorCells + (row % 2 ? -(row + 1) / 2 : row / 2) * kSectorCells;
        for (const int x : kLandColumns) {
            // The size is tested here as well as in the outer loop, so that the last row can stop
            // partway and the result holds exactly the number asked for.
            if (!kStartingLand.Contains({x, y}) && static_cast<int>(corners.size()) < sectors) {
                corners.push_back({x, y});
            }
        }
    }
    return corners;
}

GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

} // namespace

std::filesystem::path WriteFarm(const std::filesystem::path& folder, int count, FarmExtras extras) {
    // The name carries the count alone, so in one folder a second farm of the same count replaces
    // the first, whatever its extras.
    std::filesystem::path file = folder / fmt::format("farm_{}.json", count);
    // A patch over the starting farm, so that the session gives it a player's missions: the tutorial done,
    // with no arrow that holds the hand to its next step and no window of its own in the way.
    Json farm = {{"patch", true}, {"objects", Json::object()}};
    Json& objects = farm["objects"];
    int id = 1000;
    int placed = 0;
    // Rounds up to whole sectors: 2,500 objects need (2500 + 15) / 16 = 157, of which the last
    // holds only 4. For 0 objects it gives 0, and no land is opened.
    for (const Cell corner : NewLand((count + kBlocksInSector - 1) / kBlocksInSector)) {
        objects[std::to_string(id++)] = fmt::format("opened_territory|{}|{}", corner.x, corner.y);
        for (int block = 0; block < kBlocksInSector && placed < count; ++block, ++placed) {
            // Blocks fill the sector row by row, four to a row: block 5 is column 1, row 1, which
            // lies 2 cells right and 2 down from the corner.
            const Cell cell =
                corner + Cell{block % (kSectorCells / kBlockCells), block / (kSectorCells / kBlockCells)} *
                             kBlockCells;
            // The count runs on from sector to sector. As there are 15 kinds for 16 blocks, each
            // sector starts one kind later than the one before: the second starts at 16 % 15 = 1,
            // with corn.
            const char* kind = kBlockObjects[placed % std::size(kBlockObjects)];
            objects[std::to_string(id++)] = fmt::format(fmt::runtime(kind), cell.x, cell.y);
        }
    }
    if (extras.fortuneWheel) {
        objects[std::to_string(id++)] =
            fmt::format("fortune_wheel|{}|{}|3|0", kFortuneWheel.x, kFortuneWheel.y);
        farm["profile"] = {{"level", std::to_string(kFortuneWheelLevel)}};
    }
    // The stream is a temporary, so it is flushed and closed by the end of this statement, before
    // the caller gets the path to read.
    std::ofstream(file) << farm.dump();
    return file;
}

// ---- one screen of blended pixels, drawn with plain OpenGL beside the game's own state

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

    // The game's bindings are noted before the first of ours and put back at the end. The array
    // buffer needs its own entry, since a vertex array does not hold that binding.
    GLint texture = 0;
    GLint arrayBuffer = 0;
    GLint vertexArray = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);

    std::vector<std::uint8_t> pixels(std::size_t{kWidth} * kHeight * 4);
    // Colour bytes stay at 127 or less, below the alpha of 128, as premultiplied colour requires.
    // Byte 20, for example, is 140 % 128 = 12.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Premultiplied, half covering.
        pixels[i] = i % 4 == 3 ? 128 : static_cast<std::uint8_t>((i * 7) % 128);
    }
    for (GLuint* name : {&_source, &_target}) {
        glGenTextures(1, name);
        glBindTexture(GL_TEXTURE_2D, *name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     name == &_source ? pixels.data() : nullptr);
        // Only level 0 is given. The default minifying filter expects mipmaps, and without this
        // line the texture would be incomplete and not sample its picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glGenFramebuffers(1, &_framebuffer);

    // In the order of a triangle strip: the first three corners make one half of the screen, the
    // last three the other.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &_vertices);
    glBindVertexArray(_vertices);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // This records the buffer in the vertex array, so Seconds needs to bind only the vertex array
    // to draw.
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

    // Finishes the work that the game has already queued, which would otherwise be counted in the
    // screen's time.
    glFinish();
    const double seconds = SecondsOf([&] {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _target, 0);
        glViewport(0, 0, kWidth, kHeight);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        // The source is added as it is because its colour is already multiplied by alpha; the
        // target keeps 1 - 128/255, about half.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(_program);
        glBindTexture(GL_TEXTURE_2D, _source);
        glBindVertexArray(_vertices);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Inside the timed part, because a draw call may return before its pixels are done.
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

// ---- the game

void HoldToLimits(benchmark::State& state, std::initializer_list<Limit> limits) {
    // Gathers all the figures that are over into one message, since the label holds a single text.
    // A figure equal to its limit passes; draw_calls of 57 against 50 reads "draw_calls is 57,
    // over its limit of 50".
    std::string over;
    for (const Limit& limit : limits) {
        const auto counter = state.counters.find(std::string(limit.figure));
        if (counter != state.counters.end() && counter->second.value > limit.most) {
            over += fmt::format("{}{} is {:.3g}, over its limit of {:.3g}", over.empty() ? "" : "; ",
                                limit.figure, counter->second.value, limit.most);
        }
    }
    if (!over.empty()) {
        state.SetLabel("OVER LIMIT: " + over);
        fmt::print(stderr, "OVER LIMIT: {}\n", over);
    }
}

// Takes a copy, because nth_element reorders what it works on. For an even number it gives the
// upper of the two middle values, not their mean: 1, 2, 3, 4 gives 3. An empty list gives 0.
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

// Runs while the constructor is still initialising members, so it may use only those declared
// before _stage. _folder must stay ahead of _stage in the class for this.
playtest::SessionOptions Game::OptionsFor(int objects, FarmExtras extras) {
    playtest::SessionOptions options{.farm = WriteFarm(_folder.path(), objects, extras),
                                     .missions = playtest::MissionsAtStart::AfterTutorial};
    options.game.engine.home = _folder.path() / "home";
    options.game.engine.width = kWidth;
    options.game.engine.height = kHeight;
    // The hook keeps a pointer to this Game, which therefore has to stay at one address for as
    // long as the session lives.
    options.frame = [this](engine::Engine& engine) { Frame(engine); };
    return options;
}

Game::Game(int objects, FarmExtras extras) : _objects(objects), _stage(OptionsFor(objects, extras)) {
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
    // Its GL names belong to the context of the start that is about to end; the next call of
    // Screen makes new ones.
    _screen.reset();
    _stage.session.Quit();
    const double before = _stage.session.now();
    // Both clocks are read after the quit, so that only the new start is counted.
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
        // Taken within the condition, at the moment it first holds; until then the condition gives
        // the reason for waiting.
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

// While recording, each frame is drawn and timed, whatever _drawEvery says, and _frame stands
// still. The step is timed inside the whole, so a step of 3 ms and a draw of 5 ms are recorded as
// about 0.003 and 0.008.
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
    // The counter is not reset between calls of Settle: from 10, with _drawEvery at 4, the second
    // frame is the first one drawn. _drawEvery must not be 0.
    if (++_frame % _drawEvery == 0) {
        engine.Draw();
    }
}

void Game::Play(std::string_view line) {
    playtest::Words words(line);
    playtest::ReadCommand(words).play(_stage);
}

std::vector<std::pair<double, double>> Game::FramesOf(std::initializer_list<std::string_view> lines) {
    std::vector<std::pair<double, double>> frames;
    record = &frames;
    for (const std::string_view line : lines) {
        Play(line);
    }
    // The list is a local, so the pointer must be cleared before it is returned, or later frames
    // would be written to a list that is gone.
    record = nullptr;
    return frames;
}

void Game::Settle(int frames, int drawEvery) {
    _drawEvery = drawEvery;
    _stage.session.Step(frames);
    _drawEvery = 1;
}

// Waits a fixed number of frames and does not test whether the view has arrived, so the count must
// outlast the zoom's movement.
void Game::ZoomToEnd(float notches) {
    _stage.hand.TurnWheel(notches);
    Settle(kSettleFrames);
}

// Goes past the session's own stepping and the frame hook, so neither record nor _drawEvery has a
// say: the frame is always drawn.
std::pair<double, double> Game::TimedFrame() {
    // The replies that are due come in first, as in Session::Step, but outside the time.
    engine::Scene::Get<engine::Http>().WaitForReplies(kLongestReplySeconds);
    double step = 0.0;
    const double whole = SecondsOf([&] {
        step = SecondsOf([&] { engine().Step(); });
        engine().Draw();
    });
    // Errors are looked for after the clock has stopped, so that the check adds nothing to the
    // frame.
    _stage.session.CheckErrors();
    return {step, whole};
}

} // namespace brumvale::bench
