/*
 * Finds directions on the ring of eight, by neighbourhood, by cell offset or by angle.
 */
#include "fieldview/life/unit_direction.h"

#include <algorithm>
#include <cmath>

namespace brumvale {

std::array<UnitDirection, 3> UnitDirection::GetCloseDirections(const UnitDirection& direction) {
    // Adding kCount before subtracting keeps the index from going negative: NN (0) gets NE (1) and
    // NW (7).
    return {direction, All.at((direction.value + 1) % kCount),
            All.at((direction.value + kCount - 1) % kCount)};
}

const UnitDirection* UnitDirection::GetDirectionByCoord(int x, int y) {
    // (5, -3) is clamped to (1, -1), which is EE.
    const auto found =
        std::ranges::find(All, Cell{std::clamp(x, -1, 1), std::clamp(y, -1, 1)}, &UnitDirection::offset);
    return found != All.end() ? &*found : nullptr;
}

const UnitDirection* UnitDirection::GetDirectionByAngle(float degrees) {
    if (!std::isfinite(degrees)) {
        return nullptr;
    }
    // Halves round to even, so a border belongs to the direction along an axis.
    const int steps = static_cast<int>(std::nearbyint(std::fmod(degrees, 360.0f) / 45.0f));
    // `steps` lies between -8 and 8, so one kCount suffices: -90 degrees gives 3 - 2 + 8 = 9,
    // hence NE.
    return &All[(SE.value + steps + kCount) % kCount];
}

} // namespace brumvale
