/*
 * Places the lamps evenly on a circle and keeps their images in order around it, so that a task
 * started on enabling can swap the colours of neighbours for as long as it runs.
 */
#include "shop/wheel/fortune_wheel_lights.h"

#include "engine/widgets/image.h"
#include "ui/kit/kit.h"

#include <numbers>

namespace brumvale {
namespace {

constexpr float kRadius = 158.0f;
constexpr float kLampSize = 20.0f;
constexpr float kSecondsBetweenSwitches = 1.0f;
constexpr engine::Color kOff = engine::Color::Hex(0x9a8a70, 0.85f);

} // namespace

void FortuneWheelLights::Build() {
    using namespace kit;
    static_assert(kLamps % 2 == 0, "the lamps are switched in pairs");
    Element lights = Element(node()).PassPointer();
    for (int i = 0; i < kLamps; ++i) {
        // The half step puts the lamps on either side of the top instead of on it: with 16 lamps
        // the first stands at 11.25 degrees and the second at 33.75.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kLamps;
        const Element lamp =
            Icon("shop/wheel_lamp", kLampSize)
                .Named("Lamp")
                .Pin(anchor::kCenter, {std::sin(angle) * kRadius, std::cos(angle) * kRadius});
        lights.Add(lamp);
        _lights.emplace_back(&lamp.Get<engine::Image>());
    }
}

void FortuneWheelLights::OnEnable() {
    StartTask(Blink());
}

engine::Task FortuneWheelLights::Blink() {
    co_await engine::Seconds(kSecondsBetweenSwitches);
    while (true) {
        Switch();
        co_await engine::Seconds(kSecondsBetweenSwitches);
    }
}

void FortuneWheelLights::Switch() {
    // Flipped before use: _even starts as true, so the first switch makes it false and lights the
    // odd lamps.
    _even = !_even;
    for (std::size_t i = 0; i + 1 < _lights.size(); i += 2) {
        _lights[i]->SetColor(_even ? engine::Color{} : kOff);
        _lights[i + 1]->SetColor(_even ? kOff : engine::Color{});
    }
}

} // namespace brumvale
