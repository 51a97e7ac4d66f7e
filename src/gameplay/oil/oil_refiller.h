#pragma once

#include "engine/core/signal.h"

#include <cstdint>

namespace brumvale {

/// Regenerates oil, a few units each interval, while the player holds less than the maximum. The server keeps
/// the same timer and is told of each start, stop and take.
class OilRefiller {
public:
    /// Throws when called twice, or before the game clock runs.
    void initialize(int value, int max, std::uint32_t lastAutoRefillTime, int autoRefillInterval,
                    int autoRefillCount);
    /// Takes the current unix second; all the time that has passed is credited at once.
    void UpdateTime(std::uint32_t time);
    void OnOilModified(int newValue);
    void OnRefillResume() { RefillResume.Emit(); }
    void OnGuiUpdate() { GuiUpdate.Emit(); }

    int Value() const { return _value; }
    int MaxValue() const { return _maxValue; }
    std::uint32_t TimeSinceLastAutoRefill() const;
    int TimeForNextRefill() const;

    engine::Signal<> RefillStart;
    engine::Signal<> RefillStop;
    engine::Signal<> RefillResume;
    /// Whoever listens credits the units, and so calls OnOilModified.
    engine::Signal<int> OilGenerated;
    engine::Signal<> GuiUpdate;

private:
    bool NeedsRefill() const { return _value < _maxValue && _autoRefillInterval > 0 && _autoRefillCount > 0; }

    std::uint32_t _time = 0;
    int _value = 0;
    int _maxValue = 0;
    std::uint32_t _lastAutoRefillTime = 0;
    int _autoRefillInterval = 0;
    int _autoRefillCount = 0;
    bool _initialized = false;
    bool _refilling = false;
};

} // namespace brumvale
