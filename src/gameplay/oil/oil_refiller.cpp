/*
 * Times how long the oil has been below its maximum and announces whole intervals of regeneration
 * as signals. Calls to UpdateTime and OnOilModified change nothing until initialize has run. After
 * that the amount changes only through OnOilModified, so a take goes out as OilGenerated and
 * returns as a new value, which may stop the timer.
 */
#include "gameplay/oil/oil_refiller.h"

#include "content/rules/economy.h"
#include "foundation/time/time_manager.h"
#include "gameplay/common/report.h"

#include <stdexcept>

namespace brumvale {

void OilRefiller::initialize(int value, int max, std::uint32_t lastAutoRefillTime, int autoRefillInterval,
                             int autoRefillCount) {
    if (_initialized) {
        throw std::logic_error("OilRefiller already initialized");
    }
    if (!TimeManager::Instance().Initialized()) {
        throw std::logic_error("TimeManager not initialized");
    }
    _value = value;
    _maxValue = max;
    _lastAutoRefillTime = lastAutoRefillTime;
    _autoRefillInterval = autoRefillInterval;
    _autoRefillCount = autoRefillCount;
    _initialized = true;
    // A timer that was due to run already is resumed, not started: nothing is reported and the
    // given refill time stays, so the first UpdateTime also credits the time before this session.
    _refilling = NeedsRefill();
    if (_refilling) {
        OnRefillResume();
    }
}

void OilRefiller::UpdateTime(std::uint32_t time) {
    if (!_initialized || time <= _time) {
        return;
    }
    _time = time;
    if (!_refilling) {
        return;
    }
    const std::int64_t elapsed = TimeSinceLastAutoRefill();
    if (elapsed < _autoRefillInterval) {
        OnGuiUpdate();
        return;
    }

    const rules::OilRegeneration generated =
        rules::RegeneratedOil(elapsed, _autoRefillInterval, _autoRefillCount, _maxValue - _value);
    // Advances by whole intervals, so the remainder counts towards the next take: with an interval
    // of 60, 150 seconds elapsed and 2 intervals granted, the mark moves by 120 and 30 remain. It
    // moves before OilGenerated, whose listeners may read the timer.
    _lastAutoRefillTime += static_cast<std::uint32_t>(generated.intervals * _autoRefillInterval);
    Report(Packet::MethodOilGeneratorTake,
           {{Packet::FIELD_QTY, generated.units},
            {Packet::FieldModulo, static_cast<int>(elapsed % _autoRefillInterval)},
            Optime(time)});
    OilGenerated.Emit(generated.units);
}

void OilRefiller::OnOilModified(int newValue) {
    if (!_initialized) {
        engine::LogError("Oil refiller not initialized yet");
        return;
    }
    _value = newValue;
    // The count starts at the last UpdateTime, so time spent at the maximum earns nothing.
    if (!_refilling && NeedsRefill()) {
        Report(Packet::MethodOilGeneratorStart, {Optime(_time)});
        _refilling = true;
        _lastAutoRefillTime = _time;
        RefillStart.Emit();
    }
    if (_refilling && _value >= _maxValue) {
        Report(Packet::MethodOilGeneratorStop, {Optime(_time)});
        _refilling = false;
        RefillStop.Emit();
    }
    OnGuiUpdate();
}

std::uint32_t OilRefiller::TimeSinceLastAutoRefill() const {
    return _time > _lastAutoRefillTime ? _time - _lastAutoRefillTime : 0;
}

int OilRefiller::TimeForNextRefill() const {
    return static_cast<int>(
        std::max<std::int64_t>(0, std::int64_t{_autoRefillInterval} - TimeSinceLastAutoRefill()));
}

} // namespace brumvale
