#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace brumvale {

/// What one reputation level allows and what it takes to leave it.
struct ReputationLevelVO {
    uint32_t level = 0;
    /// Friends' fields the player may act on each day.
    uint32_t canVisit = 0;
    uint32_t canHost = 0;
    uint32_t pointsForNextLevel = 0;
    uint32_t allPointsForNextLevel = 0;
};

inline constexpr std::array<ReputationLevelVO, 31> kReputationLevels{{
    {0, 0, 0, 0, 0},         {1, 3, 5, 3, 3},         {2, 4, 5, 8, 11},        {3, 5, 7, 20, 31},
    {4, 6, 7, 42, 73},       {5, 7, 7, 70, 143},      {6, 8, 10, 96, 239},     {7, 9, 10, 126, 365},
    {8, 10, 10, 140, 505},   {9, 11, 15, 154, 659},   {10, 12, 15, 168, 827},  {11, 13, 15, 182, 1009},
    {12, 14, 15, 196, 1205}, {13, 15, 15, 210, 1415}, {14, 16, 20, 256, 1671}, {15, 17, 20, 272, 1943},
    {16, 18, 20, 288, 2231}, {17, 19, 20, 304, 2535}, {18, 20, 20, 320, 2855}, {19, 21, 25, 336, 3191},
    {20, 22, 25, 352, 3543}, {21, 23, 25, 368, 3911}, {22, 24, 25, 384, 4295}, {23, 25, 25, 400, 4695},
    {24, 26, 30, 416, 5111}, {25, 27, 30, 432, 5543}, {26, 28, 30, 448, 5991}, {27, 29, 30, 464, 6455},
    {28, 30, 30, 480, 6935}, {29, 31, 35, 496, 7431}, {30, 32, 35, 512, 7943},
}};

/// The row of a level; the last row serves every level past it.
constexpr const ReputationLevelVO& ReputationLevel(uint32_t level) {
    return kReputationLevels[std::min<size_t>(level, kReputationLevels.size() - 1)];
}

} // namespace brumvale
