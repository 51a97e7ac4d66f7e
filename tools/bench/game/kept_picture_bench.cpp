#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"
#include "bench/virtual_display.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gameplay/controller/game_controller.h"
#include "playtest/commands.h"
#include "playtest/script.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <utility>

namespace brumvale::bench {
namespace {

using playtest::Stage;

/// A farm at the level from which nights come.
constexpr const char* kFarmWithNights =
    R"({"patch": true, "profile": {"level": "5", "bonus_taked_daily": "1"}})";
constexpr int kComparedSeconds = 10;
constexpr int kDayInSteps = 12;
constexpr int kDaySeconds = 1200;
/// A finger's swipes across the field, each let go while it moves, so that the field glides on.
constexpr int kSwipeFrames = 40;
constexpr float kZoomNotches = 6.0f;

/// What the window's back buffer holds, with the top row first as a captured picture has it.
engine::Pixels ReadWindow() {
    engine::Pixels pixels(kWidth, kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data().data());
    for (int top = 0, bottom = kHeight - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(pixels.Row(top), pixels.Row(bottom));
    }
    return pixels;
}

/// Whether two pictures show the same colours; a window may keep no alpha.
bool SameColours(const engine::Pixels& a, const engine::Pixels& b) {
    return std::ranges::equal(a.data(), b.data(), [](engine::Rgba x, engine::Rgba y) {
        return x.r == y.r && x.g == y.g && x.b == y.b;
    });
}

/// Plays a minute and more of the game, each frame painted only where it changed and, beside that, whole,
/// and fails on any pixel that differs: idle, panned, gliding and zoomed, in edit mode, with a window open
/// and closing, through a day and its night, and in rain. With `window`, the frames are painted into a window
/// of an X server of its own, over what its back buffer kept, and what it holds is compared.
void GameKeptPicture(benchmark::State& state) {
    const bool inWindow = state.range(0) != 0;
    std::optional<VirtualDisplay> display;
    if (inWindow) {
        try {
            display.emplace(kWidth, kHeight);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    engine::TemporaryFolder folder;
    const std::filesystem::path farm = folder.path() / "farm.json";
    std::ofstream(farm) << kFarmWithNights;
    playtest::SessionOptions options{.farm = farm};
    options.game.engine.width = kWidth;
    options.game.engine.height = kHeight;
    options.game.engine.offscreen = !inWindow;
    long frames = 0;
    long differing = 0;
    long layered = 0;
    double painted = 0.0;
    // Frames in which the camera moved, and those of them painted less than whole.
    long panned = 0;
    long pannedPartly = 0;
    engine::Vec3 camera{0.0f};
    options.frame = [&](engine::Engine& engine) {
        engine.Step();
        engine::Pixels kept;
        if (inWindow) {
            engine.Draw();
            kept = ReadWindow();
        } else {
            kept = engine.Capture();
        }
        painted += engine.stats().painted;
        const engine::Vec3 at = engine::Camera::Main().node().worldPosition();
        if (at != std::exchange(camera, at)) {
            ++panned;
            const engine::DrawStats& stats = engine.stats();
            pannedPartly += stats.painted < 1.0f || (stats.layered && stats.paintedUnder < 1.0f) ? 1 : 0;
        }
        layered += engine.stats().layered ? 1 : 0;
        differing += SameColours(kept, engine.CaptureWhole()) ? 0 : 1;
        ++frames;
    };
    for ([[maybe_unused]] auto round : state) {
        Stage stage(options);
        const auto play = [&](std::string_view line) {
            playtest::Words words(line);
            playtest::ReadCommand(words).play(stage);
        };
        const auto watch = [&](int seconds) { play(fmt::format("wait {}", seconds)); };
        const auto swipe = [&](engine::Vec2 from, engine::Vec2 to) {
            engine::Input& input = stage.session.input();
            input.MoveMouse(from);
            input.PressMouse(from);
            for (int frame = 1; frame <= kSwipeFrames; ++frame) {
                input.MoveMouse(from + (to - from) * (static_cast<float>(frame) / kSwipeFrames));
                stage.session.Step();
            }
            input.ReleaseMouse(to);
            watch(2);
        };
        play("launch");
        watch(kComparedSeconds);
        swipe({900.0f, 300.0f}, {300.0f, 500.0f});
        swipe({300.0f, 500.0f}, {1000.0f, 400.0f});
        play(fmt::format("wheel {}", kZoomNotches));
        watch(2);
        swipe({400.0f, 200.0f}, {700.0f, 600.0f});
        play(fmt::format("wheel {}", -kZoomNotches));
        watch(2);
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
    state.counters["panned_frames"] = static_cast<double>(panned);
    state.counters["panned_partly_frames"] = static_cast<double>(pannedPartly);
    if (differing > 0) {
        const std::string error = fmt::format(
            "{} of {} frames painted where they changed differ from the whole", differing, frames);
        state.SkipWithError(error.c_str());
    }
}

} // namespace

void RegisterKeptPictureBenchmarks() {
    BENCHMARK(GameKeptPicture)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
}

} // namespace brumvale::bench
