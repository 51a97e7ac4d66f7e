#pragma once

// The whole game at 1280x720, offscreen, on the starting farm and on full farms, measured against the cost of
// one screen of blended pixels drawn in the same run, so that the figures hold on a slow or busy machine. The
// frames are painted whole, as when the camera moves; the idle farm in a real window paints what changed.

#include "engine/platform/files.h"
#include "field/geometry/cell.h"
#include "playtest/commands.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace benchmark {
class State;
} // namespace benchmark

namespace brumvale::bench {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrames = 240;
constexpr int kSettleFrames = 240;

enum Zoom { kNearest, kFarthest };

constexpr float kZoomNotches = 30.0f;
constexpr int kObjectsCompared = 2'500;

/// Where the fortune wheel of `FarmExtras` stands, on a free place of the starting land: its corner, and a
/// cell inside it that a tap opens it from.
constexpr Cell kFortuneWheel{12, 10};
constexpr Cell kFortuneWheelTapped{13, 11};

/// What a farm holds besides the starting farm's.
struct FarmExtras {
    /// The fortune wheel beside the farmhouse, and the level that lets it turn.
    bool fortuneWheel = false;
};

/// The starting farm with `count` more objects on new land beside it, one on each 2x2 block; or the starting
/// farm alone for 0. It is written as a patch over the starting farm, which a session plays with the
/// missions done.
std::filesystem::path WriteFarm(const std::filesystem::path& folder, int count, FarmExtras extras = {});

/// Covers a hidden 1280x720 picture with a half-transparent texture of the same size, blended, and waits for
/// it. Whatever it binds is put back, so that the game's next frame finds its own state.
class BlendedScreen {
public:
    BlendedScreen();
    double Seconds();

private:
    // GL's names, in the plain type that GLuint stands for, so that this header needs no GL header.
    unsigned int _program = 0;
    unsigned int _source = 0;
    unsigned int _target = 0;
    unsigned int _framebuffer = 0;
    unsigned int _vertices = 0;
    unsigned int _buffer = 0;
};

double Median(std::vector<double> values);

/// A figure of a benchmark's counters and the most that it may be, as the README's table gives it.
struct Limit {
    std::string_view figure;
    double most = 0.0;
};

/// Says plainly, in the benchmark's line of the report and on the error stream, which of these figures are
/// over their limits; a figure that the benchmark did not give is passed over.
void HoldToLimits(benchmark::State& state, std::initializer_list<Limit> limits);
double Worst(const std::vector<double>& values);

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
    explicit Game(int objects, FarmExtras extras = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    int objects() const { return _objects; }
    engine::Engine& engine() { return _stage.session.game().engine(); }
    playtest::Session& session() { return _stage.session; }

    /// Plays a line of a playtest script.
    void Play(std::string_view line);
    /// Plays these lines, and gives the times of each frame played in them: of the step, and of the whole
    /// frame.
    std::vector<std::pair<double, double>> FramesOf(std::initializer_list<std::string_view> lines);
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
    playtest::SessionOptions OptionsFor(int objects, FarmExtras extras);
    /// Each frame measured here is painted whole, as when the camera moves.
    void StartPaintingWhole();
    void Frame(engine::Engine& engine);

    int _objects;
    engine::TemporaryFolder _folder;
    int _drawEvery = 1;
    long _frame = 0;
    std::optional<BlendedScreen> _screen;
    playtest::Stage _stage;
};

} // namespace brumvale::bench
