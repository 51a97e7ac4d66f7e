/*
 * Counts idle seconds and, once enough have passed without a break, draws at random between
 * recalling a mission requirement, recalling a vehicle and doing nothing. Engine ticks arrive in
 * OnTimer, which thins them out to one Step a second; Step checks that the player is free and
 * hands over to RemindMission or RemindVehicle. They share _time, which an interruption or a
 * reminder puts back to zero.
 */
#include "missions/tutorial/reminder.h"

#include "content/globals/game_constants.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/time/timer.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/tutorial/target_checker.h"
#include "transport/transport_manager.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

#include <algorithm>
#include <cmath>

namespace brumvale {
namespace {

/// The timer ticks at every fixed step; the idle count goes on by whole timer steps.
constexpr int kFixedStepsPerTimerStep =
    static_cast<int>(Reminder::TIMER_STEP / (engine::kFixedStepSeconds * 1000.0f) + 0.5f);
/// The kinds of reminder are drawn from this many, so that a step may also remind of nothing.
constexpr float kReminderDraws = 3.0f;

} // namespace

Reminder::Reminder() {
    if (!REMINDER_ENABLED) {
        return;
    }
    // A reminder built while the flag is off has no timer, and turning the flag on later does not
    // start it.
    _timer = std::make_unique<Timer>(TIMER_STEP, 0);
    _timer->addEventListener(TimerEvent::TIMER, {this, &Reminder::OnTimer});
    _timer->start();
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the complete
// type to delete it.
Reminder::~Reminder() = default;

void Reminder::OnTimer() {
    if (++_fixedSteps < kFixedStepsPerTimerStep) {
        return;
    }
    // Cleared before the step, so that a step that throws is still followed by a full interval.
    _fixedSteps = 0;
    try {
        Step();
    } catch (const std::exception& error) {
        engine::LogError("reminder {}", error.what());
    }
}

void Reminder::Step() {
    ++_time;
    const GameController* game = GameController::instance();
    if (!game || _paused || TargetChecker::Blocked() || game->gameMode() != GameConstants::MODE_USE ||
        WindowsManager::Instance().IsAnyWindowOpened()) {
        _time = 0;
        return;
    }
    if (_time <= TIME_REMIND) {
        return;
    }
    // The first draw comes at step 321. A random value of 0.2 gives 0, a mission; 0.5 gives 1, a
    // vehicle; 0.9 gives 2, nothing, which leaves _time alone, so the next step draws again.
    switch (static_cast<int>(std::floor(engine::RandomValue() * kReminderDraws))) {
    case REMIND_MISSION:
        RemindMission();
        break;
    case REMIND_VEHICLE:
        RemindVehicle();
        break;
    default:
        break;
    }
}

void Reminder::RemindMission() {
    MissionManager* missions = MissionManager::instance();
    if (!missions) {
        return;
    }
    // A requirement's help may start or end missions.
    const MissionList started = missions->missionStarted();
    for (const MissionPtr& mission : started) {
        if (mission->tutorial) {
            continue;
        }
        const MissionRequirementList requirements = mission->finishRequirements;
        for (const MissionRequirementPtr& requirement : requirements) {
            const engine::Handle<MissionRequirement> handle = requirement.get();
            // showHelpReminder is asked last because it has an effect. A requirement that declines
            // is not noted and may be asked again; if none accepts, _time runs on.
            if (std::ranges::find(_shownReqs, handle) != _shownReqs.end() || requirement->isFulfilled() ||
                !requirement->showHelpReminder()) {
                continue;
            }
            _shownReqs.push_back(handle);
            _time = 0;
            return;
        }
    }
}

void Reminder::RemindVehicle() {
    // Reset before the search, so even a search that finds no vehicle starts the whole wait again.
    _time = 0;
    const TransportManager* transport = TransportManager::instance();
    if (!transport) {
        return;
    }
    const VehicleList& withReward = transport->getVehiclesWithReward();
    const VehicleList& waiting = withReward.empty() ? transport->getVehiclesWaitingForActions() : withReward;
    if (waiting.empty()) {
        return;
    }
    AudioManager::PlayFaFa();
    VantrelGUI::instance().showHelpArrowOnVehicle(nullptr, waiting.front(), false, 0);
}

} // namespace brumvale
