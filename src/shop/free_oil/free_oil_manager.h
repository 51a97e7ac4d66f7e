#pragma once

#include "engine/core/signal.h"

#include <cstdint>

namespace brumvale {

/// Follows the period, granted by the server, in which nothing costs oil. Times are unix seconds.
class FreeOilManager {
public:
    void Initialize(std::uint32_t startTime, std::uint32_t duration);
    /// Starts and ends the period; one that is over before the first call passes unannounced.
    void UpdateTime(std::uint32_t time);

    bool IsActive() const { return _isActive; }
    std::uint32_t StartTime() const { return _startTime; }
    std::uint32_t Duration() const { return _duration; }
    std::uint32_t FinishTime() const { return _startTime + _duration; }

    engine::Signal<> FreeOilStart;
    engine::Signal<> FreeOilFinish;

private:
    bool _isActive = false;
    std::uint32_t _startTime = 0;
    std::uint32_t _duration = 0;
};

} // namespace brumvale
