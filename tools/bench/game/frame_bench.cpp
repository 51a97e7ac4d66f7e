#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"

#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

#include <benchmark/benchmark.h>

#include <map>

namespace brumvale::bench {
namespace {

using engine::Vec2;

enum Motion { kStill, kPanning };

/// A swipe across the screen, as a player's finger makes it, a few times one way and then back.
constexpr Vec2 kSwipeStart(1100.0f, 600.0f);
constexpr Vec2 kSwipeEnd(180.0f, 120.0f);
constexpr int kSwipeMoves = 40;
constexpr int kSwipeFrames = 46;
constexpr int kSwipesEachWay = 4;

constexpr double kMostFrameScreens = 7.0;
constexpr double kMostDrawCalls = 50.0;
constexpr double kMostStepScreens = 1.5;
constexpr double kMostVs2500 = 2.0;
constexpr double kMostWorstVsStill = 2.0;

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
    HoldToLimits(state, {{"draw_calls", kMostDrawCalls},
                         {"step_vs_screen", kMostStepScreens},
                         {"vs_2500_still", kMostVs2500},
                         {"worst_vs_still", kMostWorstVsStill}});
    if (objects == kObjectsCompared) {
        HoldToLimits(state, {{"frame_vs_screen", kMostFrameScreens}});
    }
}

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

} // namespace

void RegisterFrameBenchmarks() {
    BENCHMARK(GameFrame)->Apply(FramesOn)->Iterations(kFrames)->UseManualTime()->Unit(
        benchmark::kMillisecond);
}

} // namespace brumvale::bench
