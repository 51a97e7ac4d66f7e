/*
 * Emits a signal when the time passed in enters or leaves the period, whose end is exclusive:
 * start 100 and duration 50 cover 100 through 149.
 */
#include "shop/free_oil/free_oil_manager.h"

namespace brumvale {

void FreeOilManager::Initialize(std::uint32_t startTime, std::uint32_t duration) {
    _startTime = startTime;
    _duration = duration;
}

void FreeOilManager::UpdateTime(std::uint32_t time) {
    if (!_isActive && StartTime() <= time && time < FinishTime()) {
        _isActive = true;
        FreeOilStart.Emit();
    } else if (_isActive && time >= FinishTime()) {
        _isActive = false;
        FreeOilFinish.Emit();
    }
}

} // namespace brumvale
