#pragma once

#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

/// Orders vehicles by the time left of their trips, shortest first.
struct VehicleTimeComparer {
    /// 1 when x has more time left than y, -1 when less, 0 when the same.
    static int Compare(const VehicleVO& x, const VehicleVO& y) {
        const double left = x.timeLeft();
        const double right = y.timeLeft();
        return left > right ? 1 : left < right ? -1 : 0;
    }
    bool operator()(const VehicleVOPtr& x, const VehicleVOPtr& y) const { return Compare(*x, *y) < 0; }
};

} // namespace brumvale
