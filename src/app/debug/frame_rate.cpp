/*
 * Sets and measures the drawing rate. FpsMeter listens to the Drawn event only while enabled and
 * feeds two gauges, one by pictures and one by fixed steps.
 */
#include "app/debug/frame_rate.h"

#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/window/draw_rate.h"

namespace brumvale {
namespace {

constexpr int kUpdateEveryFrames = 30;
constexpr int kFixedUpdateEveryFrames = 13;

} // namespace

void FrameRateManager::OnStart() {
    CallAfter(1.0f, {this, [this] { engine::Scene::Get<engine::DrawRate>().target = FrameRate; }});
}

FpsMeter::FpsMeter(engine::Label& drawnText, engine::Label& fixedText)
    : _drawn{drawnText, kUpdateEveryFrames}, _fixed{fixedText, kFixedUpdateEveryFrames} {}

void FpsMeter::OnEnable() {
    engine::Scene::Get<engine::DrawRate>().Drawn.Add({this, &FpsMeter::OnDrawn});
}

void FpsMeter::OnDisable() {
    engine::Scene::Get<engine::DrawRate>().Drawn.Remove({this, &FpsMeter::OnDrawn});
}

void FpsMeter::OnFixedStep() {
    _fixed.Count(engine::kFixedStepSeconds);
}

// Shows the average since the last update, cut to a whole number: 30 pictures in 0.5 seconds give
// 60. While no time has passed it goes on counting, which avoids a division by zero.
void FpsMeter::Gauge::Count(float seconds) {
    timePassed += seconds;
    if (++count >= updateEvery && timePassed > 0.0f) {
        text->SetText(std::to_string(static_cast<int>(static_cast<float>(count) / timePassed)));
        count = 0;
        timePassed = 0.0f;
    }
}

} // namespace brumvale
