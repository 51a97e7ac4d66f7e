/*
 * Derives the server's time from the moment of Initialize plus the real time elapsed since.
 * OnFrame refreshes the exact and the whole-second time, then tests for midnight.
 * SetTimeOfNextMidnight compares against the whole-second time, which only a frame updates, so a
 * call straight after Initialize still sees the earlier value.
 */
#include "foundation/time/time_manager.h"

#include "foundation/events/vantrel_dispatcher.h"
#include "foundation/util/numbers.h"

namespace brumvale {

void TimeManager::Initialize(std::uint32_t serverUnixTime) {
    _initialized = true;
    _initializeRealtimeSinceStartup = static_cast<float>(engine::Time().real);
    _initializeServerUnixTime = serverUnixTime;
    _currentUnixTime = serverUnixTime;
}

void TimeManager::SetTimeOfNextMidnight(std::uint32_t timeOfNextMidnight) {
    _timeOfNextMidnight = timeOfNextMidnight;
    if (timeOfNextMidnight != 0 && timeOfNextMidnight <= _currentUnixTimeRound) {
        // The added day makes the result lie strictly in the future. With a midnight of 1000 and a
        // time of 87400, daysPast is 1 and the midnight moves by two days to 173800.
        const std::uint32_t daysPast = (_currentUnixTimeRound - timeOfNextMidnight) / SecondsInDay;
        _timeOfNextMidnight += (daysPast + 1) * SecondsInDay;
    }
}

void TimeManager::Kill() {
    _initialized = false;
    _initializeRealtimeSinceStartup = 0;
    _initializeServerUnixTime = 0;
    _currentUnixTime = 0;
    _timeOfNextMidnight = 0;
    Midnight.Clear();
}

double TimeManager::TimeSinceInitialize() const {
    return static_cast<float>(engine::Time().real) - _initializeRealtimeSinceStartup;
}

std::uint32_t TimeManager::TimeToNextMidnight() const {
    const bool awaited = _timeOfNextMidnight != 0 && _currentUnixTime <= _timeOfNextMidnight;
    return awaited ? _timeOfNextMidnight - _currentUnixTimeRound : SecondsInDay;
}

void TimeManager::OnFrame() {
    if (!_initialized) {
        return;
    }
    _currentUnixTime = _initializeServerUnixTime + TimeSinceInitialize();
    _currentUnixTimeRound = TruncateToUInt(_currentUnixTime);
    if (_timeOfNextMidnight != 0 && _currentUnixTime > _timeOfNextMidnight) {
        // Moved on before anyone is told, so a listener that asks for the next midnight already
        // gets the new one.
        _timeOfNextMidnight += SecondsInDay;
        VantrelDispatcher::dispatchEvent(VantrelEvent(VantrelEvent::ON_TIME_MIDNIGHT));
        Midnight.Emit();
    }
}

} // namespace brumvale
