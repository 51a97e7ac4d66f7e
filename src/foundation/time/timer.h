#pragma once

#include "foundation/events/event_dispatcher.h"

namespace brumvale {

namespace engine {
class Node;
}

/// What a Timer raises.
class TimerEvent : public FEvent {
public:
    static constexpr const char* TIMER = "timer";

    using FEvent::FEvent;

    std::unique_ptr<FEvent> clone() const override { return CloneOf(*this); }
    std::string toString() const override;
};

/// A steady tick: raises "timer" at every fixed step from its construction until Kill. The delay, the counts
/// and `running` are kept for its user to read and pace nothing.
class Timer : public EventDispatcher {
public:
    explicit Timer(double delay, int repeatCount = 0);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() override;

    double delay() const { return _delay; }
    /// Also sets `running`.
    void setDelay(double delay);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int repeatCount) { _repeatCount = repeatCount; }
    int currentCount() const { return _iteration; }
    bool running() const { return _running; }

    void start() { _running = true; }
    void stop() { _running = false; }
    void reset();

    /// Silences every timer that exists.
    static void Kill();

private:
    engine::Handle<engine::Node> _driver;
    double _delay;
    int _repeatCount;
    int _iteration = 0;
    bool _running = false;
};

} // namespace brumvale
