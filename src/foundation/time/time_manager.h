#pragma once

#include "engine/core/signal.h"
#include "foundation/core/singleton.h"

#include <cstdint>

namespace brumvale {

/// The game's clock, in the server's unix time: set once a session and then run on by the device's real time,
/// once a frame. It also announces each of the server's midnights.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr std::uint32_t SecondsInDay = 86400;

    /// UnixTimeRound follows at the next frame.
    void Initialize(std::uint32_t serverUnixTime);
    /// A time that is not in the future moves on by whole days, silently. 0 switches midnights off.
    void SetTimeOfNextMidnight(std::uint32_t timeOfNextMidnight);
    /// Stops the clock and drops the listeners; UnixTimeRound keeps its last value.
    void Kill();

    bool Initialized() const { return _initialized; }
    double UnixTime() const { return _currentUnixTime; }
    /// The time stamp of everything that is sent to the server.
    std::uint32_t UnixTimeRound() const { return _currentUnixTimeRound; }
    double TimeSinceInitialize() const;
    /// A whole day when no midnight is awaited.
    std::uint32_t TimeToNextMidnight() const;

    void OnFrame() override;

    /// Raised after the bus has heard of it; at most once a frame.
    engine::Signal<> Midnight;

private:
    bool _initialized = false;
    float _initializeRealtimeSinceStartup = 0;
    std::uint32_t _initializeServerUnixTime = 0;
    double _currentUnixTime = 0;
    std::uint32_t _currentUnixTimeRound = 0;
    std::uint32_t _timeOfNextMidnight = 0;
};

} // namespace brumvale
