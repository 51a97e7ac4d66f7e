#include "bench/game/fixture_missions.h"
#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"

#include "missions/manager/mission_manager.h"
#include "shop/wheel/fortune_wheel_window.h"
#include "transport/transport_manager.h"
#include "ui/facade/user_interface.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <utility>
#include <vector>

namespace brumvale::bench {
namespace {

enum Scene { kTripsWindow, kFriendsField, kWheelSpinning };

using Frames = std::vector<std::pair<double, double>>;

constexpr int kStillFrames = 120;
/// Half a minute: far longer than a spin takes once the server has drawn its prize.
constexpr int kMostSpinFrames = 60 * 30;

Frames Measured(Game& game, int count) {
    Frames frames;
    for (int frame = 0; frame < count; ++frame) {
        frames.push_back(game.TimedFrame());
    }
    return frames;
}

/// The frames of a spin, from the tap on Play until the wheel is at rest again with its prize given; empty
/// if the tap did not set it turning or it never comes to rest.
Frames SpinFrames(Game& game) {
    Frames frames = game.FramesOf({"tap FortuneWheelWindow/PlayButton"});
    const auto* wheel = UserInterface::Instance().Find<FortuneWheelWindow>();
    if (!wheel || wheel->State() == FortuneWheelWindow::AnimationState::Idle) {
        return {};
    }
    while (wheel->State() != FortuneWheelWindow::AnimationState::Idle) {
        if (frames.size() >= kMostSpinFrames) {
            return {};
        }
        frames.push_back(game.TimedFrame());
    }
    return frames;
}

std::vector<double> Whole(const Frames& frames) {
    std::vector<double> whole;
    for (const auto& frame : frames) {
        whole.push_back(frame.second);
    }
    return whole;
}

std::vector<double> Steps(const Frames& frames) {
    std::vector<double> steps;
    for (const auto& frame : frames) {
        steps.push_back(frame.first);
    }
    return steps;
}

/// Frames of the farm of 2,500 objects with the passing traffic running and twenty missions started, zoomed
/// out, while a window or a visit is shown: the worst of them should cost at most 2 still frames of
/// that farm, measured just before. The trips window is measured open, after the tap that opens it; the
/// friend's field from the moment the visit's camera has come to rest; the wheel from the tap that spins it
/// until it has stopped and given its prize.
void GameScenes(benchmark::State& state) {
    const auto scene = static_cast<Scene>(state.range(0));
    Game game(kObjectsCompared, {.fortuneWheel = scene == kWheelSpinning});
    game.ZoomToEnd(-kZoomNotches);
    StartFixtureMissions();
    game.Settle(kSettleFrames);
    const double still = Median(Whole(Measured(game, kStillFrames)));

    Frames opening;
    Frames shown;
    for ([[maybe_unused]] auto round : state) {
        switch (scene) {
        case kTripsWindow:
            opening = game.FramesOf({"tap UseMode/TripsButton", "wait 1"});
            shown = Measured(game, kFrames);
            game.Play("tap TripsWindow/Content/CloseButton");
            break;
        case kFriendsField:
            opening =
                game.FramesOf({"tap FriendsButton", "tap text \"Martha Meadows\"", "wait for HomeButton"});
            game.Settle(kSettleFrames);
            shown = Measured(game, kFrames);
            game.Play("tap HomeButton");
            break;
        case kWheelSpinning:
            opening = game.FramesOf(
                {fmt::format("tap cell {} {}", kFortuneWheelTapped.x, kFortuneWheelTapped.y), "wait 1"});
            shown = SpinFrames(game);
            game.Play("tap FortuneWheelWindow/CloseButton");
            break;
        }
        if (shown.empty()) {
            state.SkipWithError("the wheel did not turn, or never came to rest");
            return;
        }
        state.SetIterationTime(Median(Whole(shown)));
    }
    state.counters["still_ms"] = still * 1000.0;
    state.counters["opening_worst_vs_still"] = Worst(Whole(opening)) / still;
    state.counters["median_vs_still"] = Median(Whole(shown)) / still;
    state.counters["worst_vs_still"] = Worst(Whole(shown)) / still;
    state.counters["step_vs_still"] = Median(Steps(shown)) / still;
    state.counters["frames"] = static_cast<double>(shown.size());
    state.counters["passing_cars"] =
        static_cast<double>(TransportManager::Current().npcVehiclesActive().size());
    state.counters["missions_started"] =
        static_cast<double>(MissionManager::Current().missionStarted().size());
    constexpr double kMostVsStill = 2.0;
    HoldToLimits(state, {{"worst_vs_still", kMostVsStill}});
}

} // namespace

void RegisterScenesBenchmarks() {
    BENCHMARK(GameScenes)
        ->ArgName("scene")
        ->Arg(kTripsWindow)
        ->Arg(kFriendsField)
        ->Arg(kWheelSpinning)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace brumvale::bench
