#pragma once

#include "engine/core/handle.h"
#include "field/fwd.h"
#include "fieldview/fwd.h"

#include <deque>

namespace brumvale {

/// Takes the field through night, dawn, day and dusk by the game clock, switches the lights and decides each
/// morning whether it will rain. New players stay at the start of the day.
class DayTimeController : public engine::Tracked {
public:
    /// The chance that a day brings rain.
    static constexpr float rainfallProbability = 0.5f;
    /// The fraction of the day at which dawn is over.
    static constexpr float NightTimePart = 0.275f;
    /// In seconds.
    static constexpr int OneDayDuration = 1200;
    static constexpr int ChangeDayNightDuration = 50;
    /// The materials' time of day in full daylight.
    static constexpr float dayTimeNoon = 0.5f;

    /// The materials must outlive it.
    explicit DayTimeController(MaterialsManager& materials) : _materials(materials) {}

    /// Once a frame, while a session is played.
    void Update();

    /// Off, or without the module, it is always day.
    void SetActive(bool value);
    bool IsDisabled() const { return _disabled; }
    /// The switch in the settings: applies the choice and saves it.
    void SetDayTimeAnimationDisabled(bool value);

    /// Jumps to night or to day.
    void SetNight(bool night);
    void UpdateMaterialsDayTime(float dayTime);
    /// Starts switching the lights, if night has just begun or ended.
    void UpdateLights();
    /// Switches this frame's share of them.
    void UpdateQueue();
    /// Makes that moment of the clock's day the end of dawn.
    void CalculateTutorialOffset(float secondsIntoDay);

    /// Whether the server has the module "nightMode" on.
    bool NightModeModuleEnable = false;
    /// The fraction of a day that is added to the clock.
    float DayOffset = 0.0f;

private:
    void ApplyPhase();
    void DecideOnRain();
    void SwitchLightsDownTo(int keep);

    MaterialsManager& _materials;
    float _dayTime = 0.0f;
    bool _disabled = false;
    std::deque<std::weak_ptr<GameFieldObject>> _lightsUpdateQueue;
    int _allObjectsCount = 0;
    float _lightsUpdateTime = 0.0f;
    bool _rainyDay = false;
    float _rainStartTime = -1.0f;
};

} // namespace brumvale
