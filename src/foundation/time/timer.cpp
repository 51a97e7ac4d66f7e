/*
 * Gives every Timer a child node of its own under one shared holder, where a component raises the
 * timer event on each fixed step. Destroying a Timer destroys its node, while Kill destroys the
 * nodes and leaves the Timer objects in place, silent from then on.
 */
#include "foundation/time/timer.h"

#include "engine/scene/scene.h"

namespace brumvale {
namespace {

/// Drives one timer from the engine's fixed step.
class TimerInstance : public engine::Component {
public:
    explicit TimerInstance(Timer& timer) : _timer(timer) {}

    void OnFixedStep() override {
        // The component holds a handle and does not own the timer, so it checks that there is
        // still one to raise the event on.
        if (_timer) {
            _timer->dispatchEvent(TimerEvent(TimerEvent::TIMER));
        }
    }

private:
    engine::Handle<Timer> _timer;
};

engine::Node& Holder() {
    constexpr const char* kName = "Flash_timers";
    engine::Node* holder = engine::Scene::Current().root().Find(kName);
    return holder ? *holder : engine::Node::Create(kName);
}

} // namespace

std::string TimerEvent::toString() const {
    return formatToString({"TimerEvent", "type", "bubbles", "cancelable", "eventPhase"});
}

Timer::Timer(double delay, int repeatCount)
    : _driver(Holder().AddChild("Timer")), _delay(delay), _repeatCount(repeatCount) {
    _driver->Add<TimerInstance>(*this);
}

Timer::~Timer() {
    // Kill may have destroyed the node already.
    if (_driver) {
        _driver->Destroy();
    }
}

void Timer::setDelay(double delay) {
    _delay = delay;
    _running = true;
}

void Timer::reset() {
    _iteration = 0;
    _running = false;
}

void Timer::Kill() {
    Holder().DestroyChildren();
}

} // namespace brumvale
