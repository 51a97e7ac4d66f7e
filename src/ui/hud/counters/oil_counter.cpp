/*
 * Shows oil through a RollingNumber, whose Rolled signal rewrites the text at each step, while
 * OnFrame keeps the timer. SetFreeOilFinishTime swaps the text for the infinity sign.
 */
#include "ui/hud/counters/oil_counter.h"

#include "foundation/util/utils.h"
#include "gameplay/common/report.h"
#include "ui/hud/counters/rolling_number.h"
#include "ui/hud/hud_kit.h"

#include <fmt/format.h>

namespace brumvale {

kit::Element OilCounter::Create(engine::Callback onClick) {
    using namespace kit;
    const Element amount = Readout(kGaugeTextWidth).Named("Amount");
    const Element infinity = Picture("hud/infinity").Named("Infinity").Hidden();
    const Element timer = Pill(Icon("icons/time", 22), Readout(58, skin::Outlined(18)))
                              .Named("Timer")
                              .Pad({10, 2})
                              .Gap(3)
                              .Hidden();
    const Element gauge = RefillGauge("hud/fuel", Layers(amount, infinity), std::move(onClick));
    gauge.Add(timer.Pin(anchor::kTop, {7, -46}));

    auto& counter = gauge.node().Add<OilCounter>();
    amount.Into(counter._oilText);
    infinity.Into(counter._oilInfinitySign);
    timer.Into(counter._oilTimer).Into(counter._oilTimerText);
    gauge.Into(counter._oilCurrent);
    counter._oilCurrent->Rolled.Add({&counter, &OilCounter::ShowAmount});
    return gauge;
}

void OilCounter::Update(int value, int max, std::uint32_t secondsLeft) {
    // With a new maximum the number jumps instead of rolling.
    if (max == _oilMax) {
        _oilCurrent->RollTo(value);
    } else {
        Reset(value, max);
    }
    // Stored last, because Reset sets it to 0.
    _nextOilSecondsLeft = secondsLeft;
}

void OilCounter::Reset(int value, int max) {
    // Set before the jump, which calls ShowAmount at once and so needs the new maximum.
    _oilMax = max;
    _nextOilSecondsLeft = 0;
    _oilCurrent->JumpTo(value);
}

void OilCounter::SetFreeOilFinishTime(std::uint32_t finishTime) {
    _freeOilFinishTime = finishTime;
    const bool free = UnixNow() < finishTime;
    _oilInfinitySign->SetActive(free);
    _oilText->node().SetActive(!free);
}

void OilCounter::OnFrame() {
    const std::uint32_t now = UnixNow();
    // The end of free oil goes before the next unit: at 1000 with a finish time of 1090 the timer
    // shows 90 seconds, and from 1090 on it shows the wait for oil.
    const std::uint32_t seconds = now < _freeOilFinishTime ? _freeOilFinishTime - now : _nextOilSecondsLeft;
    // The exchange stores the new value and returns the old, so the widgets are touched only when
    // the seconds change.
    if (seconds != std::exchange(_shownSeconds, seconds)) {
        _oilTimer->SetActive(seconds != 0);
        _oilTimerText->SetText(Utils::secondsLeftToHuman_MM_SS(seconds));
    }
}

void OilCounter::ShowAmount(std::int64_t value) {
    _oilText->SetText(fmt::format("{}/{}", value, _oilMax));
}

} // namespace brumvale
