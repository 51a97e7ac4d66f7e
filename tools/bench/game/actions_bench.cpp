#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"

#include "engine/engine.h"
#include "field/geometry/cell.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"

#include <benchmark/benchmark.h>

namespace brumvale::bench {
namespace {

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
    ActionFrames result;
    for (const auto& [step, whole] : game.FramesOf(lines)) {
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
    constexpr double kMostFrames = 2.0;
    HoldToLimits(state, {{"open_shop_vs_frame", kMostFrames}, {"placing_whole_vs_frame", kMostFrames}});
}

} // namespace

void RegisterActionsBenchmarks() {
    BENCHMARK(GameActions)
        ->Arg(0)
        ->Arg(kObjectsCompared)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace brumvale::bench
