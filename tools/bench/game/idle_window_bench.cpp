#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"
#include "bench/virtual_display.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/window/draw_rate.h"
#include "gameplay/input/input_event_manager.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace brumvale::bench {
namespace {

using playtest::Stage;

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

constexpr double kIdleSettleSeconds = 1.0;
constexpr double kIdleSeconds = 10.0;
constexpr int kIdleScreens = 30;
constexpr double kIdleLimit = 0.5;
constexpr double kPanLimit = 1.0;

/// A finger held on the field and dragged to and fro between two points of the screen, at a player's pace.
struct Drag {
    static constexpr engine::Vec2 kFrom{340.0f, 420.0f};
    static constexpr engine::Vec2 kTo{940.0f, 220.0f};
    static constexpr float kPixelsASecond = 600.0f;

    bool held = false;
    /// How far along the way to and fro, in pixels.
    float along = 0.0f;
    std::chrono::steady_clock::time_point last;

    /// Moves the finger on by the time since the last frame.
    void Move(engine::Input& input) {
        const auto now = std::chrono::steady_clock::now();
        if (!held) {
            input.MoveMouse(kFrom);
            input.PressMouse(kFrom);
            held = true;
        } else {
            const float way = engine::Length(kTo - kFrom);
            along = std::fmod(along + kPixelsASecond * std::chrono::duration<float>(now - last).count(),
                              2.0f * way);
            const float there = along <= way ? along : 2.0f * way - along;
            input.MoveMouse(kFrom + (kTo - kFrom) * (there / way));
        }
        last = now;
    }
};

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
    double paintedUnder = 0.0;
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
    /// Set while the field is dragged for the whole run.
    std::optional<Drag> drag;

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
        if (drag) {
            drag->Move(engine.input());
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
        paintedUnder += engine.stats().paintedUnder;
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

/// The processor time of the whole process over 10 s of the farm, played in real time at 60 frames a second
/// in a window of an X server of its own, in screens of blended pixels a frame, on the starting farm and at
/// 2,500 objects: idle, or with the field dragged to and fro all the while. With `whole`, every frame is
/// painted whole, for comparison.
void PlayInWindow(benchmark::State& state, bool panning) {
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
        if (panning) {
            run.drag.emplace();
        }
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
    // Of the field under the clouds and buttons, when it is kept apart.
    state.counters["field_painted_share"] = run.frames ? run.paintedUnder / run.frames : 0.0;
    const double screens = run.frames ? run.cpu / run.frames / screen : 0.0;
    const std::string_view figure = panning ? "pan_screens_a_frame" : "idle_screens_a_frame";
    state.counters[std::string(figure)] = screens;
    // Of which the game's own thread, the rest being the driver's drawing threads.
    state.counters["game_thread_screens_a_frame"] = run.frames ? run.gameThread / run.frames / screen : 0.0;
    state.counters["window_differing_pixels"] = static_cast<double>(run.differing);
    if (run.differing > 0) {
        state.SkipWithError(
            fmt::format("The window shows another picture than the same frame painted whole {}",
                        run.differing)
                .c_str());
    }
    if (!whole) {
        HoldToLimits(state, {{figure, panning ? kPanLimit : kIdleLimit}});
    }
}

/// At most 0.5 screens a frame.
void GameIdleInWindow(benchmark::State& state) {
    PlayInWindow(state, false);
}

/// At most one screen a frame, dragged at 600 pixels a second.
void GamePanInWindow(benchmark::State& state) {
    PlayInWindow(state, true);
}

/// Each on the starting farm and the large one, painted only where it changed and painted whole.
void OnBothFarmsBothWays(benchmark::internal::Benchmark* each) {
    each->ArgNames({"objects", "whole"})
        ->Args({0, 0})
        ->Args({kObjectsCompared, 0})
        ->Args({0, 1})
        ->Args({kObjectsCompared, 1})
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
}

} // namespace

void RegisterIdleWindowBenchmarks() {
    BENCHMARK(GameIdleInWindow)->Apply(OnBothFarmsBothWays);
    BENCHMARK(GamePanInWindow)->Apply(OnBothFarmsBothWays);
}

} // namespace brumvale::bench
