#pragma once

#include "engine/core/handle.h"
#include "missions/fwd.h"

#include <memory>
#include <vector>

namespace brumvale {

class Timer;

/// Points an idle player at something to do: after a long quiet time in use mode, with no window open and no
/// obligatory arrow, the help of one open mission requirement, or a vehicle that waits for the player. Each
/// requirement is recalled once a session. It runs only while REMINDER_ENABLED is on, which it is not.
class Reminder : public engine::Tracked {
public:
    static inline bool REMINDER_ENABLED = false;
    /// Milliseconds between the steps of the idle count.
    static constexpr int TIMER_STEP = 1000;
    /// Idle steps before a reminder.
    static constexpr int TIME_REMIND = 320;
    static constexpr int REMIND_MISSION = 0;
    static constexpr int REMIND_VEHICLE = 1;
    static constexpr int REMIND_VEHICLE_SEND = 2;

    Reminder();
    ~Reminder() override;
    Reminder(const Reminder&) = delete;
    Reminder& operator=(const Reminder&) = delete;

    /// The player has acted: the idle time starts again.
    void reset() { _time = 0; }
    /// While a friend's field is shown, nothing of the player's own is recalled.
    bool pause() const { return _paused; }
    void setPause(bool paused) { _paused = paused; }
    void remindVehicleSend() {}

private:
    void OnTimer();
    void Step();
    void RemindMission();
    void RemindVehicle();

    int _time = 0;
    bool _paused = false;
    /// Fixed steps of the engine since the last idle step.
    int _fixedSteps = 0;
    std::unique_ptr<Timer> _timer;
    std::vector<engine::Handle<MissionRequirement>> _shownReqs;
};

} // namespace brumvale
