/*
 * Shows a small dark plate with a ring of dots that keeps moving while the player waits.
 * ShowWaitTimer opens the window as a child, Build mounts the plate with the effect on it,
 * OnCreate makes the dots once, and OnFrame places them anew from the frame number alone, so no
 * position is carried from one frame to the next.
 */
#include "windows/wait/wait_timer.h"

#include "engine/scene/clock.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

#include <cmath>
#include <numbers>

namespace brumvale {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// The last dot closes the ring on the first.
constexpr float kAngleStep = kFullTurn / (WaitTimerEffect::numElements - 1);
// Radians a frame
constexpr float kTurnRate = 0.08f / kFullTurn;
constexpr float kSwingRate = 0.2f / kFullTurn;
constexpr float kSwellRate = 0.05f / kFullTurn;
constexpr float kMostSwell = 1.5f;
constexpr float kDotSize = 8.0f;

} // namespace

void UserInterface::ShowWaitTimer() {
    Windows().OpenChild(SingleWindow<WaitTimer>());
}

void WaitTimer::Build() {
    Mount(kit::Element::Create("Content").Frame(skin::kDarkPlate).Size(190).With<WaitTimerEffect>());
}

void WaitTimerEffect::OnCreate() {
    for (int index = 0; index < numElements; ++index) {
        kit::Icon(skin::kDisc, kDotSize)
            .Named(fmt::format("element_{}", index))
            .Pin(engine::anchor::kCenter)
            .Under(node())
            .Into(_elements);
    }
}

void WaitTimerEffect::OnFrame() {
    const auto frame = static_cast<float>(engine::Time().frame);
    // Runs from 60 through 0 to -60. Below zero the ring is mirrored, which reads as its far side
    // coming round.
    const float width = radius * std::sin(kSwingRate * frame);
    for (size_t index = 0; index < _elements.size(); ++index) {
        const float place = static_cast<float>(index) * kAngleStep;
        const float angle = place + kTurnRate * frame;
        engine::Widget::Of(*_elements[index]).SetOffset({width * std::sin(angle), radius * std::cos(angle)});
        // The absolute value keeps the scale between 1 and 2.5, so a dot never shrinks below its
        // own size.
        _elements[index]->SetLocalScale(1 + kMostSwell * std::abs(std::sin(place + kSwellRate * frame)));
    }
}

} // namespace brumvale
