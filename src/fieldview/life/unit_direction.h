#pragma once

#include "field/geometry/cell.h"

#include <array>
#include <string_view>

namespace brumvale {

/// One of the eight ways in which an animal can face.
struct UnitDirection {
    static constexpr int kCount = 8;
    static const UnitDirection NN, NE, EE, SE, SS, SW, WW, NW;
    /// A ring, in steps of 45 degrees; `value` is the index.
    static const std::array<UnitDirection, kCount> All;

    /// The direction itself, the next one and the previous one.
    static std::array<UnitDirection, 3> GetCloseDirections(const UnitDirection& direction);
    /// By the signs alone; null for (0, 0).
    static const UnitDirection* GetDirectionByCoord(int x, int y);
    /// 0 is SE and 90 SW; null for what is not a number.
    static const UnitDirection* GetDirectionByAngle(float degrees);

    Cell offset() const { return {offsetX, offsetY}; }
    /// A step changes both coordinates.
    bool IsDiagonal() const { return offsetX != 0 && offsetY != 0; }
    bool operator==(const UnitDirection&) const = default;

    std::string_view name;
    int value;
    int offsetX;
    int offsetY;
};

inline constexpr UnitDirection UnitDirection::NN{"nn", 0, -1, -1};
inline constexpr UnitDirection UnitDirection::NE{"ne", 1, 0, -1};
inline constexpr UnitDirection UnitDirection::EE{"ee", 2, 1, -1};
inline constexpr UnitDirection UnitDirection::SE{"se", 3, 1, 0};
inline constexpr UnitDirection UnitDirection::SS{"ss", 4, 1, 1};
inline constexpr UnitDirection UnitDirection::SW{"sw", 5, 0, 1};
inline constexpr UnitDirection UnitDirection::WW{"ww", 6, -1, 1};
inline constexpr UnitDirection UnitDirection::NW{"nw", 7, -1, 0};
inline constexpr std::array<UnitDirection, UnitDirection::kCount> UnitDirection::All{NN, NE, EE, SE,
                                                                                     SS, SW, WW, NW};

} // namespace brumvale
